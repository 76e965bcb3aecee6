// Segment crossings decided on the integer grid of 0.01 design units, so that nearly parallel and touching
// segments give stable answers.
#pragma once

#include "kuv/geometry/points/planar_primitives.h"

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

}  // namespace kuv
