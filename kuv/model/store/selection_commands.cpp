#include "kuv/model/store/selection_commands.h"

#include <cmath>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/edit_state_services.h"
#include "kuv/model/editstate.h"
#include "kuv/model/selected_objects.h"
#include "kuv/model/selection.h"
#include "kuv/model/store.h"
#include "kuv/model/store/deselect_all.h"
#include "kuv/model/store/view_notices.h"
#include "kuv/model/tools/selection_shapes.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/selection_ops.h"
#include "kuv/operations/stitch_list_walks.h"

namespace kuv {

namespace {

constexpr double kSamePoint = 1e-6;
constexpr INT kHitFrameBody = -10;
constexpr INT kHitMove = -5;
constexpr INT kStitchEditMode = 10;
constexpr INT kSingleClosedMode = 11;
constexpr INT kInputStepRefused = -2;

}  // namespace

bool SelectAllObjects(tagDocEditState& state, CDrawObject* current) {
  if (state.m_pCanvas == nullptr) return false;
  bool changed = false;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || object->IsSelected()) continue;
    object->SelectWithParts(state, true);
    changed = true;
  }
  if (current != nullptr) {
    ForEachSelectedObject(state, [&](CDrawObject& object) { object.SetEditFocus(&object == current); });
  }
  if (!changed) return false;
  UpdateCommandStates(state);
  RepaintWholeDesign(state);
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgEditFocusChanged, 0, 0);
  RefreshCurrentObject(state);
  RefitFrameToSelection(state);
  if (CDrawBRect* frame = state.m_pFrameRect) frame->SetMoveBox(frame->GetBounds());
  return true;
}

bool SelectObjectsInDragRect(tagDocEditState& state, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  if (std::fabs(a.x - b.x) < kSamePoint && std::fabs(a.y - b.y) < kSamePoint) return false;
  tagsu_dBOX rect;
  rect.min.x = std::fmin(a.x, b.x);
  rect.min.y = std::fmin(a.y, b.y);
  rect.max.x = std::fmax(a.x, b.x);
  rect.max.y = std::fmax(a.y, b.y);
  rect.centre.x = (rect.min.x + rect.max.x) / 2;
  rect.centre.y = (rect.min.y + rect.max.y) / 2;
  SelectObjectsInRectangle(state, rect, b.x < a.x ? 1 : 0);
  return true;
}

void UpdateSelectionStatus(tagDocEditState& state) {
  if (state.m_nInputTool > 0) return;
  if (CDrawObject* first = FirstSelectedObject(state)) {
    first->FillStatusInfo(state);
    NotifyViewToolState(state, 1);
    NotifyViewPrompt(state, 2);
    return;
  }
  if (state.m_nSelectSubMode == kStitchEditMode) {
    NotifyViewPrompt(state, 4);
    return;
  }
  NotifyViewToolState(state, 0);
  NotifyViewPrompt(state, 0);
}

INT HitTestSelectionFrame(tagDocEditState& state) {
  if (state.m_pFrameRect == nullptr) return -4;
  const INT hit = state.m_pFrameRect->FrameHitCode(state);
  return state.m_nSelectSubMode == 0 && hit == kHitFrameBody ? kHitMove : hit;
}

bool GetSelectionBounds(tagDocEditState& state, tagsu_dBOX& box) {
  if (state.m_pCanvas == nullptr) return false;
  BYTE first = 1;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || !object->IsModified() || object->IsOutlineOnly() || !object->HasStitches()) continue;
    object->GetStitchBoundsChecked(first, minX, minY, maxX, maxY);
  }
  if (first) return false;
  box.min.x = minX, box.min.y = minY;
  box.max.x = maxX, box.max.y = maxY;
  box.centre.x = (minX + maxX) / 2, box.centre.y = (minY + maxY) / 2;
  return true;
}

void DrawSelectionStitches(tagDocEditState& state) {
  ForEachSelectedObject(state, [&](CDrawObject& object) { object.DrawStitches(state, nullptr); });
}

void PassKeyUpToSelection(tagDocEditState& state) {
  ForEachSelectedObject(state, [&](CDrawObject& object) { object.OnToolKeyUp(state); });
}

void BeginRectangleSelection(tagDocEditState& state) {
  RefreshToolMode(state);
  state.m_nSubStep = 1;
  state.m_pRubberBand.reset(new CDrawSelRect);
  UpdateSelectionStatus(state);
}

void PassCursorToObjects(tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return;
  const bool everyObject = state.m_nSelectSubMode == kStitchEditMode;
  CDrawObject* single = nullptr;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || (!everyObject && !object->IsSelected())) continue;
    object->StartShape(state);
    if (single == nullptr && state.m_nSelectSubMode == kSingleClosedMode && object->IsSelected() &&
        object->IsClosed()) {
      single = object;
    }
  }
  if (single != nullptr) DeselectAllExcept(state, single, 1, 1);
}

bool CanStartObjectEdit(tagDocEditState& state) {
  BYTE agreed = 0;
  if (ListCanStartObjectEdit(state, agreed) != 0 || state.m_nToolStep == kInputStepRefused) return false;
  return agreed != 0;
}

}  // namespace kuv
