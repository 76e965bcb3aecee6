// The input tools' dispatch: by the tool mode a click, move or key goes to the object being entered (made on the
// first click of a drawing tool) or to the tool object the editing state keeps, with the angle constraints,
// snapping and status read-outs around it.
#include "kuv/model/tool_dispatch.h"

#include <cmath>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/edit_input_services.h"
#include "kuv/model/edit_state_services.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/program_fonts.h"
#include "kuv/model/store/cursor_snapping.h"
#include "kuv/model/store/deselect_all.h"
#include "kuv/model/store/input_entry_bytes.h"
#include "kuv/model/store/selection_commands.h"
#include "kuv/model/store/stitch_cursor.h"
#include "kuv/model/store/tool_clicks.h"
#include "kuv/model/store/view_notices.h"
#include "kuv/model/tools/direct_line.h"
#include "kuv/model/tools/draw_select.h"
#include "kuv/model/tools/guide_lines.h"
#include "kuv/model/tools/ruler_rect.h"
#include "kuv/model/tools/selection_shapes.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "kuv/objects/adjust/makers.h"
#include "kuv/objects/column/makers.h"
#include "kuv/objects/compoundfill/makers.h"
#include "kuv/objects/manual/makers.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/objects/shapes/makers.h"
#include "kuv/objects/starbranch/makers.h"
#include "kuv/objects/text/makers.h"
#include "kuv/operations/object_list_snaps.h"
#include "kuv/operations/selection_ops.h"
#include "platform/ui/accelerators.h"
#include "platform/ui/cursor_service.h"

namespace kuv {

namespace {

// Tool modes.
constexpr INT kGuideLines = -8;
constexpr INT kPointPick = -7;
constexpr INT kTwoPointPick = -6;
constexpr INT kDirectLine = -5;
constexpr INT kRuler = -4;
constexpr INT kLasso = -2;
constexpr INT kSelect = -1;
constexpr INT kPolyline = 1;
constexpr INT kEllipse = 2;
constexpr INT kRectangle = 3;
constexpr INT kPicture = 4;
constexpr INT kText = 6;
constexpr INT kManual = 7;
constexpr INT kAutoSingle = 8;
constexpr INT kBranch = 9;
constexpr INT kOppositeEdge = 10;
constexpr INT kDoubleEdge = 11;
constexpr INT kCentreLine = 12;
constexpr INT kCompoundFill = 13;
constexpr INT kStar = 14;
constexpr INT kInlay = 17;
constexpr INT kAdjustPath = 52;

// Keys.
constexpr INT kKeyBack = 8;
constexpr INT kKeyEnter = 13;
constexpr INT kKeyFinish = 15;
constexpr INT kKeyEsc = 27;
constexpr INT kKeyH = 72;
constexpr INT kKeyLeft = 37;
constexpr INT kKeyUp = 38;
constexpr INT kKeyRight = 39;
constexpr INT kKeyDown = 40;

constexpr INT kTextType = 6;
constexpr INT kNoHit = -4;
constexpr INT kTwoPointSecondClick = 10;
constexpr INT kDirectLineDragUndo = 28;

bool IsCtrlHeld() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }
bool IsShiftHeld() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }
bool IsFinishKey(INT key) { return key == kKeyEnter || key == kKeyFinish || key == kKeyH; }

void SetCursorPoint(tagDocEditState& state) {
  const tagsu_dPOINT& c = state.m_ptCursor;
  SetCurrentInputPoint(state, c.x, c.y, c.mark, c.kind);
}

void SendInputCapture(tagDocEditState& state, LPARAM on) {
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgInputCapture, 0, on);
}

// The tool object's anchor: its input point, the measurement from it and the read-out of the cursor.
void StartToolObjectInput(tagDocEditState& state, CDrawObject& tool) {
  tool.StartShape(state);
  state.m_nInputCount = 1;
  state.m_bMeasureShown = 1;
  const tagsu_dPOINT& c = state.m_ptCursor;
  SetMeasureAnchorPoint(state, c.x, c.y, c.mark, c.kind);
  state.m_bCursorShown = 1;
  if (state.m_pView != nullptr) NotifyView(*state.m_pView, kViewMsgInputCapture, 1, 1);
}

