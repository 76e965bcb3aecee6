#include "kuv/geometry/curves/path_input_tool.h"

#include <span>
#include <vector>

#include "kuv/cad/round.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/points/point_markers.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/objects/column/previous_anchor.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/region.h"

namespace kuv {

namespace {

constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
constexpr double kMarkerSize = 4.0;
constexpr double kEndMarkerSize = 5.0;
constexpr COLORREF kSelectedEndColour = RGB(0, 0, 255);
constexpr COLORREF kEndColour = RGB(200, 200, 90);

bool IsPlainKind(BYTE kind) { return kind == kPointLine || kind == kPointSpline || kind == kPointSpline2; }

tagsu_dPOINT PointAt(double x, double y, BYTE kind = kPointLine, BYTE mark = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  p.mark = mark;
  return p;
}

// A preview control point as it goes into the path: its position and flag byte, kind 3.
tagsu_dPOINT AsControlPoint(const tagsu_dPOINT& preview) {
  tagsu_dPOINT p = preview;
  p.kind = kPointBezierControl;
  return p;
}

POSITION Before(const DesignPointList& list, POSITION at) {
  if (at != nullptr) list.GetPrev(at);
  return at;
}

}  // namespace

CPolyline::CPolyline() : m_Points(10) {}

void CPolyline::LeftClick(int x, int y) { Click(kLeftButton, x, y); }
void CPolyline::RightClick(int x, int y) { Click(kRightButton, x, y); }

void CPolyline::Click(int button, int x, int y) {
  m_ptCursor.x = x;
  m_ptCursor.y = y;
  m_ptLastDrawnEnd.x = x;
  m_ptLastDrawnEnd.y = y;
  if (m_nState == kDrawing) {
    AddPoint(button, x, y, m_ptCursor.mark);
  } else if (m_nState == kIdle) {
    m_ptRubberEnd.x = x;
    m_ptRubberEnd.y = y;
    AddPoint(kLeftButton, x, y, m_ptCursor.mark);
    m_nState = kFirstPointDown;
  }
}

void CPolyline::AddPoint(int button, double x, double y, BYTE mark) {
  const bool right = button == kRightButton;
  tagsu_dPOINT point = PointAt(x, y);
  bool added = true;
  if (m_Points.IsEmpty()) {
    m_Points.AddTail(point);
    m_nPhase = kAfterPlainPoint;
  } else if (m_byTool == kToolCurvePoints) {
    m_Points.AddTail(PointAt(x, y, kPointSpline, mark));
    m_nPhase = kAfterPlainPoint;
  } else if (m_bySubTool == 5) {
    m_Points.AddTail(PointAt(x, y, right ? kPointSpline2 : kPointLine, mark));
    m_nPhase = kAfterPlainPoint;
  } else if (m_bySubTool == 3 || m_nMode == kModeCurvePoints) {
    m_Points.AddTail(PointAt(x, y, right ? kPointSpline : kPointLine, mark));
    m_nPhase = kAfterPlainPoint;
  } else if (m_nMode == kModeArcs) {
    added = AddArcPoint(button, point);
  } else if (m_nMode == kModeSmoothCurve) {
    added = AddCurvePoint(button, point);
  } else {
    added = false;
  }
  if (added) {
    m_ptRubberEnd.x = x;
    m_ptRubberEnd.y = y;
  }
}

bool CPolyline::AddArcPoint(int button, tagsu_dPOINT& point) {
  const bool right = button == kRightButton;
  tagsu_dPOINT& t = m_Points.GetTail();
  if (right && t.kind == kPointLine) {
    t.kind = kPointArcStart;
    point.kind = kPointArcMiddle;
    m_nPhase = kAfterCurvePoint;
  } else if (right && t.kind == kPointArcMiddle) {
    point.kind = kPointArcStart;  // ends the arc and starts the next
    m_nPhase = kAfterPlainPoint;
  } else if (right && t.kind == kPointArcStart) {
    point.kind = kPointArcMiddle;
    m_nPhase = kAfterCurvePoint;
  } else if (!right && t.kind == kPointArcStart) {
    t.kind = kPointLine;
    m_nPhase = kAfterPlainPoint;
  } else if (!right && (t.kind == kPointLine || t.kind == kPointArcMiddle)) {
    m_nPhase = kAfterPlainPoint;
  } else {
    return false;
  }
  m_Points.AddTail(point);
  return true;
}

bool CPolyline::AddCurvePoint(int button, tagsu_dPOINT& point) {
  const bool right = button == kRightButton;
  const POSITION tPos = m_Points.GetTailPosition();
  tagsu_dPOINT& t = m_Points.GetAt(tPos);
  if (t.kind == kPointLine) {
    point.kind = right ? kPointBezier : kPointLine;
    m_nPhase = kAfterPlainPoint;
    m_Points.AddTail(point);
    return true;
  }
  const POSITION sPos = Before(m_Points, tPos);
  if (t.kind != kPointBezier || sPos == nullptr) return false;
  tagsu_dPOINT& s = m_Points.GetAt(sPos);
  if (s.kind == kPointLine) {
    // The curve starts at S: its first piece gets the preview's control points.
    s.kind = kPointBezier;
    const POSITION c1 = m_Points.InsertAfter(sPos, AsControlPoint(m_ptPreview[0]));
    m_Points.InsertAfter(c1, AsControlPoint(m_ptPreview[1]));
  } else if (s.kind == kPointBezierControl) {
    const POSITION c1 = Before(m_Points, sPos);
    if (c1 == nullptr || m_Points.GetAt(c1).kind != kPointBezierControl) return false;
    m_Points.SetAt(c1, AsControlPoint(m_ptPreview[0]));
    m_Points.SetAt(sPos, AsControlPoint(m_ptPreview[1]));
  } else {
    return false;
  }
  t.kind = kPointBezierInRun;
  const POSITION c3 = m_Points.InsertAfter(tPos, AsControlPoint(m_ptPreview[2]));
  m_Points.InsertAfter(c3, AsControlPoint(m_ptPreview[3]));
  point.kind = right ? kPointBezier : kPointLine;
  m_nPhase = right ? kAfterCurvePoint : kAfterPlainPoint;
  m_Points.AddTail(point);
  return true;
}

void CPolyline::MouseMove(int x, int y) {
  m_ptCursor.x = x;
  m_ptCursor.y = y;
  m_ptLastDrawnEnd.x = x;
  m_ptLastDrawnEnd.y = y;
  if (m_nMode == kModeArcs) {
    m_ptRubberEnd = m_ptCursor;
    DrawPreview();
    return;
  }
  if (m_nMode != kModeSmoothCurve && m_nMode != kModeCurvePoints && m_nMode != kModeSmoothCurve5) return;
  if (m_byTool == kToolPreviewControls ||
      (m_byTool != kToolCurvePoints && m_bySubTool != 3 && m_bySubTool != 5)) {
    UpdatePreviewControls();
    DrawPreview();
  } else {
    DrawCurvePointPreview();
  }
}

void CPolyline::UpdatePreviewControls() {
  if (m_Points.IsEmpty()) return;
  const POSITION tPos = m_Points.GetTailPosition();
  const tagsu_dPOINT& t = m_Points.GetAt(tPos);
  if (t.kind == kPointBezier && m_Points.GetCount() >= 2) {
    const BYTE before = m_Points.GetAt(Before(m_Points, tPos)).kind;
    if (before == kPointBezierControl) {
      if (m_nPhase == kAfterCurvePoint) m_nPhase = kCurvePreview;
    } else if (before == kPointLine) {
      if (m_nPhase == kAfterPlainPoint) m_nPhase = kCurvePreview;
    } else {
      return;
    }
    ComputePreviewControls(tPos, m_ptCursor);
    m_ptRubberEnd = m_ptCursor;
  } else if (IsPlainKind(t.kind) || m_Points.GetCount() == 1) {
    m_ptRubberEnd = m_bEndMarker ? m_ptLastDrawnEnd : m_ptCursor;
  }
}

void CPolyline::ComputePreviewControls(POSITION last, const tagsu_dPOINT& to) {
  POSITION anchor = Before(m_Points, last);
  if (anchor == nullptr) return;
  tagsu_dPOINT hint;
  const tagsu_dPOINT* hintPoint = nullptr;
  if (m_Points.GetAt(anchor).kind == kPointBezierControl) {
    anchor = Before(m_Points, Before(m_Points, anchor));
    if (anchor == nullptr) return;
    if (FindFirstMarkedPoint(m_Points, anchor, hint) != nullptr) hintPoint = &hint;
  }
  ComputeCurveHandles(m_Points.GetAt(anchor), m_Points.GetAt(last), to, std::span<tagsu_dPOINT, 4>(m_ptPreview),
                      hintPoint);
}

void CPolyline::UndoLastPoint() {
  if (m_nState != kDrawing) {
    m_nState = kIdle;
    return;
  }
  if (m_Points.IsEmpty()) return;
  if (m_nMode == kModeSmoothCurve || m_nMode == kModeCurvePoints || m_nMode == kModeSmoothCurve5) {
    UndoSmoothCurve();
  } else if (m_nMode == kModeArcs) {
    UndoArc();
  } else {
    m_Points.RemoveTail();
  }
  if (m_bEndMarker && !m_Points.IsEmpty()) {
    m_ptCursor = m_Points.GetTail();
    m_ptLastDrawnEnd = m_ptCursor;
  }
}

void CPolyline::UndoSmoothCurve() {
  auto removeControlAtTail = [this](tagsu_dPOINT* into) {
    if (m_Points.IsEmpty() || m_Points.GetTail().kind != kPointBezierControl) return;
    const tagsu_dPOINT control = m_Points.RemoveTail();
    if (into != nullptr) *into = control;
  };
  switch (m_nPhase) {
    case kAfterPlainPoint:
      m_Points.RemoveTail();
      if (!m_Points.IsEmpty() && m_Points.GetTail().kind == kPointBezierControl) {
        // T ended a Bezier piece: the piece goes back to a pending curve.
        m_nPhase = kCurvePreview;
        removeControlAtTail(nullptr);
        removeControlAtTail(nullptr);
        ReopenCurveAtTail();
      }
      break;
    case kAfterCurvePoint: {
      m_Points.RemoveTail();
      removeControlAtTail(&m_ptPreview[3]);
      removeControlAtTail(&m_ptPreview[2]);
      if (m_Points.IsEmpty()) break;
      const POSITION sPos = m_Points.GetTailPosition();
      tagsu_dPOINT& s = m_Points.GetAt(sPos);
      if (s.kind == kPointBezierInRun) s.kind = kPointBezier;
      const POSITION c2 = Before(m_Points, sPos);
      const POSITION c1 = Before(m_Points, c2);
      if (c1 != nullptr && m_Points.GetAt(c1).kind == kPointBezierControl &&
          m_Points.GetAt(c2).kind == kPointBezierControl) {
        m_ptPreview[0] = m_Points.GetAt(c1);
        m_ptPreview[1] = m_Points.GetAt(c2);
      }
      m_nPhase = kCurvePreview;
      break;
    }
    default:
      m_Points.RemoveTail();
      removeControlAtTail(nullptr);
      removeControlAtTail(nullptr);
      ReopenCurveAtTail();
      break;
  }
}

void CPolyline::ReopenCurveAtTail() {
  if (m_Points.IsEmpty()) return;
  const POSITION lPos = m_Points.GetTailPosition();
  tagsu_dPOINT& last = m_Points.GetAt(lPos);
  if (last.kind == kPointBezier) {
    last.kind = kPointLine;
    m_nPhase = kAfterPlainPoint;
    return;
  }
  if (last.kind != kPointBezierInRun) {
    m_nPhase = kAfterPlainPoint;  // nothing is pending after a plain point
    return;
  }
  last.kind = kPointBezier;
  m_nPhase = kCurvePreview;
  const POSITION c2 = Before(m_Points, lPos);
  const POSITION c1 = Before(m_Points, c2);
  const POSITION anchor = Before(m_Points, c1);
  if (anchor == nullptr || m_Points.GetAt(c1).kind != kPointBezierControl ||
      m_Points.GetAt(c2).kind != kPointBezierControl) {
    return;
  }
  tagsu_dPOINT& r = m_Points.GetAt(anchor);
  if (r.kind == kPointBezier) {
    // R started the curve: the curve now starts at the last point again.
    r.kind = kPointLine;
    m_Points.RemoveAt(c1);
    m_Points.RemoveAt(c2);
  }
  ComputePreviewControls(lPos, m_ptRubberEnd);
}

void CPolyline::UndoArc() {
  m_Points.RemoveTail();
  if (m_nPhase == kAfterPlainPoint) {
    if (!m_Points.IsEmpty() && m_Points.GetTail().kind == kPointArcMiddle) m_nPhase = kAfterCurvePoint;
  } else {
    m_nPhase = kAfterPlainPoint;  // the arc start before the removed middle point stays an arc start
  }
}

// ---- Drawing -------------------------------------------------------------------------------------------------

POINT CPolyline::Pixel(const tagsu_dPOINT& p) const {
  return POINT{RoundToInt(p.x) - m_nOffsetX, RoundToInt(p.y) - m_nOffsetY};
}

void CPolyline::DrawPreview() {
  if (m_pDC == nullptr || m_Points.IsEmpty()) return;
  DrawPath();
  DrawPhasePreview();
  DrawMarkers();
  if (m_bEndMarker) DrawEndMarker();
}

void CPolyline::DrawCurvePointPreview() {
  if (m_pDC == nullptr || m_Points.IsEmpty()) return;
  DrawPath();
  POINT corners[4];
  if (m_Points.GetCount() == 1) {
    m_pDC->MoveTo(Pixel(m_Points.GetHead()));
    m_pDC->LineTo(Pixel(m_ptCursor));
  }
  for (const tagsu_dPOINT& p : m_Points) {
    SquareMarkerPointsInt(corners, Pixel(p), kMarkerSize, MarkerRounding::kFloor);
    DrawSquare(corners);
  }
}

void CPolyline::DrawPath() {
  const std::vector<tagsu_dPOINT> points(m_Points.begin(), m_Points.end());
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    const BYTE kind = points[i].kind;
    if (IsPlainKind(kind) && i + 1 < n) {
      m_pDC->MoveTo(Pixel(points[i]));
      m_pDC->LineTo(Pixel(points[i + 1]));
    } else if ((kind == kPointBezier || kind == kPointBezierInRun) && i + 3 < n) {
      DrawBezier(points[i], points[i + 1], points[i + 2], points[i + 3]);
    } else if (kind == kPointArcStart && i + 2 < n) {
      DrawArcThroughPoints(*m_pDC, Pixel(points[i]), Pixel(points[i + 1]), Pixel(points[i + 2]));
    }
  }
}

