// Segment crossings decided on the integer grid of 0.01 design units, so that nearly parallel and touching
// segments give stable answers. A coordinate v goes to the grid as v * 100 rounded half away from zero.
#pragma once

#include "kuv/geometry/points/planar_primitives.h"
#include "platform/base/geometry.h"

namespace kuv {

// The four ends are taken relative to their common minimum corner, times 100, rounded half away from zero, and
// classified by the integer segment intersection of the CAD geometry:
//   -1 no common point (out untouched); 1 the segments cross within both (one grid step of slack);
//    2 the lines cross outside a segment; 3 collinear overlap (out = A on the grid);
//    4 collinear, touching at an end; 5 identical, or collinear sharing an end.
// For codes 1 to 5 out is the grid point converted back.
int IntersectSegmentsCoded(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                           double& outX, double& outY);
template <XYRecord A, XYRecord B, XYRecord C, XYRecord D, XYRecord O>
int IntersectSegmentsCoded(const A& a, const B& b, const C& c, const D& d, O& out) {
  return IntersectSegmentsCoded(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, out.x, out.y);
}

// As IntersectSegmentsCoded on the absolute grid (no corner subtracted): 1 for every common point (codes 1 to 5,
// out written), 0 for none (out untouched).
int IntersectSegmentsAbs(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                         double& outX, double& outY);
template <XYRecord A, XYRecord B, XYRecord C, XYRecord D, XYRecord O>
int IntersectSegmentsAbs(const A& a, const B& b, const C& c, const D& d, O& out) {
  return IntersectSegmentsAbs(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, out.x, out.y);
}

// The lines through the grid points meet in one grid point lying within both segments' boxes, bounds included:
// segments sharing an end cross there; parallel and collinear segments never cross. The point (back in design
// units) is written only on success.
bool IntersectGridSegments(CPoint a, CPoint b, CPoint c, CPoint d, double& outX, double& outY);
template <XYRecord O>
bool IntersectGridSegments(CPoint a, CPoint b, CPoint c, CPoint d, O& out) {
  return IntersectGridSegments(a, b, c, d, out.x, out.y);
}

// IntersectGridSegments after taking the four design points to the absolute grid.
bool IntersectSegmentsInside(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                             double dy, double& outX, double& outY);
template <XYRecord A, XYRecord B, XYRecord C, XYRecord D, XYRecord O>
bool IntersectSegmentsInside(const A& a, const B& b, const C& c, const D& d, O& out) {
  return IntersectSegmentsInside(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, out.x, out.y);
}
// The same answer as an int (1 or 0).
template <XYRecord A, XYRecord B, XYRecord C, XYRecord D, XYRecord O>
int IntersectSegmentsInsideB(const A& a, const B& b, const C& c, const D& d, O& out) {
  return IntersectSegmentsInside(a, b, c, d, out) ? 1 : 0;
}
// The same test without a point: 1 or 0.
template <XYRecord A, XYRecord B, XYRecord C, XYRecord D>
int SegmentsCross(const A& a, const B& b, const C& c, const D& d) {
  double x = 0, y = 0;
  return IntersectSegmentsInside(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, x, y) ? 1 : 0;
}

// True when the two-point polylines A-B and C-D have a crossing (a crossing inside both, an end-to-end touch or the
// end of a shared stretch), with the first one found in `out`; false with `out` untouched otherwise.
bool FirstCrossingOfIntSegments(CPoint a, CPoint b, CPoint c, CPoint d, CPoint& out);

}  // namespace kuv