// An uncommitted object being entered goes; one that committed itself belongs to the design.
void DropObjectBeingEntered(tagDocEditState& state) {
  CDrawObject* object = state.m_pCurObject;
  state.m_pCurObject = nullptr;
  if (object != nullptr && !object->IsModified()) delete object;
}

// The new object of a drawing tool's first click; null when it could not be made.
CDrawObject* MakeToolObject(tagDocEditState& state, INT mode) {
  switch (mode) {
    case kPolyline: return NewDrawPolyline(state, 0);
    case kEllipse: return NewDrawEllipse(state, 0);
    case kRectangle: return NewDrawRect(state);
    case kPicture: return NewDrawImage(state);
    case kText: return NewFontLine(state);
    case kManual: return NewManualLine(state, 0);
    case kAutoSingle:
    case kAdjustPath: return NewAdjustLine(state);
    case kBranch: return NewTreeLine(state);
    case kOppositeEdge: return NewOppositeLine(state);
    case kDoubleEdge: return NewTwainLine(state);
    case kCentreLine: return NewMiddleLine(state);
    case kCompoundFill: return NewSunkenLine(state);
    case kStar: return NewStarLine(state);
    case kInlay: return NewInlayLine(state);
    default: return nullptr;
  }
}

CDrawObject* StartNewObject(tagDocEditState& state, INT mode) {
  DropObjectBeingEntered(state);
  state.m_ScratchPoints.RemoveAll();
  CDrawObject* object = MakeToolObject(state, mode);
  if (object == nullptr) return nullptr;
  state.m_pCurObject = object;
  state.m_bInputStarted = 1;
  return object;
}

bool UsesRawCursor(INT mode) {
  switch (mode) {
    case kEllipse:
    case kRectangle:
    case kBranch:
    case kOppositeEdge:
    case kDoubleEdge:
    case kCentreLine:
    case kCompoundFill:
    case kInlay: return true;
    default: return false;
  }
}

bool ShowsCursor(INT mode) {
  switch (mode) {
    case kPicture:
    case kManual:
    case kBranch:
    case kOppositeEdge:
    case kCentreLine:
    case kCompoundFill:
    case kInlay: return true;
    default: return false;
  }
}

bool HasStitchTypeSetUp(INT mode) { return mode >= kOppositeEdge && mode <= kCompoundFill; }

// The special stitch types that give a new column its own parameter block.
bool IsSpecialStitchType(INT mode, BYTE type) {
  return (mode == kOppositeEdge && type == 34) || (mode == kDoubleEdge && type == 35) ||
         (mode == kCentreLine && type == 36);
}

void SetUpNewObject(tagDocEditState& state, CDrawObject& object, INT mode) {
  if (mode == kManual) SetUpManualLineFromEditState(object, state);
  if (UsesRawCursor(mode)) SetRawCursorByte(object, 1);
  if (mode == kBranch || mode == kOppositeEdge || mode == kCentreLine) state.m_ptRawCursor = state.m_ptCursor;
  if (ShowsCursor(mode)) state.m_bCursorShown = 1;
  if (HasStitchTypeSetUp(mode)) {
    object.StyleCode = state.m_bySubtype;
    if (QuickInputOption) SetQuickInputState(object, 1);
    if (IsSpecialStitchType(mode, state.m_bySubtype)) CopySpecialParamBlock(state, object);
  }
}

void RunQuickInput(tagDocEditState& state, CDrawObject& object, INT mode) {
  switch (mode) {
    case kOppositeEdge: QuickInputOppositeLine(state, object); break;
    case kDoubleEdge: QuickInputTwainLine(state, object); break;
    case kCentreLine: QuickInputMiddleLine(state, object); break;
    case kCompoundFill: QuickInputSunkenLine(state, object); break;
    default: break;
  }
}

