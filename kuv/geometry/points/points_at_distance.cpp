#include "kuv/geometry/points/points_at_distance.h"

#include <cmath>
#include <cstdint>

namespace kuv {

namespace {

constexpr double kAxisTolerance = 0.01;

void PlaceAtDistance(double ax, double ay, double& bx, double& by, double d) {
  if (std::fabs(by - ay) < kAxisTolerance) {
    bx = (std::fabs(bx - ax) < kAxisTolerance || ax < bx) ? ax + d : ax - d;
    by = ay;
    return;
  }
  if (std::fabs(bx - ax) < kAxisTolerance) {
    by = by > ay ? ay + d : ay - d;
    bx = ax;
    return;
  }
  const double length = GetDistance(ax, ay, bx, by);
  const double dx = d / length * std::fabs(bx - ax);
  const double dy = d / length * std::fabs(by - ay);
  bx = ax < bx ? ax + dx : ax - dx;
  by = ay < by ? ay + dy : ay - dy;
}

std::int32_t RoundedAway(double v) { return std::int32_t(std::trunc(v + (v > 0 ? 0.5 : v < 0 ? -0.5 : 0))); }

}  // namespace

void PlaceIntPointAtDistance(CPoint& point, const CPoint& anchor, int distance) {
  if (point.y == anchor.y) {
    point.x = (point.x == anchor.x || anchor.x < point.x) ? anchor.x + distance : anchor.x - distance;
    return;
  }
  if (point.x == anchor.x) {
    point.y = point.y > anchor.y ? anchor.y + distance : anchor.y - distance;
    return;
  }
  const double length = GetDistance(anchor.x, anchor.y, point.x, point.y);
  const double dx = distance / length * std::fabs(double(point.x) - anchor.x);
  const double dy = distance / length * std::fabs(double(point.y) - anchor.y);
  point.x = RoundedAway(anchor.x < point.x ? anchor.x + dx : anchor.x - dx);
  point.y = RoundedAway(anchor.y < point.y ? anchor.y + dy : anchor.y - dy);
}

void PointTowardsAtDistance(int distance, const CPoint& target, const CPoint& start, double& outX, double& outY) {
  const double d = distance;
  if (start.y == target.y) {
    outY = start.y;
    outX = start.x > target.x ? start.x - d : start.x + d;
    return;
  }
  if (start.x == target.x) {
    outX = start.x;
    outY = start.y >= target.y ? start.y - d : start.y + d;
    return;
  }
  const double length = GetDistance(start.x, start.y, target.x, target.y);
  const double dx = d / length * std::fabs(double(target.x) - start.x);
  const double dy = d / length * std::fabs(double(target.y) - start.y);
  outX = start.x < target.x ? start.x + dx : start.x - dx;
  outY = start.y < target.y ? start.y + dy : start.y - dy;
}

void PlacePointAtDistance(const tagxypoint& anchor, tagxypoint& point, float distance) {
  PlaceAtDistance(anchor.x, anchor.y, point.x, point.y, distance);
}

void PlaceDPointAtDistance(const tagsu_dPOINT& anchor, tagsu_dPOINT& point, float distance) {
  PlaceAtDistance(anchor.x, anchor.y, point.x, point.y, distance);
}

}  // namespace kuv
