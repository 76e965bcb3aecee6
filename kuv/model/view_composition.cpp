#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "kuv/geometry/curves/control_path_drawing.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/chain_drawing.h"
#include "kuv/model/content.h"
#include "kuv/model/design_repaint.h"
#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/frame_placement_overlay.h"
#include "kuv/model/globals.h"
#include "kuv/model/store.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/model/tools/guide_lines.h"
#include "kuv/model/tools/ruler_rect.h"
#include "kuv/model/view_frame.h"
#include "platform/gfx/dc.h"
#include "platform/ui/wnd.h"

namespace kuv {

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr INT kSelectionTool = -1;
constexpr INT kRulerTool = -4;
constexpr INT kNoCrosshairTool = -8;

std::vector<std::pair<const tagDocEditState*, tagViewFrame*>>& Attachments() {
  static std::vector<std::pair<const tagDocEditState*, tagViewFrame*>> attachments;
  return attachments;
}

std::unordered_map<INT, std::pair<InputFeedbackFn, InputFeedbackFn>>& FeedbackTable() {
  static std::unordered_map<INT, std::pair<InputFeedbackFn, InputFeedbackFn>> table;
  return table;
}

INT RoundAway(double v) { return INT(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)); }

void RunIncrementalRedraw(CDesignContent& canvas, tagDocEditState& state) {
  if (g_pfnIncrementalRedraw != nullptr) g_pfnIncrementalRedraw(canvas, state);
}

void CopySurface(CDC& to, INT x, INT y, CDC& from, const tagMemSurface& size) {
  to.BitBlt(x, y, size.Width, size.Height, &from, 0, 0, SRCCOPY);
}

// Copies a mark picture centred on a pixel point: into the canvas target less its offsets while there is one,
// else into the output DC.
void PlaceMarkPicture(tagDocEditState& state, tagMemSurface& picture, POINT centre) {
  CDC* target = state.m_pBackBuffer != nullptr ? state.m_pBackBuffer : state.m_pCurDC;
  if (target == nullptr || picture.Width <= 0 || picture.Height <= 0) return;
  INT x = centre.x - picture.Width / 2;
  INT y = centre.y - picture.Height / 2;
  if (state.m_pBackBuffer != nullptr) {
    x -= state.m_nScrollPosX;
    y -= state.m_nScrollPosY;
  }
  target->TransparentBlt(x, y, picture.Width, picture.Height, &picture.Dc, 0, 0, picture.Width, picture.Height,
                         state.m_clrBackground);
}

// The pen and raster mode of the crosshair for one scope.
class CrosshairPen {
 public:
  CrosshairPen(CDC& dc, const tagViewFrame& frame) : m_dc(dc) {
    if (g_bSolidCrosshair != 0) {
      m_solid.CreatePen(PS_SOLID, 1, frame.clrCrosshair);
      m_previousPen = dc.SelectObject(&m_solid);
      m_previousRop = dc.SetROP2(R2_COPYPEN);
    } else {
      if (frame.pCrosshairPen != nullptr) m_previousPen = dc.SelectObject(frame.pCrosshairPen);
      m_previousRop = dc.SetROP2(R2_NOT);
    }
  }
  ~CrosshairPen() {
    if (m_previousPen != nullptr) m_dc.SelectObject(m_previousPen);
    m_dc.SetROP2(m_previousRop);
  }
  CrosshairPen(const CrosshairPen&) = delete;
  CrosshairPen& operator=(const CrosshairPen&) = delete;

 private:
  CDC& m_dc;
  CPen m_solid;
  CPen* m_previousPen = nullptr;
  int m_previousRop = 0;
};

bool CrosshairSuppressed(const tagDocEditState& state) {
  const INT mode = state.m_nSelectSubMode;
  return (mode >= 4 && mode <= 8) || mode == 19;
}