void CPolyline::DrawPhasePreview() {
  const POSITION tPos = m_Points.GetTailPosition();
  const tagsu_dPOINT& t = m_Points.GetAt(tPos);
  const POSITION before = Before(m_Points, tPos);
  switch (m_nPhase) {
    case kAfterPlainPoint:
      m_pDC->MoveTo(Pixel(t));
      m_pDC->LineTo(Pixel(m_ptRubberEnd));
      break;
    case kAfterCurvePoint:
      if (t.kind == kPointArcMiddle && before != nullptr) {
        DrawArcThroughPoints(*m_pDC, Pixel(m_Points.GetAt(before)), Pixel(t), Pixel(m_ptRubberEnd));
        break;
      }
      // After a curve point: its finished piece again, and the way on to the rubber-band end.
      if (before != nullptr && m_Points.GetAt(before).kind == kPointBezierControl) {
        const POSITION c1 = Before(m_Points, before);
        const POSITION anchor = Before(m_Points, c1);
        if (anchor != nullptr) DrawBezier(m_Points.GetAt(anchor), m_Points.GetAt(c1), m_Points.GetAt(before), t);
      }
      m_pDC->MoveTo(Pixel(t));
      m_pDC->LineTo(Pixel(m_ptRubberEnd));
      break;
    default: {
      POSITION anchor = before;
      if (anchor != nullptr && m_Points.GetAt(anchor).kind == kPointBezierControl) {
        anchor = Before(m_Points, Before(m_Points, anchor));
      }
      if (anchor != nullptr) DrawBezier(m_Points.GetAt(anchor), m_ptPreview[0], m_ptPreview[1], t);
      DrawBezier(t, m_ptPreview[2], m_ptPreview[3], m_ptRubberEnd);
      break;
    }
  }
}

