#include "kuv/model/tools/draw_select.h"

#include <cmath>

#include "kuv/geometry/points/design_boxes.h"
#include "kuv/model/content.h"
#include "kuv/model/current_stitch.h"
#include "kuv/model/drawing/cursor_confinement.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_links.h"
#include "kuv/model/selected_objects.h"
#include "kuv/model/selection.h"
#include "kuv/model/store_walks.h"
#include "kuv/model/tools/guide_lines.h"
#include "kuv/model/tools/select_tool_steps.h"
#include "kuv/model/tools/selection_shapes.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "kuv/model/wait_cursor.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/selection_ops.h"
#include "platform/ui/accelerators.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/wnd.h"

namespace kuv {

PLAT_IMPLEMENT_DYNAMIC(CDrawSelect, CDrawObject)

namespace {

constexpr double kZoomWindowMinPixels = 10.0;  // a zoom-window band up to this diagonal is ignored
constexpr double kClickBandDiagonal = 1e-6;    // a smaller rectangle band counts as a click
constexpr int kDragStartPixels = 3;            // the press must move this far before a drag becomes pending

bool IsHandleOrInsidePick(INT code) { return code >= -18 && code <= -5 && code != -10; }
bool IsHandlePick(INT code) { return code >= -18 && code <= -11; }
bool IsInsidePick(INT code) { return code >= -10 && code <= -5; }

void Confine(tagDocEditState& state) { ConfineCursorToView(state, 1, 1); }

// The frame's pick at the cursor; in sub-mode 0 the rotation centre counts as inside.
INT PickFrame(tagDocEditState& state, CDrawBRect& frame) {
  const INT code = frame.HitTestFrame(state);
  return state.m_nSelectSubMode == 0 && code == -10 ? -5 : code;
}

// A drag of the frame starts at the cursor; the selected objects are told and the frame records its bounds.
void StartFrameDrag(tagDocEditState& state, CDrawBRect& frame) {
  frame.StartShape(state);
  StartDragSelectedObjects(state);
  SetFrameHandleKindFromSubMode(state);
  frame.SetMoveBox(nullptr);
}

// Repaints the frame's area over its previous and its new bounds, widened by 6 pixels.
void RepaintFrameAround(tagDocEditState& state, CDrawBRect& frame, const tagsu_dBOX* before) {
  tagsu_dBOX area = before != nullptr ? *before : tagsu_dBOX{};
  if (const tagsu_dBOX* after = frame.GetBounds()) UnionDoubleBoxes(area, *after, area);
  if (!IsBoxEmpty(area)) frame.InvalidateBox(state, area, 1);
}

// Ctrl and Shift presses: the modifier selection, the frame's area repainted, the command states recomputed.
template <class Select>
void ModifierPress(tagDocEditState& state, CDrawBRect* frame, Select select) {
  tagsu_dBOX before{};
  const tagsu_dBOX* old = frame != nullptr ? frame->GetBounds() : nullptr;
  if (old != nullptr) before = *old;
  const bool found = select(state);
  RefreshCurrentObject(state);
  if (frame != nullptr) RepaintFrameAround(state, *frame, old != nullptr ? &before : nullptr);
  state.m_bModifierClickResult = found ? 1 : 0;
  UpdateCommandStates(state);
}

void PressPickModes(tagDocEditState& state) {
  CDrawBRect* frame = state.m_pFrameRect;
  if (IsCtrlHeld()) {
    ModifierPress(state, frame, ToggleObjectAtCursor);
    return;
  }
  if (IsShiftHeld()) {
    ModifierPress(state, frame, SelectObjectRange);
    return;
  }
  if (!HasSelection(state)) {
    CGuideLine* guides = state.m_pCanvasGuide;
    if (guides != nullptr && HitTestGuideLines(state.m_ptCursor, state, *guides) == -2) {
      if (state.m_bCrossHairCursor) DrawCrossHairCursor(1, state);
      state.m_nPickCode = 0;
      state.m_nSelectSubMode = 19;
      state.m_nBandActive = 0;
      state.m_nDragState = 1;
      return;
    }
    if (!state.m_nBandActive) {
      StartRubberBand(state);
      if (frame != nullptr) frame->SetHandleKind(1);
      state.m_nBandActive = 1;
      state.m_nDragState = 0;
      Confine(state);
    }
    return;
  }
  if (frame == nullptr) return;
  const INT code = PickFrame(state, *frame);
  state.m_nPickCode = code;
  if (code == -10) {
    state.m_nDragState = 1;
    Confine(state);
    frame->StartShape(state);
    return;
  }
  if (code == -4) {
    if (SelectSingleObjectAtCursor(state)) {
      state.m_nDragState = 1;
      state.m_nPickCode = PickFrame(state, *frame);
      StartFrameDrag(state, *frame);
    } else if (SelectObjectsByFilter(state, nullptr, kFilterClear, 0)) {
      frame->SetObjHidden(true);
      RepaintDesignRect(state, nullptr);
    }
    return;
  }
  frame->SetClickFlag(1);
  if (code == -5 && state.m_nSelectSubMode == 2) {
    state.m_nSelectSubMode = 0;
    InvalidateView(state);
    frame->SetClickFlag(0);
  } else if (code == -5 && state.m_nSelectSubMode == 0 && state.m_pCanvas != nullptr) {
    RememberClickedObject(*state.m_pCanvas, state);
  }
  state.m_nDragState = 1;
  Confine(state);
  StartFrameDrag(state, *frame);
}

void PressStretchCopy(tagDocEditState& state) {
  CDrawBRect* frame = state.m_pFrameRect;
  if (state.m_nDragState == 2) {
    state.m_nDragState = 0;
    RefitFrameToSelection(state);
    if (frame != nullptr) frame->RecomputeFrameHandles();
    RecalcObjectLinks(state, 1, 0);
    RefreshCurrentObject(state);
    if (frame != nullptr) frame->RedrawFrameArea(state);
    if (state.m_pCanvas != nullptr) RecordInsertedObjectsUndo(*state.m_pCanvas, state);
    state.m_nPickCode = -4;
    ConfineCursorToView(state, 0, 0);
    return;
  }
  if (!ArmStretchCopy(state)) return;  // an empty copy buffer does nothing
  state.m_bCopyArmed = 1;
  state.m_nDragState = 1;
  if (frame != nullptr) {
    frame->StartShape(state);
    SetFrameHandleKindFromSubMode(state);
  }
  StartDragSelectedObjects(state);
  state.m_nPickCode = -3;
  Confine(state);
}

void StartStitchDrag(tagDocEditState& state) {
  state.m_nDragState = 1;
  Confine(state);
  StartDragSelectedObjects(state);
  PrepareStitchEdit(state);
}

// No stitch or sequin was hit: a band of stitches (or sequins) starts unless one is running.
void StartStitchBand(tagDocEditState& state) {
  if (state.m_nBandActive) return;
  PrepareStitchEdit(state);
  state.m_nDragState = 1;
  StartRubberBand(state);
  state.m_nBandActive = 1;
  Confine(state);
}

void PressEditStitches(tagDocEditState& state) {
  INT code = PickStitchAtCursor(state, 1);
  if (code != -21) code = PickStitchAtCursor(state, 0);
  state.m_nPickCode = code;
  if (code != -4) {
    StartStitchDrag(state);
  } else {
    StartStitchBand(state);
  }
}

void PressDivideImage(tagDocEditState& state) {
  if (state.m_nDragState == 1 && state.m_nPickCode == -3) {
    DivideObjects(state);
    state.m_nDragState = 0;
    state.m_nSelectSubMode = 0;
    state.m_nPickCode = -4;
    SetFrameHandleKindFromSubMode(state);
    FinishToolAndRefresh(state, 0);
  } else if (state.m_nDragState == 0) {
    state.m_nDragState = 1;
    SetFrameHandleKindFromSubMode(state);
    StartDragSelectedObjects(state);
    state.m_nPickCode = -3;
  }
}

void PressPickOperation(tagDocEditState& state) {
  CDrawBRect* frame = state.m_pFrameRect;
  if (frame == nullptr) return;
  const INT code = frame->HitTestFrame(state);
  state.m_nPickCode = code;
  if (code != -4) {
    state.m_nDragState = 2;
    Confine(state);
    frame->StartShape(state);
    StartDragSelectedObjects(state);
    SetFrameHandleKindFromSubMode(state);
  }
  frame->SetStitchBox(nullptr);
}

void PressGuideDragEnd(tagDocEditState& state) {
  state.m_nPickCode = -4;
  state.m_nSelectSubMode = 0;
  state.m_nBandActive = 0;
  state.m_nDragState = 0;
  if (state.m_bCrossHairCursor && state.m_nInputTool != -8) DrawCrossHairCursor(0, state);
}

void PressEditSequins(tagDocEditState& state) {
  if (IsShiftHeld()) {
    PickSequinAtCursor(state, 1);
    return;
  }
  if (PickSequinAtCursor(state, 0)) return;
  if (state.m_pCanvas != nullptr) ResetSequinMarks(*state.m_pCanvas, state);
  state.m_nPickCode = -4;
  StartStitchBand(state);
}

// The selected objects (each visible, with stitches and not outline-only) and their neighbours in stitch order
// handle their edited stitches with `f`.
template <class F>
void ForEachStitchEditedObject(tagDocEditState& state, bool neighboursNeedMarks, F f) {
  const CDesignContent* content = state.m_pCanvas;
  ForEachSelectedObject(state, [&](CDrawObject& object) {
    if (object.IsObjHidden() || !object.HasStitches() || object.IsOutlineOnly()) return;
    f(object);
    if (content == nullptr) return;
    for (CDrawObject* neighbour : {GetPrevObject(object, *content), GetNextObject(object, *content)}) {
      if (neighbour == nullptr || !neighbour->HasStitches()) continue;
      if (neighboursNeedMarks && !neighbour->IsStitchEditActive()) continue;
      f(*neighbour);
    }
  });
}

// ---------------------------------------------------------------------------------------------------------------
// Release
// ---------------------------------------------------------------------------------------------------------------

// A band without a drag: zoom window, rectangle selection, or a click.
void ReleaseSelectionBand(tagDocEditState& state) {
  CDrawSelRect& band = *state.m_pRubberBand;
  ReleaseCursorClipDirectly(state);
  band.Erase(state);
  band.AddPoint(state);
  if (band.IsValidShape()) {
    if (state.m_nSelectSubMode == 1) {
      const tagsu_dBOX rect = *band.GetNormalizedRect();
      const double diagonal = std::hypot(rect.max.x - rect.min.x, rect.max.y - rect.min.y);
      if (diagonal * state.m_dZoom > kZoomWindowMinPixels) {
        ZoomToRectangle(rect, state);
        RepaintDesignRect(state, nullptr);
      }
    } else {
      const tagsu_dBOX rect = *band.GetNormalizedRectMarkDirection();
      const double diagonal = std::hypot(rect.max.x - rect.min.x, rect.max.y - rect.min.y);
      if (diagonal >= kClickBandDiagonal) {
        ScopedWaitCursor wait;
        SelectObjectsInRectangle(state, rect, band.IsRightToLeft() ? 1 : 0);
        band.SetCornersUnset();
        UpdateCommandStates(state);
      } else if (SelectSingleObjectAtCursor(state) && state.m_pFrameRect != nullptr) {
        CDrawBRect& frame = *state.m_pFrameRect;
        const INT code = PickFrame(state, frame);
        state.m_nPickCode = code;
        SetFrameHandleKindFromSubMode(state);
        frame.StartShape(state);
        StartDragSelectedObjects(state);
        if (code < -3) {
          frame.SetClickFlag(0);
        } else {
          frame.SetClickFlag(1);
          frame.SetMoveBox(nullptr);
        }
        UpdateCommandStates(state);
        RepaintDesignRect(state, nullptr);
      }
    }
  }
  state.m_pRubberBand.reset();
  state.m_nBandActive = 0;
}

// A band of a drag: stitches (10), sequins (20) or nodes (the others, reshape above all).
void ReleaseEditBand(tagDocEditState& state) {
  CDrawSelRect& band = *state.m_pRubberBand;
  const INT sub = state.m_nSelectSubMode;
  if (sub == 10) {
    if (HasSelection(state)) ClearSelectedStitchMarks(state);
    band.AddPoint(state);
    if (band.IsValidShape()) SelectStitchesInRectangle(state, *band.GetNormalizedRect(), 0);
    RefreshCurrentObject(state);
    RefitFrameToSelection(state);
  } else if (sub == 20) {
    band.AddPoint(state);
    if (band.IsValidShape()) SelectStitchesInRectangle(state, *band.GetNormalizedRect(), 1);
    RepaintDesignRect(state, nullptr);
  } else {
    const BYTE add = sub == 3 && IsCtrlHeld() ? 1 : 0;
    band.AddPoint(state);
    if (band.IsValidShape()) {
      SelectNodesInRectangle(state, *band.GetNormalizedRect(), add);
      RefitFrameToSelection(state);
    }
    band.SetMovingCornerToAnchor();
    if (state.m_pView != nullptr) state.m_pView->UpdateWindow();
  }
  state.m_pRubberBand.reset();
  state.m_nBandActive = 0;
  state.m_nDragState = 0;
  ReleaseCursorClipDirectly(state);
}

// The objects take over the frame's transform.
void AdoptFrameTransform(tagDocEditState& state) {
  ForEachSelectedObject(state, [&](CDrawObject& object) { object.CommitHandleTransform(state); });
}

// The frame ends its drag (its finish when it was dragged), the edit records are cleared and the objects take over
// the frame's transform.
void EndFrameDrag(tagDocEditState& state) {
  if (state.m_nDragState == 2 && state.m_pFrameRect != nullptr) state.m_pFrameRect->AddPoint(state);
  state.m_nEditFlags = 0;
  state.m_ChangedObjects.clear();
  AdoptFrameTransform(state);
}

void ReleaseRotateMode(tagDocEditState& state) {
  const INT code = state.m_nPickCode;
  if (code == -10 || code == -5) {
    state.m_nDragState = 0;
    ReleaseCursorClipDirectly(state);
    return;
  }
  {
    ScopedWaitCursor wait;
    EndFrameDrag(state);
    RefitFrameToSelection(state);
    const INT flags = state.m_nEditFlags;
    const INT kind = flags == 1 || flags == 4 ? 86 : (flags & 8) ? 87 : 3;
    if (RecordSelectionUndo(state.m_pBackUp, state, kind, nullptr)) {
      if (kind == 3 || kind == 87) {
        if (flags & 8) {
          RecalcAllObjectLinks(state);
        } else {
          RecalcObjectLinks(state, 1, 0);
        }
      }
      RefreshCurrentObject(state);
      RefitFrameToSelection(state);
      if (kind == 3) {
        if (state.m_pCanvas != nullptr) OnDesignChanged(kDesignEdited, *state.m_pCanvas, state);
      } else {
        RepaintDesignRect(state, nullptr);
      }
    } else {
      InvalidateView(state);
    }
  }
  state.m_nDragState = 0;
  ReleaseCursorClipDirectly(state);
}

void ReleaseReshape(tagDocEditState& state) {
  if (state.m_nDragState == 2) {
    if (SnapCursorToNearbyPoint(state, 4.0 / state.m_dZoom)) ObjectsFollowFrame(state);
    AdoptFrameTransform(state);
    RefitFrameToSelection(state);
    if (state.m_bReshapeChanged && state.m_nSelectSubMode == 3) {
      state.m_nDragState = 0;
      ReleaseCursorClipDirectly(state);
      if (state.m_pCanvas != nullptr) OnDesignChanged(kDesignEdited, *state.m_pCanvas, state);
      return;
    }
  }
  state.m_nDragState = 0;
  RefreshCurrentObject(state);
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->RedrawFrameArea(state);
  ReleaseCursorClipDirectly(state);
}

void ReleaseEditStitches(tagDocEditState& state) {
  FlushStitchMoveOffset(state);
  if (RecordSelectionUndo(state.m_pBackUp, state, 14, nullptr) &&
      (!state.m_bStitchCheck || StitchEditNeedsRecompute(state))) {
    CommitStitchEdit(state);
    if (state.m_pFrameRect != nullptr) state.m_pFrameRect->RecomputeFrameHandles();
    RefreshCurrentObject(state);
    if (state.m_pFrameRect != nullptr) state.m_pFrameRect->RedrawFrameArea(state);
    if (state.m_pCanvas != nullptr) UpdateCurrentStitchPosition(*state.m_pCanvas, state);
    RepaintDesignRect(state, nullptr);
  }
  state.m_nDragState = 0;
  ReleaseCursorClipDirectly(state);
}

void ReleasePickOperation(tagDocEditState& state) {
  ForEachSelectedObject(state, [&](CDrawObject& object) {
    if (object.HasStitches() && !object.IsOutlineOnly() && object.IsModified()) object.Draw(state);
  });
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->SetStitchBox(nullptr);
  state.m_nDragState = 0;
  ReleaseCursorClipDirectly(state);
}

void ReleaseDrag(tagDocEditState& state) {
  const INT sub = state.m_nSelectSubMode;
  if (sub == 0) {
    {
      ScopedWaitCursor wait;
      EndFrameDrag(state);
      FinishSelectionDrag(state);
    }
    ReleaseCursorClipDirectly(state);
  } else if (sub == 2) {
    ReleaseRotateMode(state);
  } else if (sub == 3) {
    ReleaseReshape(state);
  } else if (sub == 9) {
    if (state.m_nDragState == 1) state.m_nDragState = 2;  // the copy now follows the mouse
  } else if (sub == 10) {
    ReleaseEditStitches(state);
  } else if (sub == 11) {
    state.m_nDragState = 1;  // the division waits for the second press
  } else if (sub >= 15 && sub <= 17) {
    ReleasePickOperation(state);
  }
}

// A press and release inside the selection without a drag in between toggles sub-modes 0 and 2.
void ToggleRotateModeOnClick(tagDocEditState& state) {
  CDrawBRect* frame = state.m_pFrameRect;
  const INT sub = state.m_nSelectSubMode;
  if (frame == nullptr || state.m_nPickCode != -5 || (sub != 0 && sub != 2) || !frame->IsClickFlagSet()) return;
  frame->SetClickFlag(0);
  if (!IsInsidePick(frame->HitTestFrame(state))) return;
  state.m_nSelectSubMode = sub == 0 ? 2 : 0;
  frame->SetHandleKind(state.m_nSelectSubMode == 2 ? 2 : 1);
  InvalidateView(state);
}

// ---------------------------------------------------------------------------------------------------------------
// Mouse move
// ---------------------------------------------------------------------------------------------------------------

// The objects follow the frame's drag; the frame follows itself when none took it. No click any more.
void DragSelection(tagDocEditState& state, CDrawBRect& frame) {
  if (!ObjectsFollowFrame(state)) frame.DragStep(state);
  state.m_nDragState = 2;
  frame.SetClickFlag(0);
}

void MoveWhileDragging(tagDocEditState& state) {
  CDrawBRect* frame = state.m_pFrameRect;
  const INT sub = state.m_nSelectSubMode;
  const INT code = state.m_nPickCode;
  switch (sub) {
    case 0:
      if (frame != nullptr && IsHandleOrInsidePick(code)) {
        tagsu_dPOINT reference;
        frame->GetFrameReferencePoint(reference);
        if (reference.x != state.m_ptCursor.x || reference.y != state.m_ptCursor.y) DragSelection(state, *frame);
      }
      return;
    case 2:
      if (frame == nullptr) return;
      if (IsHandlePick(code)) {
        tagsu_dPOINT reference;
        frame->GetFrameReferencePoint(reference);
        if (reference.x != state.m_ptCursor.x || reference.y != state.m_ptCursor.y) DragSelection(state, *frame);
      } else if (code == -10) {
        frame->DragStep(state);  // the rotation centre moves
      }
      return;
    case 3:
      ObjectsFollowFrame(state);
      state.m_nDragState = 2;
      return;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
      if (state.m_nDragState == 2) ObjectsFollowFrame(state);
      return;
    case 9:
      if (frame != nullptr) frame->DragStep(state);
      ObjectsFollowFrame(state);
      return;
    case 10:
      ForEachStitchEditedObject(state, false, [&](CDrawObject& object) { object.DrawEditedStitches(state); });
      state.m_nDragState = 2;
      return;
    case 11:
      if (state.m_nDragState == 1) ObjectsFollowFrame(state);
      return;
    case 15:
    case 16:
    case 17:
      if (state.m_nDragState == 2 && frame != nullptr) {
        frame->DragStep(state);
        frame->RedrawFrameArea(state);
        ObjectsFollowFrame(state);
      }
      return;
    case 19:
      if (state.m_pCanvasGuide != nullptr) DragGuideLine(*state.m_pCanvasGuide, state);
      return;
    default:
      return;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Shared steps
// ---------------------------------------------------------------------------------------------------------------

bool IsCtrlHeld() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }
bool IsShiftHeld() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

void ClipCursorToViewDirectly(tagDocEditState& state) {
  if (state.m_pView == nullptr) return;
  RECT client{};
  state.m_pView->GetClientRect(&client);
  state.m_pView->ClientToScreen(&client);
  ClipCursor(&client);
}

void ReleaseCursorClipDirectly(tagDocEditState&) { ClipCursor(nullptr); }

void StartRubberBand(tagDocEditState& state) {
  state.m_pRubberBand.reset(new CDrawSelRect);
  state.m_pRubberBand->StartShape(state);
}

void ReturnToPlainSelectionTool(tagDocEditState& state) {
  state.m_nDragState = 0;
  state.m_nBandActive = 0;
  state.m_nInputTool = -1;
  state.m_nSelectSubMode = 0;
  ConfineCursorToView(state, 0, 0);
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->SetHandleKind(1);
}

void PlaceMatrixArcCopy(tagDocEditState& state) {
  ScopedWaitCursor wait;
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->Draw(state);  // the inverted preview goes
  if (state.m_pCanvas != nullptr) RunMatrixArcCopy(*state.m_pCanvas, state);
  ReturnToPlainSelectionTool(state);
  FinishToolAndRefresh(state, 0);
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgRetakeCursor, 0, 0);
  RepaintDesignRect(state, nullptr);
}

void InvalidateView(tagDocEditState& state) {
  if (state.m_pView != nullptr) state.m_pView->Invalidate(TRUE);
}

void SetFrameHandleKindFromSubMode(tagDocEditState& state) {
  if (state.m_pFrameRect != nullptr) state.m_pFrameRect->SetHandleKind(FrameHandleKindFromSubMode(state));
}

// ---------------------------------------------------------------------------------------------------------------
// The handlers
// ---------------------------------------------------------------------------------------------------------------

void CDrawSelect::OnToolLButtonDown(tagDocEditState& ctx) {
  ctx.m_bModifierClickResult = 0;
  ctx.m_pClickedObject = nullptr;
  switch (ctx.m_nSelectSubMode) {
    case 0:
    case 2:
      PressPickModes(ctx);
      return;
    case 1:
      StartRubberBand(ctx);
      ctx.m_nBandActive = 1;
      ctx.m_nDragState = 0;
      ctx.m_nPickCode = 0;
      Confine(ctx);
      return;
    case 3:
      BeginReshapePress(ctx, 0);
      return;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
      if (ctx.m_nDragState != 0) PlaceMatrixArcCopy(ctx);
      return;
    case 9:
      PressStretchCopy(ctx);
      return;
    case 10:
      PressEditStitches(ctx);
      return;
    case 11:
      PressDivideImage(ctx);
      return;
    case 15:
    case 16:
    case 17:
      PressPickOperation(ctx);
      return;
    case 19:
      PressGuideDragEnd(ctx);
      return;
    case 20:
      PressEditSequins(ctx);
      return;
    default:
      return;
  }
}

void CDrawSelect::OnToolLButtonUp(tagDocEditState& ctx) {
  if (ctx.m_nBandActive == 1 && ctx.m_pRubberBand != nullptr && ctx.m_nDragState == 0) {
    ReleaseSelectionBand(ctx);
  } else if (ctx.m_nBandActive == 1 && ctx.m_pRubberBand != nullptr && ctx.m_nDragState == 1) {
    ReleaseEditBand(ctx);
  } else if (ctx.m_nDragState != 0) {
    ReleaseDrag(ctx);
  }
  ToggleRotateModeOnClick(ctx);
}

void CDrawSelect::OnToolRButtonDown(tagDocEditState& ctx) {
  if (ctx.m_nSelectSubMode == 3) {
    ctx.m_bModifierClickResult = 0;
    ctx.m_pClickedObject = nullptr;
    BeginReshapePress(ctx, 1);
  } else if (ctx.m_nSelectSubMode == 10) {
    MoveStitchCursorToNeighbour(ctx);
  }
}

void CDrawSelect::OnToolMouseMove(tagDocEditState& ctx) {
  if (ctx.m_nBandActive && ctx.m_pRubberBand != nullptr) {
    ctx.m_pRubberBand->DragStep(ctx);
    return;
  }
  if (ctx.m_nDragState == 1 || ctx.m_nDragState == 2) {
    MoveWhileDragging(ctx);
    return;
  }
  const LONG dx = std::abs(ctx.m_ptCursorPixel.x - ctx.m_ptPressDevice.x);
  const LONG dy = std::abs(ctx.m_ptCursorPixel.y - ctx.m_ptPressDevice.y);
  if (ctx.m_bLButtonDown && (dx >= kDragStartPixels || dy >= kDragStartPixels) && HasSelection(ctx)) {
    ctx.m_ptDragOrigin = ctx.m_ptCursor;
    ctx.m_bDragPending = 1;
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Internal operations
// ---------------------------------------------------------------------------------------------------------------

void FinishSelectionDrag(tagDocEditState& state) {
  RefitFrameToSelection(state);
  const INT flags = state.m_nEditFlags;
  const INT kind = flags == 1 || flags == 4 ? 86 : (flags & 2) ? 87 : 2;
  if (RecordSelectionUndo(state.m_pBackUp, state, kind, nullptr)) {
    RefreshCurrentObject(state);
    RefitFrameToSelection(state);
    if (kind == 86) {
      RepaintDesignRect(state, nullptr);
    } else {
      if (flags & 2) {
        RebuildAllObjectLinks(state);
      } else if (flags & 8) {
        RecalcAllObjectLinks(state);
      } else {
        RecalcObjectLinks(state, 1, 0);
      }
      if (state.m_pCanvas != nullptr) OnDesignChanged(kDesignEdited, *state.m_pCanvas, state);
    }
  } else {
    InvalidateView(state);
  }
  state.m_nDragState = 0;
}

void BeginReshapePress(tagDocEditState& state, BYTE /*rightButton*/) {
  const bool skipPick = state.m_nSelectSubMode == 3 && IsShiftHeld() && state.m_bHasNodePick;
  INT code = skipPick ? -4 : PickReshapeNode(state, 1);
  state.m_nPickCode = code;
  if (code == -4 && !skipPick) {
    code = PickReshapeNode(state, 0);
    state.m_nPickCode = code;
    if (code == -2) {
      // The node operation of the press reads the button from the view's message; the object's slot is the same.
      if (CDrawObject* first = FirstSelectedObject(state)) first->EditNodesAt(state);
      RefitFrameToSelection(state);
      return;
    }
  }
  if (code == -4) {
    if (!state.m_nBandActive) {
      state.m_nDragState = 1;
      StartRubberBand(state);
      state.m_nBandActive = 1;
      ClipCursorToViewDirectly(state);
    }
    return;
  }
  state.m_nDragState = 1;
  ClipCursorToViewDirectly(state);
  StartDragSelectedObjects(state);
  SetFrameHandleKindFromSubMode(state);
}

void FlushStitchMoveOffset(tagDocEditState& state) {
  if (std::fabs(state.m_dStitchMoveX) < 1e-6 && std::fabs(state.m_dStitchMoveY) < 1e-6) return;
  state.m_bStitchesMoving = 1;
  tagsu_dPOINT offset;
  offset.x = state.m_dStitchMoveX;
  offset.y = state.m_dStitchMoveY;
  ForEachStitchEditedObject(state, true, [&](CDrawObject& object) { object.DrawStitches(state, &offset); });
  state.m_bStitchesMoving = 0;
  state.m_dStitchMoveX = 0;
  state.m_dStitchMoveY = 0;
}

}  // namespace kuv
