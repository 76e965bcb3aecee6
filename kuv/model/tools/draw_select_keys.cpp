// The selection tool's keys: Enter, Esc and the finish code 15 confirm or cancel the pending step of the
// sub-mode, Delete and Space edit nodes or stitches, the arrow keys nudge the selection or step the current
// stitch.
#include "kuv/model/content.h"
#include "kuv/model/current_stitch.h"
#include "kuv/model/drawing/cursor_confinement.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_links.h"
#include "kuv/model/selected_objects.h"
#include "kuv/model/selection.h"
#include "kuv/model/store.h"
#include "kuv/model/tools/draw_select.h"
#include "kuv/model/tools/select_tool_steps.h"
#include "kuv/model/tools/selection_shapes.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/selection_ops.h"

namespace kuv {

namespace {

constexpr INT kKeyBackspace = 8;
constexpr INT kKeyEnter = 13;
constexpr INT kKeyFinish = 15;
constexpr INT kKeyEsc = 27;
constexpr INT kKeySpace = 32;
constexpr INT kKeyLeft = 37;
constexpr INT kKeyUp = 38;
constexpr INT kKeyRight = 39;
constexpr INT kKeyDown = 40;
constexpr INT kKeyDelete = 46;

bool IsArrowKey(INT key) { return key >= kKeyLeft && key <= kKeyDown; }
bool IsCopyMode(INT sub) { return sub >= 4 && sub <= 8; }
bool IsPickOperation(INT sub) { return sub >= 15 && sub <= 17; }

KeyDirection DirectionOfKey(INT key) {
  switch (key) {
    case kKeyLeft: return KeyDirection::Left;
    case kKeyRight: return KeyDirection::Right;
    case kKeyUp: return KeyDirection::Up;
    default: return KeyDirection::Down;
  }
}

// The direction's step in the option record; without one `fallback`.
INT StepOfDirection(const tagDocEditState& state, KeyDirection direction, INT fallback) {
  const tagKeyMoveSteps* steps = state.m_pKeyMoveSteps;
  if (steps == nullptr) return fallback;
  switch (direction) {
    case KeyDirection::Left: return steps->Left;
    case KeyDirection::Right: return steps->Right;
    case KeyDirection::Up: return steps->Up;
    case KeyDirection::Down: return steps->Down;
  }
  return fallback;
}

void RedrawFrame(tagDocEditState& state) {
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->RedrawFrameArea(state);
}

// Runs f with the editing state's cursor standing on `point` (the frame and the objects read the drag there).
template <class F>
void WithCursorAt(tagDocEditState& state, const tagsu_dPOINT& point, F f) {
  const tagsu_dPOINT cursor = state.m_ptCursor;
  state.m_ptCursor = point;
  f();
  state.m_ptCursor = cursor;
}

// Enter (and 15) in reshape: the node edit is recorded and the frame refitted.
void FinishReshape(tagDocEditState& state) {
  if (RecordSelectionUndo(state.m_pBackUp, state, 26, nullptr) && state.m_nEditResultFlags != 1) {
    RecalcObjectLinks(state, 1, 0);
  }
  RedrawFrame(state);
  RefitFrameToSelection(state);
  RepaintDesignRect(state, nullptr);
}

void FinishStitchOrSequinEdit(tagDocEditState& state) {
  FinishStitchEdit(state);
  RedrawFrame(state);
  state.m_nDragState = 0;
}

void FinishPickOperation(tagDocEditState& state) {
  state.m_nDragState = 0;
  RefitFrameToSelection(state);
  if (RecordSelectionUndo(state.m_pBackUp, state, 4, nullptr)) RecalcObjectLinks(state, 1, 0);
  if (state.m_pFrameRect != nullptr) {
    state.m_pFrameRect->OnOutlineChanged();
    state.m_pFrameRect->RedrawFrameArea(state);
  }
  FinishToolAndRefresh(state, 0);
}

// Enter and the finish code 15.
void ConfirmStep(tagDocEditState& state, bool finishCode) {
  const INT sub = state.m_nSelectSubMode;
  if (sub == 3) {
    FinishReshape(state);
  } else if (IsCopyMode(sub)) {
    if (state.m_nDragState != 0) PlaceMatrixArcCopy(state);
  } else if (sub == 10 || sub == 20) {
    if (finishCode || state.m_nDragState != 0) FinishStitchOrSequinEdit(state);
  } else if (IsPickOperation(sub)) {
    FinishPickOperation(state);
  }
}

// Esc in sub-modes 0 and 2: an open nudge or mouse drag is abandoned; otherwise the selection (or a band) goes.
void CancelInPickModes(tagDocEditState& state) {
  CDrawBRect* frame = state.m_pFrameRect;
  if (state.m_nKeyNudgeActive || state.m_nDragState == 2) {
    state.m_nKeyNudgeActive = 0;
    state.m_nPickCode = -10;
    state.m_nDragState = 0;
    ForEachSelectedObject(state, [&](CDrawObject& object) { object.DrawStitchesFull(state); });
    if (frame != nullptr) {
      if (HasSelection(state)) frame->AddPoint(state);  // the objects do not take the transform over
      frame->RecomputeFrameHandles();
    }
    if (state.m_pCanvas != nullptr) RefreshAffectedDisplay(*state.m_pCanvas, state);
    RedrawFrame(state);
    // The drag had confined the cursor and set the shortcuts aside: both come back with the drag's end.
    ConfineCursorToView(state, 0, 0);
    return;
  }
  if (HasSelection(state)) {
    SelectObjectsByFilter(state, nullptr, kFilterClear, 0);
    RedrawFrame(state);
  } else if (state.m_nBandActive && state.m_pRubberBand != nullptr) {
    state.m_pRubberBand->Erase(state);
    state.m_pRubberBand.reset();
    state.m_nBandActive = 0;
    ConfineCursorToView(state, 0, 0);
  }
}

void LeaveEditMode(tagDocEditState& state) {
  if (state.m_nSelectSubMode != 3 && state.m_pCanvas != nullptr) RefreshAffectedDisplay(*state.m_pCanvas, state);
  state.m_nDragState = 0;
  state.m_nSelectSubMode = 0;
  UpdateCommandStates(state);
  SetFrameHandleKindFromSubMode(state);
  RefreshCurrentObject(state);
  RedrawFrame(state);
  RefitFrameToSelection(state);
}

void CancelCopyMode(tagDocEditState& state) {
  if (state.m_pFrameRect != nullptr && state.m_nDragState != 0) state.m_pFrameRect->Draw(state);  // preview goes
  ReturnToPlainSelectionTool(state);
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgRetakeCursor, 0, 0);
}

void CancelStretchCopyMode(tagDocEditState& state) {
  if (!state.m_bCopyArmed) return;
  CancelStretchCopy(state);
  state.m_bCopyArmed = 0;
  state.m_nDragState = 0;
  state.m_nPickCode = -4;
  state.m_nSelectSubMode = 0;
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->SetHandleKind(1);
  ConfineCursorToView(state, 0, 0);
}

void CancelPickOperation(tagDocEditState& state) {
  if (state.m_pCanvas != nullptr) RefreshAffectedDisplay(*state.m_pCanvas, state);
  state.m_nDragState = 0;
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->SetStitchBox(nullptr);
  RedrawFrame(state);
  state.m_nSelectSubMode = 0;
  FinishToolAndRefresh(state, 0);
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->SetFrameFlag(0);
}

void CancelStep(tagDocEditState& state) {
  const INT sub = state.m_nSelectSubMode;
  if (sub == 0 || sub == 2) {
    CancelInPickModes(state);
  } else if (sub == 3 || sub == 10 || sub == 20) {
    LeaveEditMode(state);
  } else if (IsCopyMode(sub)) {
    CancelCopyMode(state);
  } else if (sub == 9) {
    CancelStretchCopyMode(state);
  } else if (sub == 13) {
    CancelAngleLine(state);
  } else if (IsPickOperation(sub)) {
    CancelPickOperation(state);
  }
}

void DeleteInSubMode(tagDocEditState& state) {
  const INT sub = state.m_nSelectSubMode;
  if (sub == 3) {
    if (CDrawObject* first = FirstSelectedObject(state)) {
      first->DeleteMarkedNodes(state);
      if (!first->IsValidShape()) {
        RemoveObjectFromDesign(state, *first);
      } else {
        first->Draw(state);
        RefreshCurrentObject(state);
      }
    }
    RefitFrameToSelection(state);
  } else if (sub == 10) {
    DeleteMarkedStitches(state);
  } else if (IsPickOperation(sub) && state.m_pFrameRect != nullptr) {
    state.m_pFrameRect->DeleteMarkedNodes(state);
  }
}

void SpaceInSubMode(tagDocEditState& state) {
  if (state.m_nSelectSubMode == 3) {
    ForEachSelectedObject(state, [&](CDrawObject& object) {
      object.ConvertMarkedNodes(state);
      object.Draw(state);
    });
    RedrawFrame(state);
  } else if (state.m_nSelectSubMode == 10) {
    StitchEditorSpaceKey(state);
  }
}

// The arrow keys of sub-modes 0 and 3 with a selection.
void KeyboardNudge(tagDocEditState& state, INT key) {
  CDrawBRect* frame = state.m_pFrameRect;
  if (!state.m_nKeyNudgeActive) {
    const tagsu_dBOX* bounds = frame != nullptr ? frame->GetBounds() : nullptr;
    state.m_ptDragPoint = bounds != nullptr ? bounds->min : state.m_ptCursor;
    StartDragSelectedObjects(state);
    if (frame != nullptr) WithCursorAt(state, state.m_ptDragPoint, [&] { frame->StartShape(state); });
    state.m_nPickCode = -5;
    state.m_nKeyNudgeActive = 1;
    state.m_nDragState = 2;
    ConfineCursorToView(state, 1, 1);
  }
  const KeyDirection direction = DirectionOfKey(key);
  if (!state.m_bKeyboardMove) {
    const INT code = 200 + INT(direction);
    if (state.m_nSelectSubMode == 3 && code != state.m_nKeyDirection) {
      state.m_nReshapeDirection = code;
      state.m_ptDragPoint.x = 0;
      state.m_ptDragPoint.y = 0;
      state.m_dReshapeMoveX = 0;
      state.m_dReshapeMoveY = 0;
    }
    state.m_nKeyDirection = code;
    return;
  }
  MoveSelectionByKey(state, direction, StepOfDirection(state, direction, 1));
  if (frame != nullptr) WithCursorAt(state, state.m_ptDragPoint, [&] { frame->DragStep(state); });
  CommitKeyboardNudge(state);
}

// The arrow keys elsewhere step the current stitch.
void StepCurrentStitch(tagDocEditState& state, INT key) {
  const KeyDirection direction = DirectionOfKey(key);
  const bool horizontal = direction == KeyDirection::Left || direction == KeyDirection::Right;
  const INT step = StepOfDirection(state, direction, horizontal ? 1 : 10);
  const bool back = direction == KeyDirection::Left || direction == KeyDirection::Up;
  const INT before = state.m_nCurStitch;
  state.m_nCurStitch += back ? -step : step;
  if (state.m_pCanvas != nullptr) UpdateCurrentStitchPosition(*state.m_pCanvas, state);
  if (state.m_nCurStitch != before) RepaintDesignRect(state, nullptr);
}

}  // namespace

