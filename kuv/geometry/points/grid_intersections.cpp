#include "kuv/geometry/points/grid_intersections.h"

#include <algorithm>

#include "kuv/cad/round.h"
#include "kuv/cad/segment_intersection.h"
#include "platform/base/geometry.h"

namespace kuv {

int IntersectSegmentsCoded(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                           double& outX, double& outY) {
  const double mx = std::min({ax, bx, cx, dx});
  const double my = std::min({ay, by, cy, dy});
  const auto grid = [mx, my](double x, double y) {
    return CPoint(RoundToInt((x - mx) * 100), RoundToInt((y - my) * 100));
  };
  const CPoint a = grid(ax, ay);
  CPoint crossing;
  const int code = ClassifySegmentIntersection(a, grid(bx, by), grid(cx, cy), grid(dx, dy), crossing);
  if (code == 0) return -1;
  if (code == 3) crossing = a;
  outX = crossing.x / 100.0 + mx;
  outY = crossing.y / 100.0 + my;
  return code;
}

}  // namespace kuv
