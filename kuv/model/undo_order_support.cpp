#include "kuv/model/undo_order_support.h"

#include "kuv/geometry/points/design_boxes.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/store.h"
#include "kuv/objects/adjust/link_line.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "platform/base/exceptions.h"

namespace kuv::order_atoms {

CObList& DesignObjectList(tagDocEditState& state) {
  return state.m_pObjects != nullptr ? *state.m_pObjects : state.m_pCanvas->m_Objects;
}

CDrawObject* ObjectAtIndex(CObList& objects, long index) {
  const POSITION at = index >= 0 ? objects.FindIndex(index) : nullptr;
  return at != nullptr ? static_cast<CDrawObject*>(objects.GetAt(at)) : nullptr;
}

POSITION FindObjectByNumber(CObList& objects, long number) {
  for (POSITION at = objects.GetHeadPosition(); at != nullptr;) {
    const POSITION here = at;
    auto* object = static_cast<CDrawObject*>(objects.GetNext(at));
    if (object != nullptr && object->ObjectNumber == number) return here;
  }
  return nullptr;
}

CDrawObject* ObjectWithNumber(CObList& objects, long number) {
  const POSITION at = FindObjectByNumber(objects, number);
  return at != nullptr ? static_cast<CDrawObject*>(objects.GetAt(at)) : nullptr;
}

CStitch* FindTopNode(StitchOrderList& tree, long number, POSITION* where) {
  for (POSITION at = tree.GetHeadPosition(); at != nullptr;) {
    const POSITION here = at;
    CStitch* node = tree.GetNext(at);
    if (node != nullptr && node->nObjectNo == number) {
      if (where != nullptr) *where = here;
      return node;
    }
  }
  return nullptr;
}

void ForgetCachedObjects(StitchOrderList& tree) {
  for (CStitch* node : tree) {
    if (node == nullptr) continue;
    node->pObject = nullptr;
    ForgetCachedObjects(node->Sequence);
    ForgetCachedObjects(node->InsertPoints);
  }
}

namespace {

bool Recache(StitchOrderList& tree, CDrawObject& object) {
  for (CStitch* node : tree) {
    if (node == nullptr) continue;
    if (node->nObjectNo == object.ObjectNumber) {
      node->pObject = &object;
      return true;
    }
    if (Recache(node->Sequence, object) || Recache(node->InsertPoints, object)) return true;
  }
  return false;
}

void NumberRun(CDrawObject* part, INT& counter) {
  if (part != nullptr && part->HasStitches()) part->NumberStitches(counter);
}

}  // namespace

void RecacheNodeObject(StitchOrderList& tree, CDrawObject& object) { Recache(tree, object); }

void SwapObjectContent(tagDocEditState& state, CDrawObject& a, CDrawObject& b) {
  CDrawObject* temp = nullptr;
  a.CloneForBackUp(state, temp);
  CDrawObject* target = &a;
  b.CloneForBackUp(state, target);
  if (temp == nullptr) return;
  target = &b;
  temp->CloneForBackUp(state, target);
  delete temp;
}

CDrawObject* CopyOfObject(tagDocEditState& state, CDrawObject& source) {
  CDrawObject* copy = nullptr;
  source.CloneForBackUp(state, copy);
  if (copy == nullptr) throw CInvalidArgException();
  return copy;
}

void RenumberDesignStitches(tagDocEditState& state) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  UpdateDesignStitchTotal(state);
  INT counter = 1;
  for (CDrawObjectNew* node = canvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || !object->HasStitches() || object->IsOutlineOnly()) continue;
    NumberRun(object->GetEntryLink(), counter);
    object->NumberStitches(counter);
    NumberRun(object->GetExitLink(), counter);
  }
  state.m_nStitchCount = counter - 1;
  if (state.m_nCurStitch > state.m_nStitchCount) state.m_nCurStitch = state.m_nStitchCount;
  tagDocEditState::MoveCurrentStitch(state, *canvas, 1);
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgStitchTotalChanged, 0, 0);
}

void RepaintBoxWidened(tagDocEditState& state, const tagsu_dBOX& box) {
  if (state.m_pFrameRect != nullptr && !IsBoxEmpty(box)) state.m_pFrameRect->InvalidateBox(state, box, 1);
}

void TouchObject(CDrawObject& object) {
  object.SetGenerateMode(1);
  object.SetStitchesOutdated(1);
  object.SetHasStoredStitches(0);
}

}  // namespace kuv::order_atoms