void CDrawSelect::OnToolKeyDown(tagDocEditState& ctx) {
  const INT key = ctx.m_nKeyCode;
  const INT sub = ctx.m_nSelectSubMode;
  switch (key) {
    case kKeyBackspace:
      if (sub == 9 && ctx.m_nDragState == 2) {
        if (ctx.m_pFrameRect != nullptr) ctx.m_pFrameRect->RemoveLastPoint(ctx);
        ctx.m_nDragState = 0;
        ctx.m_nPickCode = -4;
        FinishToolAndRefresh(ctx, 0);
      }
      return;
    case kKeyEnter:
      ConfirmStep(ctx, false);
      return;
    case kKeyFinish:
      ConfirmStep(ctx, true);
      return;
    case kKeyEsc:
      CancelStep(ctx);
      return;
    case kKeySpace:
      SpaceInSubMode(ctx);
      return;
    case kKeyDelete:
      DeleteInSubMode(ctx);
      return;
    default:
      break;
  }
  if (!IsArrowKey(key)) return;
  if ((sub == 0 || sub == 3) && HasSelection(ctx)) {
    KeyboardNudge(ctx, key);
  } else {
    StepCurrentStitch(ctx, key);
  }
}

void CDrawSelect::OnToolKeyUp(tagDocEditState& ctx) {
  const INT sub = ctx.m_nSelectSubMode;
  if (!IsArrowKey(ctx.m_nKeyCode) || (sub != 0 && sub != 3) || !HasSelection(ctx)) return;
  if (sub == 3) {
    FinishReshapeNudge(ctx);
  } else if (ctx.m_nKeyNudgeActive) {
    CommitKeyboardNudge(ctx);
  }
}