// The snap of a click: none for the first point while FirstPointUnsnapped holds; the raw cursor follows a snap.
void SnapClick(tagDocEditState& state, CDrawObject& object) {
  if (state.m_bFirstPointUnsnapped && object.GetNodeCount() == 0) return;
  if (SnapCursorPoint(state, 0, 0) && GetRawCursorByte(object)) state.m_ptRawCursor = state.m_ptCursor;
}

INT ToolStateAfterClick(tagDocEditState& state, INT mode) {
  switch (mode) {
    case kPolyline:
    case kManual:
    case kAutoSingle:
    case kCentreLine:
    case kAdjustPath: return 2;
    case kEllipse:
    case kRectangle:
    case kPicture:
    case kStar: return 6;
    case kText:
    case kBranch:
    case kOppositeEdge:
    case kDoubleEdge: return 3;
    case kCompoundFill:
    case kInlay: return state.m_pCurObject != nullptr && state.m_pCurObject->GetInputFlag() ? 5 : 4;
    default: return 0;
  }
}

// The prompt after a click; 0 where the tool has none.
INT PromptAfterClick(INT mode) {
  switch (mode) {
    case kManual: return 1;
    case kText:
    case kOppositeEdge:
    case kDoubleEdge:
    case kCentreLine:
    case kCompoundFill:
    case kInlay: return 2;
    case kAutoSingle:
    case kBranch:
    case kAdjustPath: return 3;
    default: return 0;
  }
}

void AnchorAtLastInputPoint(tagDocEditState& state, CDrawObject& object) {
  tagsu_dPOINT last;
  if (object.GetLastOutlinePoint(last) != 0) return;
  state.m_bMeasureShown = 1;
  SetMeasureAnchorPoint(state, last.x, last.y, last.mark, last.kind);
}

void EndReadouts(tagDocEditState& state) {
  state.m_bCursorShown = 0;
  state.m_bMeasureShown = 0;
  SetCursorPoint(state);
  NotifyViewToolState(state, 0);
  NotifyViewPrompt(state, 0);
}

// The read-outs after a click reached the object: the measurement from its last point and the tool's texts while
// it is still entered; the cleared read-outs when a shape tool's object committed itself.
void AfterObjectClick(tagDocEditState& state, INT mode) {
  CDrawObject* object = state.m_pCurObject;
  if (object != nullptr) {
    AnchorAtLastInputPoint(state, *object);
    NotifyViewToolState(state, ToolStateAfterClick(state, mode));
    if (const INT prompt = PromptAfterClick(mode)) {
      if (mode != kAdjustPath) object->FillStatusInfo(state);
      NotifyViewPrompt(state, prompt);
    }
  } else if (mode == kEllipse || mode == kRectangle || mode == kPicture || mode == kStar) {
    EndReadouts(state);
  }
}

void PressObject(tagDocEditState& state, CDrawObject& object, bool secondary) {
  if (secondary) {
    object.OnToolRButtonDown(state);
  } else {
    object.OnToolLButtonDown(state);
  }
}

// A click of a drawing tool (the modes with one class each).
INT ClickDrawingTool(tagDocEditState& state, INT mode, bool secondary) {
  CDrawObject* object = state.m_pCurObject;
  if (state.m_nInputCount == 0) {
    object = StartNewObject(state, mode);
    if (object == nullptr) return 0;
    SetUpNewObject(state, *object, mode);
  }
  if (object == nullptr) return 0;
  if (HasStitchTypeSetUp(mode) && GetQuickInputState(*object) >= 2) {
    RunQuickInput(state, *object, mode);
    return 0;
  }
  if (GetRawCursorByte(*object)) state.m_ptCursor = state.m_ptRawCursor;
  if (mode == kEllipse || mode == kRectangle || mode == kDoubleEdge) SnapClick(state, *object);
  if (mode == kPicture) {
    if (IsShiftHeld()) ConstrainCursorToDiagonal(state);
    SnapCursorPoint(state, 0, 0);
  }
  const BYTE subtype = object->StyleCode;
  if (mode == kManual && subtype >= 7 && subtype <= 10 && object->GetNodeCount() >= 1) {
    // A boring single stitch finishes on its next click.
    state.m_nKeyCode = kKeyEnter;
    object->OnToolKeyDown(state);
  } else {
    PressObject(state, *object, secondary);
  }
  AfterObjectClick(state, mode);
  return 0;
}