void CPolyline::DrawMarkers() {
  POINT corners[4];
  for (tagsu_dPOINT& p : m_Points) {
    // A point gets its marker from its second drawing on.
    if (p.mark == 0) {
      p.mark = 1;
      continue;
    }
    SquareMarkerPointsInt(corners, Pixel(p), kMarkerSize, MarkerRounding::kFloor);
    DrawSquare(corners);
  }
}

void CPolyline::DrawEndMarker() {
  POINT corners[4];
  SquareMarkerPointsInt(corners, Pixel(m_ptRubberEnd), kEndMarkerSize, MarkerRounding::kFloor);
  POINT shifted[4];
  for (int i = 0; i < 4; ++i) shifted[i] = POINT{corners[i].x + 1, corners[i].y + 1};
  CRgn region;
  region.CreatePolygonRgn(shifted, 4, WINDING);
  CBrush brush(m_ptRubberEnd.mark ? kSelectedEndColour : kEndColour);
  m_pDC->FillRgn(&region, &brush);
  DrawSquare(corners);
  m_ptLastDrawnEnd = m_ptRubberEnd;
}

void CPolyline::DrawBezier(const tagsu_dPOINT& a, const tagsu_dPOINT& c1, const tagsu_dPOINT& c2,
                           const tagsu_dPOINT& b) {
  const POINT curve[3] = {Pixel(c1), Pixel(c2), Pixel(b)};
  m_pDC->MoveTo(Pixel(a));
  m_pDC->PolyBezierTo(curve, 3);
}

void CPolyline::DrawSquare(const POINT corners[4]) {
  m_pDC->MoveTo(corners[0]);
  for (int i = 1; i <= 4; ++i) m_pDC->LineTo(corners[i % 4]);
}

}  // namespace kuv
