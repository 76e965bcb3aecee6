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
bool Within(double value, LONG a, LONG b) { return value >= std::min(a, b) && value <= std::max(a, b); }

}  // namespace

INT PerpendicularFootOnSegment(const POINT& start, const POINT& end, const POINT& point, POINT& foot,
                               double& distance) {
  if (!Within(point.x, start.x, end.x) && !Within(point.y, start.y, end.y)) return 0;
  // 64-bit products: hundredths of the 70000-unit canvas squared stay far below the limit.
  const double dx = double(end.x) - double(start.x);
  const double dy = double(end.y) - double(start.y);
  const double lengthSquared = dx * dx + dy * dy;
  double fx = start.x;
  double fy = start.y;
  if (lengthSquared > 0) {
    const double t = ((double(point.x) - start.x) * dx + (double(point.y) - start.y) * dy) / lengthSquared;
    fx = start.x + t * dx;
    fy = start.y + t * dy;
  }
  if (!Within(fx, start.x, end.x) || !Within(fy, start.y, end.y)) return 0;
  foot.x = LONG(std::lround(fx));
  foot.y = LONG(std::lround(fy));
  distance = std::hypot(double(point.x) - fx, double(point.y) - fy) / 100.0;
  return 1;
}

}  // namespace kuv
