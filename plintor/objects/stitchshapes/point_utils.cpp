#include "plintor/objects/stitchshapes/point_utils.h"

#include <cmath>

#include "plintor/base/distances.h"

namespace plintor {

double PointDistanceXY(int x1, int y1, int x2, int y2) { return IntPointDistanceXY(x1, y1, x2, y2); }

double SegmentDirection(int x1, int y1, int x2, int y2) {
  const double pi = 2 * std::asin(1.0);
  const double a = std::atan2(static_cast<double>(y2) - y1, static_cast<double>(x2) - x1);
  return a < 0 ? a + 2 * pi : a;
}

}  // namespace plintor
