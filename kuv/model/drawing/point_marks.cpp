#include "kuv/model/drawing/point_marks.h"

#include <cmath>
#include <optional>

#include "kuv/model/drawing/design_primitives.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/region.h"

namespace kuv {

namespace {

constexpr COLORREF kSquareFill = RGB(200, 200, 90);
constexpr COLORREF kReshapeFill = RGB(0, 0, 255);
constexpr COLORREF kFrameColor = RGB(255, 0, 0);
constexpr INT kToolSelect = -1;
constexpr INT kSubModeReshape = 3;
constexpr INT kPickNothing = -4;
constexpr int kFrameKindRed = 5;

// The extra size of every mark: the setting plus 3 when it is on.
int MarkEnlargement() { return g_nMarkEnlargement != 0 ? g_nMarkEnlargement + 3 : 0; }

struct MarkPolygon {
  POINT at[16];
  int count = 0;
};

MarkPolygon ShapeVertices(INT shape, const tagxypoint& centre, int e, bool largeCircles) {
  MarkPolygon poly;
  switch (shape) {
    case kMarkSquare:
      SquareMarkerPoints(poly.at, centre, e + 5);
      poly.count = 4;
      break;
    case kMarkCircle:
      CircleMarkerPoints(poly.at, centre, e + (largeCircles ? 5 : 4));
      poly.count = 16;
      break;
    case kMarkTriangle:
      TriangleMarkerPoints(poly.at, centre, e + 4);
      poly.count = 3;
      break;
    case kMarkDiamond:
      DiamondMarkerPoints(poly.at, centre, e + 4);
      poly.count = 4;
      break;
    default:
      break;
  }
  return poly;
}

// Fills the polygon, shifted by (dx, dy), as a winding region; a region that cannot be made stays empty.
void FillPolygon(CDC& dc, const MarkPolygon& poly, int dx, int dy, CBrush* brush) {
  if (brush == nullptr || poly.count == 0) return;
  POINT shifted[16];
  for (int i = 0; i < poly.count; ++i) shifted[i] = POINT{poly.at[i].x + dx, poly.at[i].y + dy};
  CRgn region;
  if (!region.CreatePolygonRgn(shifted, poly.count, WINDING)) return;
  dc.FillRgn(&region, brush);
}

void OutlineInView(tagDocEditState& state, const MarkPolygon& poly) {
  for (int i = 0; i < poly.count; ++i) {
    const POINT& a = poly.at[i];
    const POINT& b = poly.at[(i + 1) % poly.count];
    ViewDrawLine(state, a.x, a.y, b.x, b.y);
  }
}

void OutlineOnDc(tagMarkDrawContext& context, const MarkPolygon& poly) {
  for (int i = 0; i < poly.count; ++i) DrawLineOnDc(poly.at[i], poly.at[(i + 1) % poly.count], context);
}

// The square's fill: with its own pen, the highlighted brush or yellow-grey when asked; without it only a node picked
// in reshape is filled, in blue. Null for no fill.
CBrush* SquareFill(const tagDocEditState& state, BYTE fill, BYTE ownPen, BYTE pointState, CBrush& solid) {
  if (ownPen) {
    if (!fill) return nullptr;
    if (pointState) return state.m_pMarkBrushHighlighted;
    solid.CreateSolidBrush(kSquareFill);
    return &solid;
  }
  const bool reshapePick = pointState == 1 && state.m_nInputTool == kToolSelect &&
                           state.m_nSelectSubMode == kSubModeReshape && state.m_nPickCode != kPickNothing;
  if (!reshapePick) return nullptr;
  solid.CreateSolidBrush(kReshapeFill);
  return &solid;
}

// The two red frames of frame kind 5, half size e + 9 and one pixel more.
void DrawRedFrames(CDC& dc, const tagxypoint& centre, const POINT& off, int e) {
  CBrush red(kFrameColor);
  const LONG cx = LONG(std::floor(centre.x + 0.5)) - off.x;
  const LONG cy = LONG(std::floor(centre.y + 0.5)) - off.y;
  for (int h = e + 9; h <= e + 10; ++h) {
    const RECT frame{cx - h, cy - h, cx + h, cy + h};
    dc.FrameRect(&frame, &red);
  }
}

}  // namespace

void DrawPointMark(INT shape, tagDocEditState& state, BYTE fill, BYTE ownPen, INT reserved, INT frameKind, double x,
                   double y, BYTE pointState) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  const int e = MarkEnlargement();
  const bool switchPen = ownPen && !state.m_bKeepPen;
  std::optional<CPen> black;
  int oldRop = 0;
  CPen* oldPen = nullptr;
  if (switchPen) {
    black.emplace(PS_SOLID, 1, RGB(0, 0, 0));
    oldRop = dc->SetROP2(R2_COPYPEN);
    oldPen = dc->SelectObject(&*black);
  }

