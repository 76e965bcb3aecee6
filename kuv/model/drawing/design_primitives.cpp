#include "kuv/model/drawing/design_primitives.h"

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/point_records.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/drawing/arch_lines.h"
#include "kuv/model/drawing/screen_primitives.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_drawing.h"
#include "platform/gfx/dc.h"

namespace kuv {

namespace {

constexpr double kExtensionPixels = 10.0;

POINT ToScreen(double x, double y, const tagDocEditState& state) {
  POINT p;
  DesignToScreenPoint(p, x, y, state);
  return p;
}

// The points as an open outline of the given kinds, arched and drawn with its marks.
void DrawArched(tagDocEditState& state, const tagsu_dPOINT* points, const BYTE* kinds, int count) {
  DesignPointList piece;
  for (int i = 0; i < count; ++i) {
    tagsu_dPOINT p = points[i];
    p.kind = kinds[i];
    piece.AddTail(p);
  }
  DesignPointList chain;
  BuildArchChain(state, chain, piece);
  DrawObjectOutlineInView(state, chain, 0, 1, 1);
}

}  // namespace

void DrawDesignSegment(tagDocEditState& state, BYTE arched, tagsu_dPOINT p1, tagsu_dPOINT p2) {
  if (arched) {
    const tagsu_dPOINT points[2] = {p1, p2};
    const BYTE kinds[2] = {kPointLine, kPointLine};
    DrawArched(state, points, kinds, 2);
    return;
  }
  const POINT a = ToScreen(p1.x, p1.y, state);
  const POINT b = ToScreen(p2.x, p2.y, state);
  ViewDrawLine(state, a.x, a.y, b.x, b.y);
}

void DrawStitchToPointSegment(const tagSTITCH_PT& stitch, tagDocEditState& state, const tagsu_dPOINT& point) {
  const POINT a = ToScreen(stitch.x, stitch.y, state);
  const POINT b = ToScreen(point.x, point.y, state);
  ViewDrawLine(state, a.x, a.y, b.x, b.y);
}

void DesignPointToScreenTruncRound(double x, double y, const tagDocEditState& state, POINT& out) {
  tagsu_dPOINT scaled;
  scaled.x = x * state.m_dZoom;
  scaled.y = y * state.m_dZoom;
  CPoint rounded;
  RoundPointToInt(scaled, rounded);
  out = rounded;
}

void DrawDesignLineIndirect(tagDocEditState* const* statePointer, const tagxypoint& from, const tagxypoint& to) {
  if (statePointer == nullptr || *statePointer == nullptr) return;
  tagDocEditState& state = **statePointer;
  const POINT a = ToScreen(from.x, from.y, state);
  const POINT b = ToScreen(to.x, to.y, state);
  ViewDrawLine(state, a.x, a.y, b.x, b.y);
}

void DrawDesignBezier(const tagsu_dPOINT points[4], tagDocEditState& state, BYTE arched) {
  if (arched) {
    const BYTE kinds[4] = {kPointBezier, kPointBezierControl, kPointBezierControl, kPointLine};
    DrawArched(state, points, kinds, 4);
    return;
  }
  POINT screen[4];
  for (int i = 0; i < 4; ++i) screen[i] = ToScreen(points[i].x, points[i].y, state);
  ViewDrawBezier(screen, state);
}

void DrawDesignArc(const tagsu_dPOINT points[3], tagDocEditState& state, BYTE arched) {
  if (arched) {
    const BYTE kinds[3] = {kPointArcStart, kPointArcMiddle, kPointLine};
    DrawArched(state, points, kinds, 3);
    return;
  }
  const POINT a = ToScreen(points[0].x, points[0].y, state);
  const POINT b = ToScreen(points[1].x, points[1].y, state);
  const POINT c = ToScreen(points[2].x, points[2].y, state);
  ViewDrawArc(state, a.x, a.y, b.x, b.y, c.x, c.y);
}

void MoveToDesignPoint(tagDocEditState& state, const tagsu_dPOINT& point) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  const POINT p = ToScreen(point.x, point.y, state);
  const POINT off = BackBufferOffset(state);
  dc->MoveTo(p.x - off.x, p.y - off.y);
}

void DrawBezierContinuation(tagDocEditState& state, const tagsu_dPOINT points[3]) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  const POINT off = BackBufferOffset(state);
  POINT screen[3];
  for (int i = 0; i < 3; ++i) {
    screen[i] = ToScreen(points[i].x, points[i].y, state);
    screen[i].x -= off.x;
    screen[i].y -= off.y;
  }
  dc->PolyBezierTo(screen, 3);
}

void DrawStartEndMarks(tagDocEditState& state, int x1, int y1, int x2, int y2) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  const POINT off = BackBufferOffset(state);
  DrawStartEndMarks(*dc, x1 - off.x, y1 - off.y, x2 - off.x, y2 - off.y);
}

void DrawExtendedLine(tagDocEditState& state, const tagsu_dPOINT* segment) {
  if (segment == nullptr) return;
  tagsu_dPOINT a;
  tagsu_dPOINT b;
  ExtendSegmentEnds(segment, state, a, b);
  const POINT sa = ToScreen(a.x, a.y, state);
  const POINT sb = ToScreen(b.x, b.y, state);
  ViewDrawLine(state, sa.x, sa.y, sb.x, sb.y);
}

void ExtendSegmentEnds(const tagsu_dPOINT* segment, const tagDocEditState& state, tagsu_dPOINT& out1,
                       tagsu_dPOINT& out2) {
  if (segment == nullptr) return;
  const double distance = kExtensionPixels / state.m_dZoom;
  out1 = segment[0];
  out2 = segment[1];
  PointBeyondOnLine(out2, segment[1], segment[0], distance);
  PointBeyondOnLine(out1, segment[0], out2, distance);
}

double VertexAngleCosine(const tagsu_dPOINT& a, const tagsu_dPOINT& b, const tagsu_dPOINT& c) {
  const double p = PointDistance(a, b);
  const double q = PointDistance(c, b);
  if (p == 0 || q == 0) return 1.0;
  const double r = PointDistance(a, c);
  return (p * p + q * q - r * r) / (2 * p * q);
}

void DrawStitchPolyline(tagDocEditState& state, const StitchPointList& stitches) {
  POSITION at = stitches.GetHeadPosition();
  if (at == nullptr) return;
  POINT previous;
  DesignPointToScreenTruncRound(stitches.GetNext(at), state, previous);
  while (at != nullptr) {
    POINT current;
    DesignPointToScreenTruncRound(stitches.GetNext(at), state, current);
    ViewDrawLine(state, previous.x, previous.y, current.x, current.y);
    previous = current;
  }
}

}  // namespace kuv
