#include "kuv/model/link_recalc.h"

#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/current_stitch.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_lines.h"
#include "kuv/model/selection_predicates.h"
#include "kuv/model/sewing_order.h"
#include "kuv/model/sewing_parts.h"
#include "kuv/model/store.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/operations/sewing_neighbours.h"

namespace kuv {
namespace {

constexpr int kMaxBranchDepth = 256;

// The node's object, then what is sewn inside it.
void CollectInSewingOrder(CDrawObjectNew* node, std::vector<CDrawObject*>& objects, int depth) {
  if (node == nullptr || depth > kMaxBranchDepth) return;
  if (node->pObject != nullptr) objects.push_back(node->pObject);
  if (node->pBranches == nullptr) return;
  for (CDrawObjectNew* branch : *node->pBranches) {
    if (branch != node) CollectInSewingOrder(branch, objects, depth + 1);
  }
}

void UpdatePositionIfDesign(CDesignContent& canvas, tagDocEditState& state) {
  if (canvas.m_pHead != nullptr) UpdateCurrentStitchPosition(canvas, state);
}

// The design's first entry link and last exit link follow the design's start and end point.
void UpdateDesignEndLinks(CDesignContent& canvas, tagDocEditState& state) {
  if (canvas.m_pHead != nullptr) tagDocEditState::UpdateDesignStartLink(state, canvas);
  if (canvas.m_pHead != nullptr) tagDocEditState::UpdateDesignEndLink(state, canvas);
}

void CommonTail(CDesignContent& canvas, tagDocEditState& state) {
  UpdateDesignEndLinks(canvas, state);
  canvas.RecalcPendingLinks(state);
  canvas.m_bLinkRecalcBusy = 0;
  canvas.m_bDrawEnabled = 0;  // the caller's after-edit notification draws again
  ForwardAttributePass(canvas, canvas.m_pHead, 1);
  UpdateDesignStitchTotal(state);
  UpdatePositionIfDesign(canvas, state);
  state.m_nLinkMarkFlags = 0;
}

}  // namespace

bool UpdateDesignStitchTotal(tagDocEditState& state) {
  INT total = 0;
  if (state.m_pCanvas != nullptr) {
    for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
      CDrawObject* object = node->pObject;
      if (object == nullptr || !object->HasStitches() || IsOutOfStitchOrder(*object)) continue;
      StitchPointList* own = object->GetStitchList();
      if (own == nullptr) continue;
      total += ListCount(LinkStitches(object->GetEntryLink())) + ListCount(own) +
               ListCount(LinkStitches(object->GetExitLink()));
    }
  }
  if (total == state.m_nStitchCount) return false;
  state.m_nStitchCount = total;
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgStitchTotalChanged, 0, 0);
  return true;
}

bool RegenerateObjectIfNeeded(CDrawObject* object, tagDocEditState& state) {
  if (object == nullptr || IsOutOfStitchOrder(*object) || !object->IsModified() || !object->AreStitchesOutdated()) {
    return false;
  }
  if (!object->HasStitches()) {
    object->SetStitchesOutdated(0);
    return false;
  }
  object->GenerateStitches(state);
  if (state.m_nSelectSubMode != 3 && (object->Kind == 8 || object->Kind == 11)) {
    if (DesignPointList* points = object->GetOutlineList(); points != nullptr && !points->IsEmpty()) {
      object->StoreEndPoints();
    }
  }
  if (CDesignContent* canvas = state.m_pCanvas) {
    canvas->ReanchorInsertPoints(canvas->m_StitchOrder, *object);
    LinkMarkObject(1, *canvas, *object);
    if (canvas->m_pCurStitchObj == object) canvas->m_bOrderDirty = 1;
  }
  return true;
}

void RecalcObjectLinks(tagDocEditState& state, char flag, char mode) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  if (canvas->m_bRepainting != 0) {
    canvas->m_bLinkRecalcBusy = 1;
    return;
  }
  ForgetNeighbourSearches(state);
  BYTE changed = 0;
  if (mode != 10) {
    std::vector<CDrawObject*> objects;
    for (CDrawObjectNew* node = canvas->m_pHead; node != nullptr; node = node->pNext) {
      if (node->nParentNo == -1) CollectInSewingOrder(node, objects, 0);
    }
    bool anyStitchList = false;
    for (CDrawObject* object : objects) anyStitchList = anyStitchList || object->GetStitchList() != nullptr;
    if (!anyStitchList) {
      UpdateDesignStitchTotal(state);
      UpdatePositionIfDesign(*canvas, state);
      return;
    }
    canvas->m_bLinkRecalcBusy = 1;
    const BYTE savedSubtype = state.m_bySubtype;
    for (CDrawObject* object : objects) {
      if (RegenerateObjectIfNeeded(object, state)) changed = 1;
    }
    state.m_bySubtype = savedSubtype;
  }
  UpdateDesignEndLinks(*canvas, state);
  ForwardLinkPass(canvas->m_pHead, state, changed);
  canvas->m_bLinkRecalcBusy = 0;
  if (changed != 0) {
    const bool drawing = canvas->m_bDrawEnabled != 0;
    canvas->m_bDrawEnabled = 0;
    ForwardAttributePass(*canvas, canvas->m_pHead, BYTE(flag));
    UpdateDesignStitchTotal(state);
    UpdatePositionIfDesign(*canvas, state);
    UpdateDesignFrameFromExtents(state);
    if (drawing) {
      canvas->m_bDrawEnabled = 1;
      RepaintDesignRect(state, nullptr);
    }
  } else if (canvas->m_bOrderDirty != 0) {
    canvas->m_bDrawEnabled = 0;
    UpdateDesignStitchTotal(state);
    canvas->m_bDrawEnabled = 1;
    UpdatePositionIfDesign(*canvas, state);
  }
}

void RecalcMarkedObjectLinks(tagDocEditState& state) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  for (const auto& [node, value] : state.m_LinkMarkSet) {
    if (node == nullptr || node->pObject == nullptr) continue;
    if (!state.m_ChangedObjects.empty() && !state.m_ChangedObjects.contains(node)) continue;
    RegenerateObjectIfNeeded(node->pObject, state);
  }
  state.m_ChangedObjects.clear();
  CommonTail(*canvas, state);
}

void RecalcMarkedLinks(tagDocEditState& state) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  if (!state.m_ChangedObjects.empty()) state.m_ChangedObjects.clear();
  CommonTail(*canvas, state);
}

void RecalcObjectLinksFor(tagDocEditState& state, CDrawObject* object) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  CDrawObjectNew* node = object != nullptr ? FindNodeOfObject(canvas->m_pHead, object) : nullptr;
  if (node == nullptr) {
    RecalcObjectLinks(state, 1, 0);
    state.m_nLinkMarkFlags = 0;
    return;
  }
  RegenerateObjectIfNeeded(object, state);
  UpdateDesignEndLinks(*canvas, state);
  state.m_LinkMarkSet.clear();
  state.m_LinkMarkSet.try_emplace(node, BYTE(0));
  CommonTail(*canvas, state);
}

}  // namespace kuv
