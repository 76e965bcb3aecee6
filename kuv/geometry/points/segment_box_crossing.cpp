#include "kuv/geometry/points/segment_box_crossing.h"

#include <cmath>

#include "kuv/geometry/points/segment_tests.h"

namespace kuv {
namespace {

// Thousandths, so that nearly touching coordinates decide the same way on every run.
double Milli(double value) { return std::round(value * 1000.0); }

}  // namespace

INT SegmentCrossesBoxEdges(const tagsu_dPOINT& start, const tagsu_dBOX& box, const tagsu_dPOINT& end,
                           tagsu_dPOINT& centre) {
  const double sx = Milli(start.x), sy = Milli(start.y), ex = Milli(end.x), ey = Milli(end.y);
  const double x0 = Milli(box.min.x), y0 = Milli(box.min.y), x1 = Milli(box.max.x), y1 = Milli(box.max.y);
  const double edges[4][4] = {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}};
  for (const auto& e : edges) {
    if (DoSegmentsIntersect(sx, sy, ex, ey, e[0], e[1], e[2], e[3]) != 0) {
      centre.x = box.centre.x;
      centre.y = box.centre.y;
      return 1;
    }
  }
  return 0;
}

}  // namespace kuv
