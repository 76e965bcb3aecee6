// A square region with square holes, as a fill gets it and as the end-to-end checks see it.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/segment_tests.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/tests/region_outline_test_util.h"

namespace kuv::regionfill::test {

using Polygon = std::vector<tagxypoint>;

inline Polygon Square(double x, double y, double side) {
  return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

struct SquareRegion {
  Polygon outer;
  std::vector<Polygon> holes;

  void AddTo(RegionOutline& outline) const {
    const auto add = [&](BYTE kind, const Polygon& p) { outline.AddSquare(kind, p[0].x, p[0].y, p[1].x - p[0].x); };
    add(kGroupOuterContour, outer);
    for (const Polygon& hole : holes) add(kGroupHole, hole);
  }

  // Inside or on a contour (within rounding).
  bool Contains(double x, double y) const {
    if (ToEdges(outer, x, y) < 1e-6) return true;
    for (const Polygon& hole : holes) {
      if (ToEdges(hole, x, y) < 1e-6) return true;
    }
    if (IsPointInPolygon(outer.data(), int(outer.size()), x, y) < 0) return false;
    for (const Polygon& hole : holes) {
      if (IsPointInPolygon(hole.data(), int(hole.size()), x, y) > 0) return false;
    }
    return true;
  }

  // How many points of a 5-unit grid in the region lie farther from the stitches than the spacing. Along the
  // contours the outermost row may lie up to a spacing inside, and a tip may cut back every other row end, so
  // within twice the spacing of a contour it is twice the spacing.
  int Uncovered(const std::vector<tagxypoint>& stitches, double spacing) const {
    int uncovered = 0;
    for (double x = 0; x <= 100; x += 5) {
      for (double y = 0; y <= 100; y += 5) {
        if (!Contains(x, y)) continue;
        double nearest = 1e100;
        for (size_t k = 1; k < stitches.size(); ++k)
          nearest = std::min(nearest, ToSegment(stitches[k - 1], stitches[k], x, y));
        uncovered += nearest > (ToContours(x, y) > 2 * spacing ? spacing : 2 * spacing);
      }
    }
    return uncovered;
  }

  double ToContours(double x, double y) const {
    double best = ToEdges(outer, x, y);
    for (const Polygon& hole : holes) best = std::min(best, ToEdges(hole, x, y));
    return best;
  }
  static double ToEdges(const Polygon& polygon, double x, double y) {
    double best = 1e100;
    for (size_t i = 0; i < polygon.size(); ++i)
      best = std::min(best, ToSegment(polygon[i], polygon[(i + 1) % polygon.size()], x, y));
    return best;
  }
  static double ToSegment(const tagxypoint& a, const tagxypoint& b, double x, double y) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    const double t = squared > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / squared, 0.0, 1.0) : 0.0;
    return std::hypot(x - a.x - t * dx, y - a.y - t * dy);
  }
};

// The 100 x 100 square with two 20 x 20 holes.
inline SquareRegion SquareWithTwoHoles() { return {Square(0, 0, 100), {Square(15, 20, 20), Square(60, 55, 20)}}; }

}  // namespace kuv::regionfill::test
