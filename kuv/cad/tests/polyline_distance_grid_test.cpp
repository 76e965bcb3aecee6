#include <gtest/gtest.h>

#include <random>
#include <vector>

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