// The crosshair through the cursor, which it stores, or with `atStored` through the stored point.
void DrawCrosshair(tagViewFrame& frame, BYTE atStored, tagDocEditState& state) {
  if (state.m_pCurDC == nullptr || CrosshairSuppressed(state)) return;
  if (atStored == 0) {
    POINT pixel{};
    DesignToScreenPoint(pixel, state.m_ptCursor, state);
    frame.ptCrosshair = state.m_ptCursor;
    frame.ptCrosshair.x = pixel.x;
    frame.ptCrosshair.y = pixel.y;
  }
  const INT x = INT(frame.ptCrosshair.x);
  const INT y = INT(frame.ptCrosshair.y);
  const INT span = INT(std::ceil(state.m_dZoom * 70000));
  CrosshairPen pen(*state.m_pCurDC, frame);
  ViewDrawLine(state, 0, y, span, y);
  ViewDrawLine(state, x, 0, x, span);
}

// Draws a tool shape once with its drawing bytes set; the first is cleared after.
void DrawToolShape(tagDocEditState& state, CDrawObject& object) {
  object.DrawFlag = true;
  object.DrawGate = true;
  object.Draw(state);
  object.DrawFlag = false;
}

// The selection tool's overlays: the first that applies, then the marks that go with any of them.
void DrawSelectionToolOverlays(tagDocEditState& state, const tagViewFrame& frame) {
  const tagToolOverlays& tools = frame.Tools;
  if (frame.nPendingCode == kRedrawWithKnifeObject && tools.bKnife != 0 && frame.pKnifeObject != nullptr) {
    frame.pKnifeObject->Draw(state);
  }
  if (frame.nSubTool == 14) {
    if (frame.bSubToolStep == 2) DrawAnchorLineOverlay(state, tools);
  } else if (frame.nSubTool == 37) {
    if (!tools.SegmentPicks.IsEmpty()) DrawSegmentPickOverlay(state, tools);
  } else if (frame.bChainTool != 0) {
    if (!tools.ChainPoints.IsEmpty()) DrawPointChainOverlay(state, tools);
  } else if (frame.bEditRecord != 0) {
    DrawEditRecordOverlay(state, tools);
  } else if (tools.bKnife != 0) {
    if (!tools.KnifeLine.IsEmpty()) DrawKnifeOverlay(state, tools);
  } else if (frame.bAnchorStep == 2) {
    DrawAnchorLineOverlay(state, tools);
  } else if (frame.bEnteredStep == 2 || g_bShowEnteredPoints == 0) {
    if (state.m_pCurDC != nullptr && state.m_pCurDC->GetSafeHdc() != nullptr) DrawEnteredPointsOverlay(state, tools);
  }
  const tagPointPairMarks& firstPair = tools.PointPairs[0];
  if (firstPair.bState == 1 || firstPair.bState == 2) DrawPointPairMarks(state, firstPair);
  if (g_pBoringAdjustDialog != nullptr) DrawBoringAdjustOverlay(state);
  if (frame.bSingleMarkState == 2) DrawSingleMarkOverlay(state, tools);
}

void DrawCurrentObject(tagDocEditState& state, const tagViewFrame& frame) {
  CDrawObject* object = state.m_pCurObject;
  CDC* dc = state.m_pCurDC;
  if (object == nullptr || dc == nullptr || state.m_nSelectSubMode == 3) return;
  const int previousRop = dc->SetROP2(R2_COPYPEN);
  CPen* pen = frame.bUsePenObject != 0 ? frame.pCurObjectPenObject : frame.pCurObjectPen;
  CPen* previousPen = pen != nullptr ? dc->SelectObject(pen) : nullptr;
  switch (object->Kind) {
    case 1:
    case 2:
    case 3:
    case 16:
      object->DrawNodeEditMarks(state, 1);
      break;
    default:
      object->Draw(state);
      object->DrawNodeEditMarks(state, 1);
      if (object->Kind == 7 && frame.nEntryState == 1 && frame.bHasEnteredPoint != 0 && frame.bShowReadouts != 0) {
        DrawOppositeEdgeReadouts(state, state.m_ptCursor, frame.ptLastEntered);
      }
      break;
  }
  if (previousPen != nullptr) dc->SelectObject(previousPen);
  dc->SetROP2(previousRop);
}