INT ClickText(tagDocEditState& state) {
  DeselectAllExcept(state, nullptr, 1, 0);
  CDrawObject* entered = state.m_pCurObject;
  if (entered != nullptr && entered->HitTestAt(state, state.m_ptCursor) != kNoHit) {
    state.m_nInputCount = 2;
  } else {
    if (entered != nullptr) {
      state.m_nKeyCode = kKeyEnter;
      OnToolKeyDown(state);
      state.m_nInputTool = kText;
    }
    CDrawObject* hit = FindTopmostObjectAt(state);
    if (hit != nullptr && hit->GetObjType() == kTextType) {
      if (state.m_pCurObject != hit) DropObjectBeingEntered(state);
      state.m_pCurObject = hit;
      state.m_nInputCount = 2;
    } else {
      if (StartNewObject(state, kText) == nullptr) return 0;
      state.m_nInputCount = 0;
    }
  }
  SendInputCapture(state, 1);
  state.m_pCurObject->OnToolLButtonDown(state);
  if (CDrawObject* object = state.m_pCurObject) {
    state.m_bMeasureShown = 1;
    NotifyViewToolState(state, 3);
    object->FillStatusInfo(state);
    NotifyViewPrompt(state, 2);
  }
  return 0;
}

INT ClickPointPick(tagDocEditState& state) {
  state.m_ptReference1 = state.m_ptCursor;
  state.m_nToolStep = -3;
  state.m_nInputTool = kSelect;
  return 0;
}

INT ClickTwoPointPick(tagDocEditState& state) {
  if (state.m_nSubStep != kTwoPointSecondClick) {
    state.m_ptReference1 = state.m_ptCursor;
    state.m_nSubStep = kTwoPointSecondClick;
    return 0;
  }
  state.m_ptReference2 = state.m_ptCursor;
  state.m_nToolStep = -3;
  state.m_nSubStep = 0;
  if (state.m_pCanvas != nullptr && state.m_pCanvas->m_pHead != nullptr) {
    ApplyTwoPointOperation(state, state.m_ptReference1, state.m_ptReference2);
  }
  state.m_nInputTool = kSelect;
  return 0;
}

INT ClickDirectLine(tagDocEditState& state) {
  state.m_pDirectLine.reset(new CDirectLine);
  state.m_nSubStep = 1;
  StartToolObjectInput(state, *state.m_pDirectLine);
  return 0;
}

INT ClickRuler(tagDocEditState& state) {
  SnapCursorPoint(state, 0, 0);
  if (state.m_pRuler != nullptr) {
    state.m_pRuler->OnToolLButtonDown(state);  // may end the measurement and delete the ruler
    return 0;
  }
  RefreshToolMode(state);
  state.m_nSubStep = 1;
  state.m_pRuler.reset(new CRulerRect);
  StartToolObjectInput(state, *state.m_pRuler);
  return 0;
}

INT ClickLasso(tagDocEditState& state) {
  if (state.m_nInputCount == 0 || state.m_pLasso == nullptr) state.m_pLasso.reset(new CDrawSelRgn);
  state.m_pLasso->OnToolLButtonDown(state);
  return 0;
}

INT ClickSelect(tagDocEditState& state) {
  if (state.m_pSelectTool != nullptr) state.m_pSelectTool->OnToolLButtonDown(state);
  UpdateSelectionStatus(state);
  return 0;
}