  const tagxypoint centre{x * state.m_dZoom, y * state.m_dZoom};
  const POINT off = BackBufferOffset(state);
  const bool backBuffer = state.m_pBackBuffer != nullptr;
  const MarkPolygon poly = ShapeVertices(shape, centre, e, state.m_nLargeCircleMarks != 0);
  if (shape == kMarkSquare) {
    CBrush solid;
    // In the back buffer the fill sits one pixel right of and below the outline.
    const POINT shift = backBuffer ? POINT{1 - off.x, 1 - off.y} : POINT{0, 0};
    FillPolygon(*dc, poly, shift.x, shift.y, SquareFill(state, fill, ownPen, pointState, solid));
    OutlineInView(state, poly);
  } else if (poly.count > 0) {
    OutlineInView(state, poly);
    if (fill && ownPen) {
      FillPolygon(*dc, poly, -off.x, -off.y, pointState ? state.m_pMarkBrushHighlighted : state.m_pMarkBrush);
    }
  }
  if (frameKind == kFrameKindRed) DrawRedFrames(*dc, centre, off, e);

  if (switchPen) {
    dc->SelectObject(oldPen);
    dc->SetROP2(oldRop);
  }
}

void DrawLineOnDc(const POINT& p1, const POINT& p2, tagMarkDrawContext& context) {
  if (context.dc == nullptr) return;
  context.dc->MoveTo(p1);
  context.dc->LineTo(p2);
}

void DrawPointMarkScreen(const POINT& centre, tagMarkDrawContext& context, const tagsu_dPOINT& markState, BYTE fill,
                         INT shape) {
  if (context.dc == nullptr) return;
  const int e = MarkEnlargement();
  const bool highlighted = markState.mark != 0;
  const tagxypoint at{double(centre.x), double(centre.y)};
  CBrush* markBrush = highlighted ? context.highlightBrush : context.markBrush;
  if (shape == kMarkSquare) {
    MarkPolygon poly;
    poly.count = 4;
    if (fill) {
      SquareMarkerPoints(poly.at, at, e + 5);
      CBrush solid(highlighted ? kReshapeFill : kSquareFill);
      FillPolygon(*context.dc, poly, 0, 0, &solid);
      OutlineOnDc(context, poly);
    } else {
      SquareMarkerPoints(poly.at, at, e + 4);
      OutlineOnDc(context, poly);
      FillPolygon(*context.dc, poly, 0, 0, markBrush);
    }
    return;
  }
  const MarkPolygon poly = ShapeVertices(shape, at, e, false);
  OutlineOnDc(context, poly);
  FillPolygon(*context.dc, poly, 0, 0, markBrush);
}

void DrawBezierHandles(tagDocEditState& state, const tagsu_dPOINT points[4]) {
  const tagsu_dPOINT& start = points[0];
  const tagsu_dPOINT& end = points[3];
  const bool startSelected = start.mark == 1;
  const bool endSelected = end.mark == 1;
  if (!startSelected && !endSelected) return;
  DrawDesignBezier(points, state, 0);
  const INT startShape = start.kind == kPointBezier ? kMarkSquare : kMarkCircle;
  if (state.m_nShowControlHandles == 0) {
    if (startSelected) DrawPointMark(startShape, state, 1, 1, 0, 0, start.x, start.y, start.mark);
    return;
  }
  if (startSelected) {
    DrawDesignSegment(state, 0, start, points[1]);
    DrawPointMark(startShape, state, 1, 1, 0, 0, start.x, start.y, start.mark);
    DrawPointMark(kMarkDiamond, state, 1, 1, 0, 0, points[1].x, points[1].y, points[1].mark);
  }
  if (endSelected) {
    DrawDesignSegment(state, 0, points[2], end);
    DrawPointMark(kMarkDiamond, state, 1, 1, 0, 0, points[2].x, points[2].y, points[2].mark);
  }
}

void DrawArcHandles(tagDocEditState& state, const tagsu_dPOINT points[3]) {
  const tagsu_dPOINT& start = points[0];
  const tagsu_dPOINT& middle = points[1];
  if (start.mark == 1 || points[2].mark == 1) {
    DrawDesignArc(points, state, 0);
    if (start.mark == 1) DrawPointMark(kMarkTriangle, state, 1, 1, 0, 0, start.x, start.y, start.mark);
  } else if (middle.mark == 1) {
    DrawDesignArc(points, state, 0);
    DrawPointMark(kMarkTriangle, state, 1, 1, 0, 0, middle.x, middle.y, middle.mark);
  }
}

}  // namespace kuv
