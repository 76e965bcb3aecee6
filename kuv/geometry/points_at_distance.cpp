#include "kuv/geometry/points_at_distance.h"

#include <cmath>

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

}  // namespace

void PlacePointAtDistance(const tagxypoint& anchor, tagxypoint& point, float distance) {
  PlaceAtDistance(anchor.x, anchor.y, point.x, point.y, distance);
}

void PlaceDPointAtDistance(const tagsu_dPOINT& anchor, tagsu_dPOINT& point, float distance) {
  PlaceAtDistance(anchor.x, anchor.y, point.x, point.y, distance);
}

}  // namespace kuv
