#include "kuv/model/store/frame_commands.h"

#include <algorithm>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/edit_state_services.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/object_commit.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/selected_objects.h"
#include "kuv/model/store.h"
#include "kuv/model/store/stitch_edit_commands.h"
#include "kuv/model/store_walks.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/selection_ops.h"

namespace kuv {

namespace {

constexpr INT kFrameCodeRefused = 1;
constexpr INT kStitchTypeFallback = 1;

bool IsFinishedStitched(const CDrawObject* object) {
  return object != nullptr && object->IsModified() && !object->IsOutlineOnly() && object->HasStitches();
}

CDrawObjectNew* NodeOf(tagDocEditState& state, CDrawObject& object) {
  if (object.ChainEntry != nullptr && object.ChainEntry->pObject == &object) return object.ChainEntry;
  if (state.m_pCanvas == nullptr) return nullptr;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject == &object) return node;
  }
  return nullptr;
}

void WidenBox(tagsu_dBOX& box, bool& empty, const tagsu_dBOX& add) {
  if (empty) {
    box = add;
    empty = false;
    return;
  }
  box.min.x = std::min(box.min.x, add.min.x);
  box.min.y = std::min(box.min.y, add.min.y);
  box.max.x = std::max(box.max.x, add.max.x);
  box.max.y = std::max(box.max.y, add.max.y);
}

}  // namespace

bool BeginFrameOperation(tagDocEditState& state, INT code) {
  if (code == kFrameCodeRefused) return false;
  CDrawBRect* frame = state.m_pFrameRect;
  if (!HasSelection(state)) return false;
  if (frame != nullptr) {
    frame->ClearBounds();
    ForEachSelectedObject(state, [&](CDrawObject& object) { frame->UniteBounds(GetObjectExtents(object)); });
    frame->SetHandleKind(code);
    frame->StartShape(state);
    frame->TakeBackUpCopy(state);
  }
  ForEachSelectedObject(state, [&](CDrawObject& object) {
    object.TakeBackUpCopy(state);
    if (object.HasStitches()) object.SetStitchesOutdated(1);
  });
  RefitFrameToSelection(state);
  return true;
}

void SetSelectionFrameBox(tagDocEditState& state, const tagsu_dBOX& box) {
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->SetMoveBox(&box);
}

void DeleteSelectedFromObjectList(tagDocEditState& state) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  tagsu_dBOX removed{};
  bool empty = true;
  for (POSITION pos = canvas->m_Objects.GetHeadPosition(); pos != nullptr;) {
    const POSITION here = pos;
    auto* object = static_cast<CDrawObject*>(canvas->m_Objects.GetNext(pos));
    if (object == nullptr || !object->IsSelected()) continue;
    if (object->HasStitches() && !object->IsOutlineOnly())
      canvas->RemoveFromStitchOrder(canvas->m_StitchOrder, object->ObjectNumber);
    object->UpdateObjectBox();
    if (const tagsu_dBOX* box = GetObjectExtents(*object)) WidenBox(removed, empty, *box);
    canvas->m_Objects.RemoveAt(here);
    delete object;
  }
  if (!empty) SetSelectionFrameBox(state, removed);
}

void DeleteByEditMode(tagDocEditState& state) {
  switch (state.m_nSelectSubMode) {
    case 0:
    case 2:
      if (state.m_pCanvas != nullptr) DeleteSelectedObjects(*state.m_pCanvas, state);
      break;
    case 3: {
      // The objects' consent to a deletion in reshape mode is not asked yet: the first selected object is
      // refreshed instead.
      CDrawObject* first = FirstSelectedObject(state);
      if (first == nullptr) break;
      if (first->HasStitches()) first->SetStitchesOutdated(1);
      first->OnOutlineChanged();
      RefreshCurrentObject(state);
      RefitFrameToSelection(state);
      break;
    }
    case 10:
      DeleteMarkedStitchesOfDesign(state);
      break;
    default:
      break;
  }
}

void RepaintAfterEdit(tagDocEditState& state) {
  if (state.m_pCanvas != nullptr) state.m_pCanvas->m_bDrawEnabled = 1;
  if (HasStitchListDialog(state)) RefreshStitchListDialog(state);
  RepaintWholeDesign(state);
}

CDrawObject* FindNextStitchedObject(tagDocEditState& state, CDrawObject& object) {
  CDrawObjectNew* node = NodeOf(state, object);
  for (node = node != nullptr ? node->pNext : nullptr; node != nullptr; node = node->pNext) {
    if (IsFinishedStitched(node->pObject)) return node->pObject;
  }
  return nullptr;
}

CDrawObject* FindPreviousStitchedObject(tagDocEditState& state, CDrawObject& object) {
  CDrawObjectNew* node = NodeOf(state, object);
  for (node = node != nullptr ? node->pPrev : nullptr; node != nullptr; node = node->pPrev) {
    if (IsFinishedStitched(node->pObject)) return node->pObject;
  }
  return nullptr;
}

tagStitchParmSet* GetCurrentStitchTypeParams(tagDocEditState& state) {
  tagStitchParmDefaultTable* table = ParameterSetSwitch ? &ProgramParmDefaultTable() : state.m_pDocDefaults.get();
  if (table == nullptr) return nullptr;
  const INT type = state.m_nStitchTypeIndex;
  return &table->m_Sets[type >= 0 && type < kInputStyleCount ? type : kStitchTypeFallback];
}

}  // namespace kuv
