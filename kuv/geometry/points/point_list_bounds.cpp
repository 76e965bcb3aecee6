#include "kuv/geometry/points/point_list_bounds.h"

#include <algorithm>
#include <cmath>

namespace kuv {

void PointListBounds(const DesignPointList& list, double& maxY, double& maxX, double& minX, double& minY) {
  maxY = maxX = minX = minY = 0;
  if (list.IsEmpty()) return;
  const tagsu_dPOINT& head = list.GetHead();
  maxX = minX = head.x;
  maxY = minY = head.y;
  for (const tagsu_dPOINT& p : list) {
    maxX = std::max(maxX, p.x);
    minX = std::min(minX, p.x);
    maxY = std::max(maxY, p.y);
    minY = std::min(minY, p.y);
  }
}

namespace {

bool Within(LONG value, LONG a, LONG b) { return value >= std::min(a, b) && value <= std::max(a, b); }

}  // namespace

void PerpendicularFoot(const POINT& start, const POINT& point, const POINT& end, POINT& foot) {
  // Doubles: products of hundredths across the canvas would overflow 32 bits.
  const double dx = double(end.x) - start.x;
  const double dy = double(end.y) - start.y;
  const double px = double(point.x) - start.x;
  const double py = double(point.y) - start.y;
  const double lengthSquared = dx * dx + dy * dy;
  if (lengthSquared == 0 || px * dy - py * dx == 0) {
    foot = point;
    return;
  }
  const double t = (px * dx + py * dy) / lengthSquared;
  foot.x = LONG(std::lround(start.x + t * dx));
  foot.y = LONG(std::lround(start.y + t * dy));
}

INT DistanceToSegment(const POINT& start, const POINT& end, const POINT& point, POINT& foot, double& distance) {
  if (!Within(point.x, start.x, end.x) && !Within(point.y, start.y, end.y)) return 0;
  POINT f{};
  PerpendicularFoot(start, point, end, f);
  if (!Within(f.x, start.x, end.x) || !Within(f.y, start.y, end.y)) return 0;
  foot = f;
  distance = std::hypot(double(point.x) - f.x, double(point.y) - f.y) / 100.0;
  return 1;
}

}  // namespace kuv