void CommitKeyboardNudge(tagDocEditState& state) {
  if (state.m_nKeyNudgeActive != 1) return;
  CDrawBRect* frame = state.m_pFrameRect;
  if (frame != nullptr) {
    frame->AddPoint(state);
    frame->RecomputeFrameHandles();
  }
  ForEachSelectedObject(state, [&](CDrawObject& object) { object.OnToolKeyUp(state); });
  RefitFrameToSelection(state);
  ForEachSelectedObject(state, [&](CDrawObject& object) {
    if (!object.IsStitchEditActive()) return;
    object.RefreshStitchDisplay();
    if (frame != nullptr) frame->UniteStitchBox(object.GetStitchExtent());
  });
  state.m_nEditResultFlags = 0;
  state.m_ChangedObjects.clear();
  if (RecordSelectionUndo(state.m_pBackUp, state, 2, nullptr)) {
    const INT result = state.m_nEditResultFlags;
    if (!state.m_ChangedObjects.empty()) {
      if (result & 2) {
        RebuildAllObjectLinks(state);
        if (state.m_pCanvas != nullptr) OnDesignChanged(kDesignEdited, *state.m_pCanvas, state);
      } else if (result == 1) {
        RepaintDesignRect(state, nullptr);
      } else {
        RecalcObjectLinks(state, 1, 0);
      }
    } else if (result == 1) {
      if (state.m_pCanvas != nullptr) UpdateContentDisplay(*state.m_pCanvas, state);
    } else {
      RecalcObjectLinks(state, 1, 0);
    }
    FinishToolAndRefresh(state, 0);
  }
  state.m_nKeyNudgeActive = 0;
  state.m_nDragState = 0;
  ConfineCursorToView(state, 0, 0);
}

void FinishReshapeNudge(tagDocEditState& state) {
  state.m_nKeyNudgeActive = 0;
  state.m_nDragState = 0;
  ConfineCursorToView(state, 0, 0);
  // The pending move of marked points is kept in millimetres.
  state.m_dMarkedPointMoveX = state.m_dReshapeMoveX / 10.0;
  state.m_dMarkedPointMoveY = state.m_dReshapeMoveY / 10.0;
  ForEachSelectedObject(state, [&](CDrawObject& object) { object.MoveMarkedOutlinePoints(state); });
}

}  // namespace kuv