INT PolylineOrAdjustClick(tagDocEditState& state, BYTE adjustLine, bool secondary) {
  const INT mode = adjustLine ? kAutoSingle : kPolyline;
  CDrawObject* object = state.m_pCurObject;
  if (state.m_nInputCount == 0) {
    object = StartNewObject(state, mode);
    if (object == nullptr) return 0;
    if (adjustLine) {
      InitAdjustLineFromCurrentParams(*object, state);
    } else {
      object->StyleCode = state.m_bySubtype;
      SetUpPolylineFromEditState(*object, state);
    }
    state.m_bCursorShown = 1;
  }
  if (object == nullptr) return 0;
  if (!adjustLine) {
    if (GetRawCursorByte(*object)) state.m_ptCursor = state.m_ptRawCursor;
    SnapClick(state, *object);
    const BYTE subtype = object->StyleCode;
    if ((subtype == 31 || subtype == 32) && object->GetNodeCount() >= 1) {
      state.m_nKeyCode = kKeyEnter;
      object->OnToolKeyDown(state);
    } else {
      PressObject(state, *object, secondary);
    }
  } else if (object->StyleCode == 11 && object->GetNodeCount() >= 1) {
    // The irregular polygon's handler reads the tool subtype of its own; the tool's code comes back after it.
    const BYTE toolSubtype = state.m_bySubtype;
    PressObject(state, *object, secondary);
    state.m_bySubtype = toolSubtype;
  } else {
    PressObject(state, *object, secondary);
  }
  AfterObjectClick(state, mode);
  return 0;
}

bool IsSecondaryDrawingMode(INT mode) {
  switch (mode) {
    case kManual:
    case kBranch:
    case kOppositeEdge:
    case kDoubleEdge:
    case kCentreLine:
    case kCompoundFill:
    case kInlay: return true;
    default: return false;
  }
}

bool RoutesSecondaryToPrimary(INT mode) {
  switch (mode) {
    case kEllipse:
    case kRectangle:
    case kPicture:
    case kText:
    case kStar:
    case kDirectLine:
    case kRuler:
    case kLasso:
    case kSelect: return true;
    default: return false;
  }
}

bool RoutesSecondaryReleaseToPrimary(INT mode) {
  switch (mode) {
    case kEllipse:
    case kRectangle:
    case kPicture:
    case kStar:
    case kDirectLine:
    case kRuler:
    case kLasso:
    case kSelect: return true;
    default: return false;
  }
}

INT ReleaseDirectLine(tagDocEditState& state) {
  CDirectLine* line = state.m_pDirectLine.get();
  if (line == nullptr) return 0;
  tagsu_dPOINT from;
  tagsu_dPOINT to;
  line->GetEndPoints(from, to);
  line->OnToolLButtonUp(state);  // the line erases and deletes itself
  if (std::hypot(to.x - from.x, to.y - from.y) < 1e-6) {
    CDrawObject* hit = FindTopmostObjectAt(state);
    if (hit == nullptr) return 0;
    if (hit->IsSelected()) return hit->ApplyDirectLine(state, state.m_ptCursor, state.m_ptCursor) ? 1 : 0;
    DeselectAllExcept(state, hit, 1, 0);
    hit->Select(state, true);
    FinishToolAndRefresh(state, 0);
    RefreshCurrentObject(state);
    return 0;
  }
  MoveSelectionByDrag(state, from, to);
  if (RecordSelectionUndo(state.m_pBackUp, state, kDirectLineDragUndo, nullptr)) RecalcObjectLinks(state, 1, 0);
  return 0;
}

// The status cursor point follows the cursor, and the measurement follows it where it is shown.
void FollowReadouts(tagDocEditState& state) {
  if (state.m_bCursorShown) SetCursorPoint(state);
  if (state.m_bMeasureShown) UpdateMeasureValues(state);
}