void DrawFrameAndToolObjects(tagDocEditState& state, const tagViewFrame& frame) {
  const bool copyStep = frame.nAuxMode == 2 && state.m_nSelectSubMode >= 4 && state.m_nSelectSubMode <= 8;
  if (state.m_pFrameRect != nullptr && !copyStep) DrawToolShape(state, *state.m_pFrameRect);
  CDrawObject* candidates[] = {frame.pToolObjects[0], frame.pToolObjects[1], state.m_pRuler.get(),
                               frame.pToolObjects[2]};
  for (CDrawObject* object : candidates) {
    if (object == nullptr) continue;
    DrawToolShape(state, *object);
    break;
  }
}

void DrawReferenceCurves(tagDocEditState& state, const tagViewFrame& frame) {
  if (frame.bShowReference == 0) return;
  if (!frame.ReferenceCurve.IsEmpty()) DrawOutlineInView(frame.ReferenceCurve, state, 0, 0);
  if (frame.ReferenceLine.GetCount() > 1 && state.m_pCurDC != nullptr) {
    CPen red(PS_SOLID, 1, kRed);
    CPen* previous = state.m_pCurDC->SelectObject(&red);
    DrawOutlineInView(frame.ReferenceLine, state, 0, 0);
    state.m_pCurDC->SelectObject(previous);
  }
}

void DrawEditMarksOfSelected(tagDocEditState& state, CDesignContent& canvas) {
  for (CDrawObjectNew* node = canvas.m_pHead; node != nullptr; node = node->pNext) {
    if (node->pObject != nullptr && node->pObject->Selected) node->pObject->DrawNodeEditMarks(state, 1);
  }
}

bool PointInputRubberBand(const tagDocEditState& state, const tagViewFrame& frame) {
  const INT tool = state.m_nInputTool;
  return (tool == 8 && frame.nSubTool == 12) || (tool == 13 && frame.nSubTool == 16) ||
         (tool == 11 && frame.nSubTool == 15);
}

