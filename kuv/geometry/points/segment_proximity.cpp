#include "kuv/geometry/points/segment_proximity.h"

#include <cmath>

namespace kuv {

BYTE IsPointNearSegment(const tagxypoint& a, const tagxypoint& b, const tagxypoint& c, tagxypoint* out) {
  const double ab = std::hypot(b.x - a.x, b.y - a.y);
  const double cb = std::hypot(b.x - c.x, b.y - c.y);
  const double ac = std::hypot(c.x - a.x, c.y - a.y);
  if (!(ab >= 1)) return 0;
  const bool inBox = (a.x - c.x) * (b.x - c.x) < 0 && (a.y - c.y) * (b.y - c.y) < 0;
  const bool nearInX = std::fabs(a.x - c.x) < 2 && std::fabs(b.x - c.x) < 2;
  const bool nearInY = std::fabs(a.y - c.y) < 2 && std::fabs(b.y - c.y) < 2;
  if (!inBox && !nearInX && !nearInY) return 0;
  if (ac + cb > ab + 1) return 0;
  if (out != nullptr) *out = {a.x + (b.x - a.x) * ac / ab, a.y + (b.y - a.y) * ac / ab};
  return 1;
}

}  // namespace kuv
