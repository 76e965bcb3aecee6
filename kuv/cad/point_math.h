// Small helpers of the CAD geometry on integer points. Differences are taken in doubles so that coordinates far
// apart never overflow an int.
#pragma once

#include <cmath>

#include "platform/base/geometry.h"

namespace kuv::cadmath {

inline double DistanceSquared(CPoint a, CPoint b) {
  const double dx = double(b.x) - a.x;
  const double dy = double(b.y) - a.y;
  return dx * dx + dy * dy;
}

inline double Distance(CPoint a, CPoint b) { return std::sqrt(DistanceSquared(a, b)); }

// P lies between the ends of AB in x and in y, each range widened by `slack` on both sides.
inline bool WithinBox(CPoint p, CPoint a, CPoint b, double slack) {
  const double loX = (a.x < b.x ? a.x : b.x) - slack, hiX = (a.x < b.x ? b.x : a.x) + slack;
  const double loY = (a.y < b.y ? a.y : b.y) - slack, hiY = (a.y < b.y ? b.y : a.y) + slack;
  return p.x >= loX && p.x <= hiX && p.y >= loY && p.y <= hiY;
}

// The box of segment AB with right and bottom one beyond the larger coordinates, as the polyline code tests
// overlaps; kept in 64 bits so that the extra one never overflows.
struct SegmentBox {
  long long left, top, right, bottom;
};

inline SegmentBox BoxOf(CPoint a, CPoint b) {
  return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, (a.x < b.x ? b.x : a.x) + 1LL,
          (a.y < b.y ? b.y : a.y) + 1LL};
}

// Boxes meet when they share some area (touching edges do not count).
inline bool BoxesMeet(const SegmentBox& p, const SegmentBox& q) {
  return p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
}

}  // namespace kuv::cadmath
