#include "kuv/model/store/stitch_edit_commands.h"

#include "kuv/model/content.h"
#include "kuv/model/selected_objects.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/selection.h"
#include "kuv/model/store.h"
#include "kuv/model/store_walks.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "kuv/objects/adjust/link_line.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/selection_ops.h"
#include "kuv/operations/stitch_range_edits.h"
#include "kuv/operations/stitch_list_walks.h"

namespace kuv {

namespace {

constexpr INT kStitchEditMode = 10;
constexpr INT kUndoKindStitchEdit = 63;
constexpr WPARAM kStatusRefresh = 0;

bool CountsStitches(const CDrawObject* object) {
  return object != nullptr && object->HasStitches() && !object->IsOutlineOnly();
}

// Calls f on every stitched object that is not an outline only and on its links that have stitches.
template <class F>
void ForEachStitchedWithLinks(tagDocEditState& state, F&& f) {
  if (state.m_pCanvas == nullptr) return;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (!CountsStitches(object)) continue;
    f(*object);
    if (CLinkLine* link = object->GetEntryLink(); link != nullptr && link->HasStitches()) f(*link);
    if (CLinkLine* link = object->GetExitLink(); link != nullptr && link->HasStitches()) f(*link);
  }
}

}  // namespace

void MarkAllObjectsForStitchEdit(tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || object->IsOutlineOnly()) continue;
    object->SetHandleKind(kStitchEditMode);
    if (CLinkLine* link = object->GetEntryLink(); link != nullptr && link->HasStitches())
      link->SetHandleKind(kStitchEditMode);
    if (CLinkLine* link = object->GetExitLink(); link != nullptr && link->HasStitches())
      link->SetHandleKind(kStitchEditMode);
  }
}

void ClearDesignStitchMarks(tagDocEditState& state) {
  if (state.m_pCanvas != nullptr) ClearAllStitchMarks(state.m_pCanvas->m_pHead, state);
}

void DeleteMarkedStitchesOfDesign(tagDocEditState& state) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  bool deleted = false;
  ForEachStitchedWithLinks(state, [&](CDrawObject& object) {
    if (object.DeleteMarkedStitches(state) > 0) deleted = true;
  });
  if (deleted) {
    RecordSelectionUndo(state.m_pBackUp, state, kUndoKindStitchEdit, nullptr);
  } else if (canvas->m_pCurStitchObj != nullptr) {
    canvas->m_pCurStitchObj->DeleteMarkedStitches(state);
  }
  RecalcObjectLinks(state, 1, 0);
  RecountStitchTotal(state);
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgStitchTotalChanged, kStatusRefresh, 0);
}

void ApplyStitchRangeEdit(tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return;
  EditStitchRangeAll(state.m_pCanvas->m_pHead, state);
  RecalcObjectLinks(state, 1, 0);
  TidyAfterStitchRangeEdit(state);
  RecountStitchTotal(state);
}

bool RegenerateMarkedObject(CDrawObject& object, tagDocEditState& state) {
  if (object.IsOutlineOnly() || !object.IsClosed() || !object.IsModified()) return false;
  if (!object.AreStitchesOutdated()) {
    object.SetStitchesOutdated(1);
    return false;
  }
  object.GenerateStitches(state);
  object.OnOutlineChanged();
  UpdateLinksAroundObject(state, object);
  return true;
}

bool FindFirstUnstitchedSelection(tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return false;
  bool refreshed = false;
  bool regenerate = false;
  const auto markLink = [&](CLinkLine* link) {
    if (link == nullptr || !link->HasStitches() || !link->IsStitchEditActive()) return;
    link->SetStitchesOutdated(1);
    regenerate = true;
  };
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (!CountsStitches(object)) continue;
    if (object->IsStitchEditActive() && object->IsStitchListChanged()) {
      object->RefreshStitchDisplay();
      object->SetHasStoredStitches(1);
      refreshed = true;
    }
    markLink(object->GetEntryLink());
    markLink(object->GetExitLink());
  }
  if (regenerate) RecalcObjectLinks(state, 1, 0);
  return refreshed;
}

void RefreshEditedStitchObjects(tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return;
  CDrawBRect* frame = state.m_pFrameRect;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || object->IsOutlineOnly() || !object->IsStitchEditActive()) continue;
    object->RefreshStitchDisplay();
    object->SetHasStoredStitches(1);
    if (frame != nullptr) frame->UniteBounds(GetObjectExtents(*object));
  }
}

bool RecordStitchListUndo(tagDocEditState& state) {
  tagStitchListSwap* payload = nullptr;
  ForEachSelectedObject(state, [&](CDrawObject& object) {
    StitchPointList* spare = object.TakeSpareStitchList();
    if (spare == nullptr) return;
    if (payload == nullptr) payload = new tagStitchListSwap;
    payload->Add(object.ChainEntry, object.HasStoredStitches() ? 1 : 0, spare);
  });
  if (payload == nullptr) return false;
  if (state.m_pBackUp == nullptr) {
    delete payload;
  } else {
    auto* atom = new tagUNREDO_ATOM;
    atom->nOperation = kUndoStitchListSwapLinked;
    atom->pPayload = payload;
    state.m_pBackUp->AddUndoItem(kUndoKindStitchEdit, atom, nullptr);
  }
  RecalcObjectLinks(state, 1, 0);
  return true;
}

bool PassStitchListToObjects(tagDocEditState& state, StitchPointList& stitches) {
  return ListPassStitchListToObjects(state, stitches);
}

void MarkObjectUnderStitchCursor(tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    if (CountsStitches(node->pObject) && node->pObject->MarkStitchAtCursor(state)) break;
  }
  RefitFrameToSelection(state);
  FitFrameToObjects(state);
  RefreshCurrentObject(state);
}

}  // namespace kuv