bool ToolInputRuns(const tagDocEditState& state) {
  return state.m_nInputCount == 1 || (state.m_nInputCount == 0 && state.m_nSubStep > 0);
}

INT MoveSelectTool(tagDocEditState& state) {
  const INT step = state.m_nToolStep;
  const bool dragging = state.m_nDragState != 0;
  if (state.m_nSelectSubMode == 0 && dragging && step != -10 && step >= -18 && step <= -5) {
    const INT code = GetEdgeScrollDirection(state);
    if (code >= 0) {
      ScrollViewByEdgeCode(state, code);
      RepaintWholeDesign(state);
    }
  }
  if (state.m_pSelectTool != nullptr) state.m_pSelectTool->OnToolMouseMove(state);
  const INT mode = state.m_nSelectSubMode;
  if (state.m_nDragState != 0 && mode != 2 && mode != 19) return GetEdgeScrollDirection(state);
  return -1;
}

INT MoveWithoutObject(tagDocEditState& state) {
  if (state.m_bCursorShown && state.m_nSelectSubMode != 10) SetCursorPoint(state);
  if (state.m_nSelectSubMode == 3) {
    const HCURSOR wanted = ListIsCursorOverStitch(state) ? plat::CursorService::Standard(IDC_SIZEALL) : g_hViewCursor;
    if (GetCursor() != wanted) {
      SetCursor(wanted);
      RepaintWholeDesign(state);
    }
  }
  return -1;
}

void CommonKeyEnd(tagDocEditState& state) {
  UpdateCommandStates(state);
  RefreshCurrentObject(state);
  if (CDrawBRect* frame = state.m_pFrameRect) {
    frame->SetMoveBox(frame->GetBounds());
    RefitFrameToSelection(state);
  }
}

INT KeyToObject(tagDocEditState& state, INT mode) {
  if (CDrawObject* object = state.m_pCurObject) {
    object->OnToolKeyDown(state);
    if (state.m_pCurObject == nullptr && state.m_pCanvas != nullptr) state.m_pCanvas->m_bDrawEnabled = 1;
  }
  const INT key = state.m_nKeyCode;
  if (key == kKeyBack) {
    if (state.m_nInputCount > 0 && state.m_pCurObject != nullptr) {
      AnchorAtLastInputPoint(state, *state.m_pCurObject);
    } else {
      state.m_bMeasureShown = 0;
      state.m_bCursorShown = 1;
      SetCursorPoint(state);
    }
    NotifyToolStateForMode(mode, state);
  } else if (IsFinishKey(key)) {
    EndReadouts(state);
  } else if (key == kKeyEsc) {
    state.m_nInputTool = kSelect;
    RefreshViewTool(state);
    EndReadouts(state);
    CommonKeyEnd(state);
  }
  return 0;
}

INT KeyWithoutObject(tagDocEditState& state, INT mode) {
  const INT key = state.m_nKeyCode;
  if (IsFinishKey(key)) {
    if (state.m_nSelectSubMode == 3 && !CheckStitchEditFinished(state)) return 0;
    if (state.m_nSelectSubMode == 9) return 0;
    if (state.m_bFramePending) {
      state.m_bFramePending = 0;
      FinishToolAndRefresh(state, 0);
      return 0;
    }
    if (mode == kPolyline || mode == kEllipse || mode == kRectangle) return 0;
    RecalcObjectLinks(state, 1, 0);
    FinishToolAndRefresh(state, 0);
    return 0;
  }
  if (key == kKeyEsc) {
    state.m_nInputCount = 0;
    state.m_nInputTool = kSelect;
    RefreshViewTool(state);
    SendInputCapture(state, 0);
    CommonKeyEnd(state);
    return 0;
  }
  if (key == kKeyLeft || key == kKeyUp || key == kKeyRight || key == kKeyDown) {
    INT small = 1;
    INT large = 10;
    GetStitchCursorSteps(state, small, large);
    if (key == kKeyLeft) StepStitchCursorBack(state, small);
    if (key == kKeyUp) StepStitchCursorBack(state, large);
    if (key == kKeyRight) StepStitchCursorForward(state, small);
    if (key == kKeyDown) StepStitchCursorForward(state, large);
  }
  return 0;
}

}  // namespace