// Steps 5 to 28 of a full composition: every overlay over a copy of the design buffer, one copy to the window.
void ComposeFull(tagDocEditState& state, CDesignContent& canvas, tagViewFrame& frame) {
  canvas.m_bComposing = 1;
  INT sx = state.m_nRecordedScrollX;
  INT sy = state.m_nRecordedScrollY;
  if (state.m_pView != nullptr) {
    sx = state.m_pView->GetScrollPos(SB_HORZ);
    sy = state.m_pView->GetScrollPos(SB_VERT);
  }
  CDC& compose = frame.pComposeDc != nullptr ? *frame.pComposeDc
                                              : canvas.m_aSurfaces[CDesignContent::kComposeSurface].Dc;
  tagMemSurface& lastFrame = canvas.m_aSurfaces[CDesignContent::kLastFrameSurface];
  const tagMemSurface& design = canvas.m_aSurfaces[CDesignContent::kDesignSurface];
  CDC* output = state.m_pCurDC;
  state.m_pBackBuffer = &compose;
  state.m_nScrollPosX = sx;
  state.m_nScrollPosY = sy;
  state.m_nObjectScrollX = sx;
  state.m_nObjectScrollY = sy;
  state.m_pCurDC = &compose;
  frame.pRealisticDC = nullptr;

  CopySurface(compose, 0, 0, *canvas.DesignBufferDc(), design);
  if (state.m_pCanvasGuide != nullptr) DrawGuideLines(state, *state.m_pCanvasGuide);
  DrawReferenceCurves(state, frame);
  UpdateVisibleWindow(state);
  if (PointInputRubberBand(state, frame) && frame.bInputPoints != 0) DrawInputRubberBand(state, frame);
  if (state.m_nInputTool == kSelectionTool) DrawSelectionToolOverlays(state, frame);

  if (!state.m_aPassPens.empty()) ReleasePassGdiArrays(state);
  if (frame.nPendingCode == kRedrawEditMarks) {
    frame.nPendingCode = kRedrawNone;
    DrawEditMarksOfSelected(state, canvas);
  }
  DrawCurrentObject(state, frame);

  if (state.m_nInputTool == kRulerTool && state.m_pRuler != nullptr) state.m_pRuler->Draw(state);
  if (state.m_nInputTool == kSelectionTool && frame.pImageContours != nullptr &&
      !frame.pImageContours->Contours.empty() && frame.pImageContours->nWidth != 0 &&
      frame.pImageContours->nHeight != 0) {
    DrawImageContourPreview(state, *frame.pImageContours);
  }
  if (frame.bTemporaryObjects != 0 && !state.m_TempObjects.IsEmpty()) DrawTemporaryObjects(state);
  if (frame.bNoOverlayLayer == 0) {
    tagMemSurface& overlay = canvas.m_aSurfaces[CDesignContent::kOverlaySurface];
    compose.TransparentBlt(0, 0, design.Width, design.Height, &overlay.Dc, 0, 0, design.Width, design.Height,
                              state.m_clrBackground);
  }
  DrawFrameAndToolObjects(state, frame);

  if (frame.bNoInputFeedback == 0 && state.m_nSelectSubMode == 0 && state.m_pCurObject != nullptr &&
      (state.m_nInputTool == 7 || state.m_nInputTool == 8) && frame.bInputFeedbackA != 0 &&
      frame.bInputFeedbackB != 0) {
    if (InputFeedbackFn feedback = FindInputFeedback(state.m_pCurObject->Kind, false)) {
      feedback(state, *state.m_pCurObject);
    }
  }
  DrawInsertPointMark(state, canvas.m_ptCurStitch, 0);
  DrawOriginMark(state, canvas);
  if (state.m_FramePlacement.bFlag1 != 0) DrawFramePlacement(&state);

  const bool solid = g_bSolidCrosshair != 0;
  if (solid) CopySurface(lastFrame.Dc, 0, 0, compose, design);
  if (state.m_bCrossHairCursor != 0 && frame.bCrosshairShown != 0 && state.m_nInputTool != kNoCrosshairTool) {
    DrawCrosshair(frame, 0, state);
  }

  state.m_pCurDC = output;
  state.m_pBackBuffer = nullptr;
  state.m_nScrollPosX = 0;
  state.m_nScrollPosY = 0;
  CopySurface(*output, sx, sy, compose, design);
  frame.ptLastBlit = POINT{sx, sy};
  if (!solid) CopySurface(lastFrame.Dc, 0, 0, compose, design);
  state.m_rcUpdate = RECT{};
  canvas.m_bComposing = 0;
}

}  // namespace

void RegisterInputFeedback(INT kind, InputFeedbackFn ordinary, InputFeedbackFn special) {
  FeedbackTable()[kind] = {ordinary, special};
}

InputFeedbackFn FindInputFeedback(INT kind, bool special) {
  const auto& table = FeedbackTable();
  const auto found = table.find(kind);
  if (found == table.end()) return nullptr;
  return special ? found->second.second : found->second.first;
}

tagViewFrame* ViewFrameOf(const tagDocEditState& state) {
  for (const auto& [owner, frame] : Attachments()) {
    if (owner == &state) return frame;
  }
  return nullptr;
}

ViewFrameAttachment::ViewFrameAttachment(const tagDocEditState& state, tagViewFrame& frame)
    : m_state(state), m_previous(ViewFrameOf(state)) {
  auto& attachments = Attachments();
  std::erase_if(attachments, [&](const auto& entry) { return entry.first == &state; });
  attachments.emplace_back(&state, &frame);
}

