#include "kuv/operations/selection_ops.h"

#include "kuv/model/current_stitch.h"
#include "kuv/model/selected_objects.h"
#include "kuv/model/selection.h"
#include "kuv/model/store_walks.h"
#include "kuv/objects/shapes/draw_brect.h"

namespace kuv {

namespace {

// The drag step a selected object takes for the sub-mode and the pick.
void OfferDrag(tagDocEditState& state, CDrawObject& object) {
  const INT sub = state.m_nSelectSubMode;
  const INT pick = state.m_nPickCode;
  if (state.m_nKeyNudgeActive) {
    object.NudgeDrag(state);
  } else if (sub == 3) {
    object.DragNodes(state);
  } else if (sub >= 4 && sub <= 8) {
    object.CopiesDrag(state, 0);
  } else if (sub == 9) {
    object.StretchCopyDrag(state);
  } else if (sub >= 15 && sub <= 17) {
    object.DrawDragImage(state, 0);
  } else if (pick >= -18 && pick <= -11) {
    if (sub == 2) {
      object.RotateSkewDrag(state);
    } else {
      object.ScaleDrag(state);
    }
  } else {
    object.MoveDrag(state);
  }
}

}  // namespace

INT FrameHandleKindFromSubMode(const tagDocEditState& state) {
  const INT sub = state.m_nSelectSubMode;
  if (sub == 0) return 1;
  if ((sub >= 2 && sub <= 9) || sub == 11) return sub;
  if (sub >= 15 && sub <= 17) return state.m_pFrameRect != nullptr ? state.m_pFrameRect->GetHandleKind() : 0;
  return 0;
}

void StartDragSelectedObjects(tagDocEditState& state) {
  ForEachSelectedObject(state, [&](CDrawObject& object) { object.StartShape(state); });
}

bool ObjectsFollowFrame(tagDocEditState& state) {
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->SetMoveOffset(0, 0);
  bool taken = false;
  ForEachSelectedObject(state, [&](CDrawObject& object) {
    OfferDrag(state, object);
    taken = true;
  });
  return taken;
}

void RefitFrameToSelection(tagDocEditState& state) {
  CDrawBRect* frame = state.m_pFrameRect;
  if (frame == nullptr) return;
  frame->ClearBounds();
  ForEachSelectedObject(state, [&](CDrawObject& object) { frame->UniteBounds(GetObjectExtents(object)); });
}

void MoveSelectionByKey(tagDocEditState& state, KeyDirection direction, double step) {
  if (state.m_nSelectSubMode != 0 || !HasSelection(state)) {
    static constexpr INT kStitchSteps[] = {-1, 1, -10, 10};
    state.m_nCurStitch += kStitchSteps[INT(direction)];
    if (state.m_pCanvas != nullptr) UpdateCurrentStitchPosition(*state.m_pCanvas, state);
    return;
  }
  CDrawBRect* frame = state.m_pFrameRect;
  if (frame != nullptr) frame->SetMoveOffset(0, 0);
  tagsu_dPOINT& point = state.m_ptDragPoint;
  switch (direction) {
    case KeyDirection::Left: point.x -= step; break;
    case KeyDirection::Right: point.x += step; break;
    case KeyDirection::Up: point.y -= step; break;
    case KeyDirection::Down: point.y += step; break;
  }
  // The objects read the drag at the cursor: it stands on the moved point while they take it.
  const tagsu_dPOINT cursor = state.m_ptCursor;
  state.m_ptCursor = point;
  ForEachSelectedObject(state, [&](CDrawObject& object) {
    object.NudgeDrag(state);
    if (frame != nullptr) frame->UniteBounds(GetObjectExtents(object));
  });
  state.m_ptCursor = cursor;
}

}  // namespace kuv