INT ClickPolylineOrAdjustLine(tagDocEditState& state, BYTE adjustLine) {
  return PolylineOrAdjustClick(state, adjustLine, false);
}

INT SecondClickPolylineOrAdjustLine(tagDocEditState& state, BYTE adjustLine) {
  return PolylineOrAdjustClick(state, adjustLine, true);
}

INT ClickAdjustLinePath(tagDocEditState& state) {
  CDrawObject* object = state.m_pCurObject;
  if (state.m_nInputCount == 0) {
    object = StartNewObject(state, kAdjustPath);
    if (object == nullptr) return 0;
    state.m_nInputCount = 1;
    InitAdjustLineFromCurrentParams(*object, state);
    state.m_bCursorShown = 1;
  }
  if (object == nullptr) return 0;
  if (object->GetNodeCount() < 4) SnapCursorPoint(state, 0, 0);
  object->OnToolLButtonDown(state);
  AfterObjectClick(state, kAdjustPath);
  return 0;
}

INT OnToolButtonDown(tagDocEditState& state) {
  if (IsCtrlHeld()) ConstrainInputAngle(state);
  const INT mode = state.m_nInputTool;
  switch (mode) {
    case kGuideLines:
      if (state.m_pCanvasGuide != nullptr) PlaceGuideLine(state, *state.m_pCanvasGuide);
      return 0;
    case kPointPick: return ClickPointPick(state);
    case kTwoPointPick: return ClickTwoPointPick(state);
    case kDirectLine: return ClickDirectLine(state);
    case kRuler: return ClickRuler(state);
    case kLasso: return ClickLasso(state);
    case kSelect: return ClickSelect(state);
    case kPolyline: return ClickPolylineOrAdjustLine(state, 0);
    case kAutoSingle: return ClickPolylineOrAdjustLine(state, 1);
    case kAdjustPath: return ClickAdjustLinePath(state);
    case kText: return ClickText(state);
    case kEllipse:
    case kRectangle:
    case kPicture:
    case kManual:
    case kBranch:
    case kOppositeEdge:
    case kDoubleEdge:
    case kCentreLine:
    case kCompoundFill:
    case kStar:
    case kInlay: return ClickDrawingTool(state, mode, false);
    default: return 0;  // tools without a click of their own
  }
}

INT OnToolSecondButtonDown(tagDocEditState& state) {
  if (IsCtrlHeld()) ConstrainInputAngle(state);
  const INT mode = state.m_nInputTool;
  if (mode == kPolyline || mode == kAutoSingle) return SecondClickPolylineOrAdjustLine(state, mode == kAutoSingle);
  if (mode == kAdjustPath) return ClickAdjustLinePath(state);
  if (IsSecondaryDrawingMode(mode)) return ClickDrawingTool(state, mode, true);
  if (mode == kSelect && (state.m_nSelectSubMode == 3 || state.m_nSelectSubMode == 10)) {
    if (state.m_pSelectTool != nullptr) state.m_pSelectTool->OnToolRButtonDown(state);
    return 0;
  }
  if (RoutesSecondaryToPrimary(mode)) return OnToolButtonDown(state);
  return 0;
}