ViewFrameAttachment::~ViewFrameAttachment() {
  auto& attachments = Attachments();
  std::erase_if(attachments, [&](const auto& entry) { return entry.first == &m_state; });
  if (m_previous != nullptr) attachments.emplace_back(&m_state, m_previous);
}

void ComposeViewFrame(tagDocEditState& state, CDesignContent& canvas) {
  if (tagViewFrame* frame = ViewFrameOf(state)) {
    ComposeViewFrame(state, canvas, *frame);
    return;
  }
  tagViewFrame plain;
  ComposeViewFrame(state, canvas, plain);
}

void ComposeViewFrame(tagDocEditState& state, CDesignContent& canvas, tagViewFrame& frame) {
  if (state.m_pCurDC == nullptr) return;
  if (frame.nRubberBandMode != 0) {
    RunIncrementalRedraw(canvas, state);
    return;
  }
  const BYTE code = frame.nPendingCode;
  if (frame.bPendingRedraw != 0 && code != kRedrawNone && code != kRedrawAfterCompose &&
      code != kRedrawWithKnifeObject) {
    RunIncrementalRedraw(canvas, state);
    frame.bPendingRedraw = 0;
    return;
  }
  if (frame.nFastPathMode != 0) {
    BlitLastFrame(state, canvas, frame);
    return;
  }
  ComposeFull(state, canvas, frame);
  if (frame.bPendingRedraw != 0 && frame.nPendingCode == kRedrawAfterCompose) {
    RunIncrementalRedraw(canvas, state);
    frame.bPendingRedraw = 0;
  }
}

void BlitLastFrame(tagDocEditState& state, CDesignContent& canvas, tagViewFrame& frame) {
  if (state.m_pCurDC != nullptr) {
    const tagMemSurface& design = canvas.m_aSurfaces[CDesignContent::kDesignSurface];
    CopySurface(*state.m_pCurDC, frame.ptLastBlit.x, frame.ptLastBlit.y,
                canvas.m_aSurfaces[CDesignContent::kLastFrameSurface].Dc, design);
    if (frame.nFastPathMode == 1) DrawScreenSegment(frame.ptLinePreview[1], state, frame.ptLinePreview[0]);
  }
  frame.nFastPathMode = 0;
}

void DrawInputRubberBand(tagDocEditState& state, const tagViewFrame& frame) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  CPen red(PS_SOLID, 1, kRed);
  CPen* previous = dc->SelectObject(&black);
  dc->SelectObject(&red);
  const size_t n = frame.InputPoints.size();
  tagsu_dPOINT cursor;
  if (state.m_dZoom != 0) {
    cursor.x = frame.Tools.ptMouse.x / state.m_dZoom;
    cursor.y = frame.Tools.ptMouse.y / state.m_dZoom;
  }
  for (size_t i = 1; i <= n; ++i) {
    const tagsu_dPOINT& to = i == n ? cursor : frame.InputPoints[i];
    DrawDesignSegment(state, 0, frame.InputPoints[i - 1], to);
  }
  dc->SelectObject(previous);
}

void DrawOriginMark(tagDocEditState& state, CDesignContent& canvas) {
  const INT ox = state.m_nDesignOriginX - state.m_nReferenceOriginX;
  const INT oy = state.m_nDesignOriginY - state.m_nReferenceOriginY;
  POINT centre{};
  DesignToScreenPoint(centre, double(ox), double(oy), state);
  PlaceMarkPicture(state, canvas.m_aSurfaces[CDesignContent::kOriginMarkSurface], centre);
}

