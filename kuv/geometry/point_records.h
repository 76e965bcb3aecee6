// Small helpers on point records: midpoints and distances from separately passed coordinates.
#pragma once

#include <cmath>

#include "kuv/geometry/planar_primitives.h"

namespace kuv {

// Each coordinate as the smaller value plus half the difference.
inline double MidValue(double a, double b) { return a >= b ? b + (a - b) * 0.5 : a + (b - a) * 0.5; }

template <XYRecord A, XYRecord B, XYRecord O>
void MidPoint(const A& a, const B& b, O& out) {
  const double x = MidValue(a.x, b.x);
  const double y = MidValue(a.y, b.y);
  out.x = x;
  out.y = y;
}

// sqrt((A.x - B.x)^2 + (ay - by)^2): the x values from the points, the y values from the separate arguments.
template <XYRecord A, XYRecord B>
double DistanceFromParts(const A& a, const B& b, double ay, double by) {
  const double dx = a.x - b.x;
  const double dy = ay - by;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace kuv