INT OnToolButtonUp(tagDocEditState& state) {
  switch (state.m_nInputTool) {
    case kDirectLine: return ReleaseDirectLine(state);
    case kRuler:
      if (state.m_pRuler != nullptr) state.m_pRuler->OnToolLButtonUp(state);
      return 0;
    case kLasso:
      if (state.m_pLasso != nullptr) state.m_pLasso->OnToolLButtonUp(state);
      return 0;
    case kSelect:
      state.m_bToolBusy = 1;
      if (state.m_pSelectTool != nullptr) state.m_pSelectTool->OnToolLButtonUp(state);
      state.m_bToolBusy = 0;
      UpdateSelectionStatus(state);
      return 0;
    default: break;
  }
  if (CDrawObject* object = state.m_pCurObject) {
    object->OnToolLButtonUp(state);
    return 0;
  }
  const INT mode = state.m_nInputTool;
  const INT editMode = state.m_nSelectSubMode;
  const INT step = state.m_nToolStep;
  if (mode != kPolyline && mode != kEllipse && mode != kRectangle && (editMode == 0 || editMode == 2) &&
      step != -10 && step != -4) {
    RecalcObjectLinks(state, 1, 0);
    PostEditRefresh(state);
  }
  return 0;
}

INT OnToolSecondButtonUp(tagDocEditState& state) {
  if (RoutesSecondaryReleaseToPrimary(state.m_nInputTool)) return OnToolButtonUp(state);
  if (CDrawObject* object = state.m_pCurObject) object->OnToolRButtonUp(state);
  return 0;
}

INT OnToolMouseMove(tagDocEditState& state) {
  const INT mode = state.m_nInputTool;
  if (mode == kText || state.m_bToolBusy) return -1;
  if (IsCtrlHeld()) {
    ConstrainInputAngle(state);
    ConstrainFrameDragAngle(state);
  }
  if (mode == kDirectLine && state.m_pDirectLine != nullptr) {
    FollowReadouts(state);
    state.m_pDirectLine->DragStep(state);
    return ToolInputRuns(state) ? GetEdgeScrollDirection(state) : -1;
  }
  if (mode == kRuler && state.m_pRuler != nullptr) {
    SnapCursorPoint(state, 1, 0);
    FollowReadouts(state);
    return ToolInputRuns(state) ? GetEdgeScrollDirection(state) : -1;
  }
  if (mode == kLasso && state.m_pLasso != nullptr) {
    if (state.m_nInputCount >= 0) state.m_pLasso->OnToolMouseMove(state);
    return GetEdgeScrollDirection(state);
  }
  if (mode == kSelect) return MoveSelectTool(state);
  CDrawObject* object = state.m_pCurObject;
  if (object == nullptr) return MoveWithoutObject(state);
  const INT type = object->GetObjType();
  if (IsShiftHeld() && (type == 2 || type == 3 || type == 14)) ConstrainCursorToDiagonal(state);
  const INT code = GetEdgeScrollDirection(state);
  SnapCursorPoint(state, 1, 0);
  if (LiveMoveOption && state.m_nSelectSubMode != 3) object->OnToolMouseMove(state);
  if (state.m_bMeasureShown) UpdateMeasureValues(state);
  if (state.m_bCursorShown) SetCursorPoint(state);
  return code;
}

INT OnToolKeyDown(tagDocEditState& state) {
  const INT mode = state.m_nInputTool;
  switch (mode) {
    case kGuideLines:
      if (state.m_pCanvasGuide != nullptr) GuideLineKeyDown(state, *state.m_pCanvasGuide);
      return 0;
    case kDirectLine:
      if (state.m_pDirectLine != nullptr) {
        state.m_pDirectLine->OnToolKeyDown(state);
        if (state.m_pDirectLine == nullptr) FinishToolAndRefresh(state, 0);
      }
      return 0;
    case kRuler:
      if (state.m_pRuler != nullptr) state.m_pRuler->OnToolKeyDown(state);
      return 0;
    case kLasso:
      if (state.m_pLasso != nullptr) state.m_pLasso->OnToolKeyDown(state);
      return 0;
    case kSelect:
      if (state.m_pSelectTool != nullptr) state.m_pSelectTool->OnToolKeyDown(state);
      return 0;
    default: break;
  }
  if (state.m_pCurObject != nullptr || mode == kText) return KeyToObject(state, mode);
  return KeyWithoutObject(state, mode);
}

}  // namespace kuv