void DrawInsertPointMark(tagDocEditState& state, const tagsu_dPOINT& position, BYTE erase) {
  CDesignContent* canvas = state.m_pCanvas;
  const tagViewFrame* frame = ViewFrameOf(state);
  if (canvas == nullptr || state.m_pCurDC == nullptr || state.m_bRealisticView != 0) return;
  if (frame != nullptr && (frame->bShowInsertPoint == 0 || frame->bInsertPointVisible == 0)) return;
  tagMemSurface& picture = canvas->m_aSurfaces[CDesignContent::kStitchMarkSurface];
  if (erase != 0) {
    if (state.m_pFrameRect == nullptr || state.m_dZoom == 0) return;
    const double halfX = (std::ceil(picture.Width * 0.5) + 1) / state.m_dZoom;
    const double halfY = (std::ceil(picture.Height * 0.5) + 1) / state.m_dZoom;
    tagsu_dBOX box;
    box.min.x = position.x - halfX;
    box.min.y = position.y - halfY;
    box.max.x = position.x + halfX;
    box.max.y = position.y + halfY;
    box.centre.x = position.x;
    box.centre.y = position.y;
    state.m_pFrameRect->InvalidateBox(state, box, 0);
    return;
  }
  if (canvas->m_StitchPts.IsEmpty()) return;
  POINT centre{};
  DesignToScreenPoint(centre, position, state);
  PlaceMarkPicture(state, picture, centre);
}

void DrawCrossHairCursor(BYTE atStored, tagDocEditState& state) {
  if (tagViewFrame* frame = ViewFrameOf(state)) DrawCrosshair(*frame, atStored, state);
}

void DrawCrosshairInCanvas(tagDocEditState& state, const tagViewFrame& frame) {
  CDC* dc = state.m_pBackBuffer;
  if (dc == nullptr || CrosshairSuppressed(state)) return;
  const INT x = INT(frame.ptCrosshair.x) - state.m_nScrollPosX;
  const INT y = INT(frame.ptCrosshair.y) - state.m_nScrollPosY;
  CrosshairPen pen(*dc, frame);
  dc->MoveTo(-state.m_nScrollPosX, y);
  dc->LineTo(state.m_rcClient.right - state.m_nScrollPosX, y);
  dc->MoveTo(x, -state.m_nScrollPosY);
  dc->LineTo(x, state.m_rcClient.bottom - state.m_nScrollPosY);
}

void DrawOppositeEdgeReadouts(tagDocEditState& state, const tagsu_dPOINT& cursor, const tagsu_dPOINT& last) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  const double dx = cursor.x - last.x;
  const double dy = cursor.y - last.y;
  // Design units are 0.1 mm: hundredths of a unit, then millimetres.
  const double length = RoundAway(std::hypot(dx, dy) * 100) / 100.0 / 10;
  const double x = RoundAway(dx * 100) / 100.0 / 10;
  const double y = RoundAway(dy * 100) / 100.0 / 10;
  CString lengthText;
  CString xText;
  CString yText;
  lengthText.Format(u"L:%.2g", length);
  if (x >= 0) {
    xText.Format(u"X:%.2g", x);
  } else {
    xText.Format(u"X:-%.2g", -x);
  }
  if (y >= 0) {
    yText.Format(u"Y:%.2g", y);
  } else {
    yText.Format(u"Y:-%.2g", -y);
  }
  const INT offsetX = state.m_pBackBuffer != nullptr ? state.m_nScrollPosX : 0;
  const INT offsetY = state.m_pBackBuffer != nullptr ? state.m_nScrollPosY : 0;
  const INT cx = RoundAway(cursor.x * state.m_dZoom) - offsetX;
  const INT cy = RoundAway(cursor.y * state.m_dZoom) - offsetY;
  const int previousMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF previousColour = dc->SetTextColor(kRed);
  const INT left = cx + 35;
  INT top = cy + 10;
  dc->TextOut(left, top, lengthText);
  top += dc->GetTextExtent(lengthText).cy;
  dc->TextOut(left, top, xText);
  top += dc->GetTextExtent(xText).cy;
  dc->TextOut(left, top, yText);
  dc->SetTextColor(previousColour);
  dc->SetBkMode(previousMode);
}

}  // namespace kuv
