#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "kuv/cad/line_distance.h"
#include "kuv/cad/point_math.h"
#include "kuv/cad/polyline_distance_grid.h"
#include "kuv/cad/polyline_measure.h"

namespace kuv {
namespace {

// The grid must answer exactly what testing every segment answers.
void ExpectSameAsEverySegment(const std::vector<CPoint>& path, std::mt19937& random, int spread) {
  const PolylineDistanceGrid grid(path);
  std::uniform_int_distribution<int> coordinate(-spread, spread);
  for (int i = 0; i < 400; ++i) {
    const CPoint p(coordinate(random), coordinate(random));
    const double expected = DistancePointToPolylineArray(p, INT_PTR(path.size()), path.data());
    ASSERT_EQ(grid.Distance(p), expected) << p.x << "," << p.y;
    for (double tolerance : {-1.0, 0.0, 0.5, 3.0, 40.0, expected, expected - 0.01}) {
      ASSERT_EQ(grid.IsWithin(p, tolerance), expected <= tolerance) << p.x << "," << p.y << " " << tolerance;
    }
  }
}

TEST(CadPolylineDistanceGrid, SegmentDistanceTakesTheFootByItsParameter) {
  // The definition: the foot counts when its parameter along the longer axis lies in [0, 1].
  const auto byParameter = [](CPoint p, CPoint a, CPoint b) {
    if (a == b) return cadmath::Distance(p, a);
    const CPoint foot = ProjectPointOnLineInt(p, a, b);
    const double t = ParamAlongSegmentInt(foot, a, b);
    if (t >= 0.0 && t <= 1.0) return cadmath::Distance(p, foot);
    return std::min(cadmath::Distance(p, a), cadmath::Distance(p, b));
  };
  std::mt19937 random(99);
  for (const int spread : {3, 50, 100000, 1000000000}) {
    std::uniform_int_distribution<int> coordinate(-spread, spread);
    for (int i = 0; i < 100000; ++i) {
      const CPoint a(coordinate(random), coordinate(random));
      // Ends on a line, at the same place, or anywhere; points beside, beyond and on the segment.
      const CPoint anywhere(coordinate(random), coordinate(random));
      const CPoint b = i % 5 == 0 ? a : i % 5 == 1 ? CPoint(a.x, anywhere.y) : anywhere;
      const CPoint p = i % 3 == 0 ? CPoint(a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2)
                                  : CPoint(coordinate(random), coordinate(random));
      ASSERT_EQ(DistanceToPolylineSegment(p, a, b), byParameter(p, a, b)) << spread << " " << i;
    }
  }
}

TEST(CadPolylineDistanceGrid, AgreesWithTestingEverySegment) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> step(-30, 30);
  // A random walk: short segments crossing each other.
  std::vector<CPoint> walk{{0, 0}};
  for (int i = 0; i < 500; ++i) walk.push_back(CPoint(walk.back().x + step(random), walk.back().y + step(random)));
  ExpectSameAsEverySegment(walk, random, 600);

  // Long diagonal segments that span many cells, mixed with short ones and repeated points.
  std::uniform_int_distribution<int> far(-5000, 5000);
  std::vector<CPoint> zigzag;
  for (int i = 0; i < 60; ++i) {
    zigzag.push_back(CPoint(far(random), far(random)));
    zigzag.push_back(CPoint(zigzag.back().x + 3, zigzag.back().y - 2));
    zigzag.push_back(zigzag.back());
  }
  ExpectSameAsEverySegment(zigzag, random, 7000);

  // A straight line, a single segment, a single point, nothing.
  std::vector<CPoint> line;
  for (int i = 0; i < 300; ++i) line.push_back(CPoint(i * 10, 5));
  ExpectSameAsEverySegment(line, random, 3500);
  ExpectSameAsEverySegment({{0, 0}, {100, 37}}, random, 300);
  ExpectSameAsEverySegment({{4, 4}}, random, 100);
  const PolylineDistanceGrid empty{std::vector<CPoint>()};
  EXPECT_EQ(empty.Distance(CPoint(1, 1)), DistancePointToPolylineArray(CPoint(1, 1), 0, nullptr));
  EXPECT_FALSE(empty.IsWithin(CPoint(1, 1), 1e9));
}

}  // namespace
}  // namespace kuv
