#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "plintor/base/angles.h"
#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {
namespace {

std::pair<int, int> P(POINT p) { return {p.x, p.y}; }

TEST(CeedGeometry, RoundingIsHalfAwayFromZeroWithItsMargin) {
  EXPECT_EQ(CEED::RoundCoord(2.4999995), 3);
  EXPECT_EQ(CEED::RoundCoord(-0.5), -1);
  EXPECT_EQ(CEED::RoundCoord(0.49999), 0);
  EXPECT_EQ(CEED::RoundCoord(-2.4999995), -3);
}

TEST(CeedGeometry, AnglesAreTakenWithTheYAxisUp) {
  EXPECT_DOUBLE_EQ(CEED::AngleOfInt(0, 0), -2 * g_Pi);
  EXPECT_DOUBLE_EQ(CEED::AngleOfInt(0, 5), 0.5 * g_Pi);
  EXPECT_DOUBLE_EQ(CEED::AngleOfInt(-3, 0), g_Pi);
  EXPECT_DOUBLE_EQ(CEED::AngleOfInt(1, -1), 1.75 * g_Pi);
  EXPECT_DOUBLE_EQ(CEED::AngleOf(0, -2.5), 1.5 * g_Pi);
  EXPECT_EQ(CEED::QuadrantOfInt(0, 0), -1);
  EXPECT_EQ(CEED::QuadrantOfInt(0, 3), 2);
  EXPECT_EQ(CEED::QuadrantOf(2, -0.5), 4);
  // Screen points: from (0, 0) to (1, -1) is up and to the right.
  EXPECT_DOUBLE_EQ(CEED::AngleBetween(0, 0, 1, -1), 0.25 * g_Pi);
  EXPECT_DOUBLE_EQ(CEED::LineAngle(0, 0, -1, 1), -0.75 * g_Pi);

  const POINT v{0, 0}, upRight{1, -1}, downRight{1, 1};
  EXPECT_DOUBLE_EQ(CEED::AngleAtVertex(upRight, downRight, v, true), 1.5 * g_Pi);
  EXPECT_DOUBLE_EQ(CEED::AngleAtVertex(upRight, downRight, v, false), 0.5 * g_Pi);
  // 0.25 pi - 1.75 pi = -1.5 pi is the turn 0.5 pi.
  EXPECT_DOUBLE_EQ(CEED::SignedAngleAt(upRight, downRight, v, false), 0.5 * g_Pi);
  EXPECT_DOUBLE_EQ(CEED::SignedAngleAt(upRight, downRight, v, true), -0.5 * g_Pi);
  EXPECT_DOUBLE_EQ(CEED::DirectionInAngle(upRight, downRight, v, 0.5), g_Pi);
}

TEST(CeedGeometry, PointsBetweenPoints) {
  EXPECT_EQ(P(CEED::Midpoint(0, 0, 3, -3)), (std::pair<int, int>{2, -2}));
  EXPECT_EQ(P(CEED::PointAlong(0, 0, 10, 20, 0.25)), (std::pair<int, int>{3, 5}));
  EXPECT_EQ(P(CEED::PointAtAngle(10, 10, 0.5 * g_Pi, 5)), (std::pair<int, int>{10, 5}));
  struct Case {
    POINT p, q;
    double d;
    bool extend;
    std::pair<int, int> expected;
  };
  const Case cases[] = {
      {{4, 4}, {4, 4}, 0, true, {4, 4}},     {{0, 0}, {10, 0}, -2, false, {0, 0}}, {{0, 0}, {10, 0}, 4, false, {4, 0}},
      {{0, 0}, {10, 0}, 15, false, {10, 0}}, {{0, 0}, {10, 0}, 15, true, {15, 0}}, {{4, 4}, {4, 4}, 3, true, {4, 4}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(P(CEED::PointAtDistance(c.p.x, c.p.y, c.q.x, c.q.y, c.d, c.extend)), c.expected)
        << c.d << " " << c.extend;
  // Between row P-A and the adjacent row B-D.
  EXPECT_EQ(P(CEED::QuadPoint({0, 10}, {100, 10}, {0, 0}, {100, 0}, 0.5, 0.25)), (std::pair<int, int>{25, 5}));
  const tagCEED_POINT c = CEED::MakeCeedPoint(3, 4, 300);
  EXPECT_EQ(std::vector<int>({c.x, c.y, c.byKind, c.byFlag, c.byFlag3, c.byType}),
            (std::vector<int>{3, 4, 44, 0, 0, 0}));
}

TEST(CeedGeometry, CircleThroughThreePoints) {
  tagCEED_CIRCLE circle;
  CEED::SolveCircleThrough({0, 0}, {10, 10}, {20, 0}, circle);
  EXPECT_NEAR(circle.cx, 10, 1e-9);
  EXPECT_NEAR(circle.cy, 0, 1e-9);
  EXPECT_NEAR(circle.r, 10, 1e-9);
  EXPECT_EQ(std::vector<int>({circle.nCx, circle.nCy, circle.nR}), (std::vector<int>{10, 0, 10}));
  double cx = 0, cy = 0, r = 0;
  EXPECT_EQ(CEED::CircleThrough({0, 0}, {10, 10}, {20, 0}, cx, cy, r), 1);
  EXPECT_NEAR(r, 10, 1e-9);

  // Collinear or repeated points: no circle, radius 0.
  for (const auto& [a, b, c] : {std::tuple<POINT, POINT, POINT>{{0, 0}, {5, 5}, {10, 10}},
                                std::tuple<POINT, POINT, POINT>{{0, 0}, {0, 0}, {10, 10}}}) {
    CEED::SolveCircleThrough(a, b, c, circle);
    EXPECT_EQ(circle.r, 0);
    EXPECT_EQ(circle.nR, 0);
    EXPECT_EQ(CEED::CircleThrough(a, b, c, cx, cy, r), -1);
  }
}

TEST(CeedGeometry, LinesMeetOrGiveTheirDirection) {
  double x = 0, y = 0;
  int valid = -1;
  EXPECT_EQ(CEED::IntersectLines({0, 0}, {10, 10}, {0, 10}, {10, 0}, x, y, valid), 1);
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 5);
  EXPECT_EQ(valid, 1);
  EXPECT_EQ(CEED::IntersectLines({0, 0}, {10, 0}, {0, 5}, {10, 5}, x, y, valid), -1);
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 1);
  // Parallel slanted lines: the normal of the first, code 0.
  EXPECT_EQ(CEED::IntersectLines({0, 0}, {10, 10}, {0, 5}, {10, 15}, x, y, valid), 0);
  EXPECT_NEAR(x, -std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(y, std::sqrt(0.5), 1e-12);
}

}  // namespace
}  // namespace plintor
