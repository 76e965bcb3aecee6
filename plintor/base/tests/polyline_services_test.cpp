#include "plintor/base/polyline_services.h"

#include <gtest/gtest.h>

namespace plintor {
namespace {

TEST(PolylineServices, LineMeetingsAndSinglePoints) {
  const POINT zigzag[] = {{0, 0}, {10, 10}, {20, 0}, {30, 10}};
  POINT out[4];
  // The horizontal line y = 5 meets each of the three segments once, in order.
  ASSERT_EQ(IntersectLineWithPolyline(POINT{0, 5}, POINT{1, 5}, zigzag, 4, out, 4), 3);
  EXPECT_EQ(CPoint(out[0]), CPoint(5, 5));
  EXPECT_EQ(CPoint(out[2]), CPoint(25, 5));
  EXPECT_EQ(IntersectLineWithPolyline(POINT{0, 50}, POINT{1, 50}, zigzag, 4, out, 4), 0);
  EXPECT_EQ(IntersectLineWithPolyline(POINT{3, 3}, POINT{3, 3}, zigzag, 4, out, 4), 0);

  const POINT single[] = {{4, 4}};
  EXPECT_EQ(IntersectLineWithPolyline(POINT{0, 0}, POINT{1, 1}, single, 1, out, 4), 1);
  EXPECT_EQ(IntersectLineWithPolyline(POINT{0, 1}, POINT{1, 2}, single, 1, out, 4), 0);
}

TEST(PolylineServices, ClosestPairsAndNearestPoints) {
  const POINT a[] = {{0, 0}, {100, 0}};
  const POINT dot[] = {{30, -40}};
  POINT onA;
  POINT onB;
  ASSERT_EQ(FindClosestPolylinePoints(a, 2, dot, 1, onA, onB), 1);
  EXPECT_EQ(CPoint(onA), CPoint(30, 0));
  EXPECT_EQ(CPoint(onB), CPoint(30, -40));
  EXPECT_EQ(FindClosestPolylinePoints(a, 0, dot, 1, onA, onB), 0);

  const CCurvePoint arc[] = {{0, 0, NODE_STRAIGHT, 0}, {50, -50, NODE_ARC, 0}, {100, 0, NODE_STRAIGHT, 0}};
  double x = 0;
  double y = 0;
  ASSERT_EQ(NearestPointOnTypedPoints(arc, 3, 50, -80, x, y), 1);
  EXPECT_NEAR(x, 50, 1);
  EXPECT_NEAR(y, -50, 1);
  EXPECT_EQ(NearestPointOnTypedPoints(arc, 0, 50, -80, x, y), 0);
}

}  // namespace
}  // namespace plintor
