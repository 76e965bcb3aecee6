#include "kuv/model/drawing/screen_primitives.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kuv/cad/arc_flatten.h"
#include "kuv/geometry/points/design_boxes.h"
#include "kuv/model/editstate.h"
#include "platform/gfx/dc.h"

namespace kuv {

namespace {

constexpr double kBezierMargin = 4.0;
constexpr double kArcTolerance = 0.5;

// Truncation toward zero, held inside the int range.
LONG TruncToLong(double v) {
  if (!(v == v)) return 0;
  if (v >= double(std::numeric_limits<LONG>::max())) return std::numeric_limits<LONG>::max();
  if (v <= double(std::numeric_limits<LONG>::min())) return std::numeric_limits<LONG>::min();
  return LONG(v);
}

RECT VisibleRectWidenedBy(const tagDocEditState& state, double margin) {
  const double left = state.m_ptScrollOrigin.x * state.m_dZoom;
  const double top = state.m_ptScrollOrigin.y * state.m_dZoom;
  const double width = std::fabs(double(state.m_rcClient.right) - double(state.m_rcClient.left));
  const double height = std::fabs(double(state.m_rcClient.bottom) - double(state.m_rcClient.top));
  return RECT{TruncToLong(left - margin), TruncToLong(top - margin), TruncToLong(left + width + margin),
              TruncToLong(top + height + margin)};
}

RECT BoxOfPoints(const POINT* points, int count) {
  RECT box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (int i = 1; i < count; ++i) {
    box.left = std::min(box.left, points[i].x);
    box.top = std::min(box.top, points[i].y);
    box.right = std::max(box.right, points[i].x);
    box.bottom = std::max(box.bottom, points[i].y);
  }
  return box;
}

}  // namespace

POINT BackBufferOffset(const tagDocEditState& state) {
  if (state.m_pBackBuffer == nullptr) return POINT{0, 0};
  return POINT{state.m_nScrollPosX, state.m_nScrollPosY};
}

RECT GetVisibleRect(const tagDocEditState& state) { return VisibleRectWidenedBy(state, 0.0); }

bool IsRectVisible(const RECT& box, const RECT& visible) { return ClassifyRectOverlap(box, visible) != 0; }

void ViewDrawLine(tagDocEditState& state, int x1, int y1, int x2, int y2) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  const POINT off = BackBufferOffset(state);
  dc->MoveTo(x1 - off.x, y1 - off.y);
  dc->LineTo(x2 - off.x, y2 - off.y);
}

void ViewDrawLineCulled(tagDocEditState& state, int x1, int y1, int x2, int y2) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  const POINT off = BackBufferOffset(state);
  if (IsRectVisible(RECT{x1, y1, x2, y2}, GetVisibleRect(state))) {
    dc->MoveTo(x1 - off.x, y1 - off.y);
    dc->LineTo(x2 - off.x, y2 - off.y);
  }
  dc->MoveTo(x2 - off.x, y2 - off.y);
}

void ViewDrawBezier(const POINT points[4], tagDocEditState& state) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  const POINT off = BackBufferOffset(state);
  const RECT visible = state.m_bFixedVisibleRect ? state.m_rcFixedVisible : VisibleRectWidenedBy(state, kBezierMargin);
  if (!IsRectVisible(BoxOfPoints(points, 4), visible)) {
    dc->MoveTo(points[3].x - off.x, points[3].y - off.y);
    return;
  }
  const POINT rest[3] = {{points[1].x - off.x, points[1].y - off.y},
                         {points[2].x - off.x, points[2].y - off.y},
                         {points[3].x - off.x, points[3].y - off.y}};
  dc->MoveTo(points[0].x - off.x, points[0].y - off.y);
  dc->PolyBezierTo(rest, 3);
}

void ViewDrawArc(tagDocEditState& state, int x1, int y1, int x2, int y2, int x3, int y3) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  const POINT off = BackBufferOffset(state);
  IntPointList arc;
  ArcThrough3PointsToPolyline(arc, CPoint(x1 - off.x, y1 - off.y), CPoint(x2 - off.x, y2 - off.y),
                              CPoint(x3 - off.x, y3 - off.y), kArcTolerance);
  POSITION pos = arc.GetHeadPosition();
  if (pos == nullptr) return;
  dc->MoveTo(arc.GetNext(pos));
  while (pos != nullptr) dc->LineTo(arc.GetNext(pos));
}

}  // namespace kuv
