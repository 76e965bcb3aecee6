#include "kuv/geometry/paths/inscribed_polygon.h"

#include <cmath>

#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

void BuildInscribedPolygon(const tagsu_dPOINT& a, DesignPointList& out, const tagsu_dPOINT& b, int sides) {
  out.RemoveAll();
  if (sides < 3) return;
  const double cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2;
  const double rx = std::fabs(b.x - a.x) / 2, ry = std::fabs(b.y - a.y) / 2;
  // The first corner on A's side of the box, the middle of its width.
  const double start = a.y <= b.y ? -kHalfPi : kHalfPi;
  for (int k = 0; k <= sides; ++k) {
    const double t = start + kTwoPi * (k % sides) / sides;
    tagsu_dPOINT p;
    p.x = cx + rx * std::cos(t);
    p.y = cy + ry * std::sin(t);
    out.AddTail(p);
  }
}

}  // namespace kuv
