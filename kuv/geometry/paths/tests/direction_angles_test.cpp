#include "kuv/geometry/paths/direction_angles.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

TEST(DirectionAngleDegrees, RangeExcludesZeroAndKeeps360) {
  struct Case {
    tagxypoint a, b;
    double degrees;
  };
  const Case cases[] = {{{0, 0}, {1, 0}, 360},
                        {{0, 0}, {0, 1}, 90},
                        {{0, 0}, {-1, 0}, 180},
                        {{0, 0}, {0, -1}, 270},
                        {{0, 0}, {1, 1}, 45}};
  for (const Case& c : cases) EXPECT_NEAR(DirectionAngleDegrees(c.a, c.b), c.degrees, 1e-9) << c.degrees;
}

TEST(DirectionAngleDegreesB, RangeKeepsZeroAndExcludes360) {
  EXPECT_NEAR(DirectionAngleDegreesB({0, 0}, {1, 0}), 0, 1e-9);  // the first form gives 360 here
  EXPECT_NEAR(DirectionAngleDegreesB({0, 0}, {0, 1}), 90, 1e-9);
  EXPECT_NEAR(DirectionAngleDegreesB({0, 0}, {-1, 0}), 180, 1e-9);
  EXPECT_NEAR(DirectionAngleDegreesB({0, 0}, {0, -1}), 270, 1e-9);
}

TEST(AngleStepBetween, DividesByTheCountBelowThreeElseByTwoLess) {
  const std::pair<int, double> cases[] = {{1, 60}, {2, 30}, {3, 60}, {5, 20}, {8, 10}};
  for (const auto& [count, expectedStep] : cases) {
    double step = 0;
    EXPECT_DOUBLE_EQ(AngleStepBetween(30, 90, step, -1000.0, count), 60);
    EXPECT_DOUBLE_EQ(step, expectedStep) << count;
  }
}

TEST(AngleStepBetween, PlainAndAcrossTheXAxis) {
  double step = 0;
  EXPECT_DOUBLE_EQ(AngleStepBetween(100, 40, step, -1000.0, 8), 60);
  EXPECT_DOUBLE_EQ(step, -10);  // divided by 8 - 2
  EXPECT_DOUBLE_EQ(AngleStepBetween(350, 20, step, 355, 2), 30);
  EXPECT_DOUBLE_EQ(step, 15);
  EXPECT_DOUBLE_EQ(AngleStepBetween(20, 350, step, 10, 4), 30);
  EXPECT_DOUBLE_EQ(step, 15);
  EXPECT_DOUBLE_EQ(AngleStepBetween(350, 20, step, -1000.0, 4), 330);  // no third direction: the long way
  EXPECT_DOUBLE_EQ(AngleStepBetween(10, 20, step, -1000.0, 0), 10);
  EXPECT_EQ(step, 0);  // no points: no step instead of a division by zero
}

std::vector<double> Angles(const CalPointList& points) {
  std::vector<double> angles;
  for (const tagsu_dPOINT_Cal& p : points) angles.push_back(p.value);
  return angles;
}

TEST(DivideWithDirectionAngles, InterpolatesFromTheFirstStepToTheLast) {
  // 100 along +x, then 100 along +y, at steps of 10: 21 points.
  const DesignPointList path = test::Polyline({{0, 0}, {100, 0}, {100, 100}});
  CalPointList points;
  DivideWithDirectionAngles(points, path, 10);
  const std::vector<double> angles = Angles(points);
  ASSERT_EQ(angles.size(), 21u);
  EXPECT_EQ(angles[0], kCalValueUnset);  // no point before the head
  // From 180 (the first step) to 270 (the last) in 19 steps of 90 / 19, rounded to single precision.
  for (size_t i = 1; i < angles.size(); ++i) EXPECT_EQ(angles[i], double(float(180 + 90.0 / 19 * double(i - 1)))) << i;
}

TEST(DivideWithDirectionAngles, FirstNewPointLooksBackToTheListsLastPoint) {
  CalPointList points;
  tagsu_dPOINT_Cal before;
  before.x = 0;
  before.y = -10;
  points.AddTail(before);
  DivideWithDirectionAngles(points, test::Polyline({{0, 0}, {30, 0}}), 10);
  const std::vector<double> angles = Angles(points);
  ASSERT_EQ(angles.size(), 5u);
  EXPECT_EQ(angles[0], kCalValueUnset);  // the old point is left alone
  EXPECT_NEAR(angles[1], 270, 1e-9);     // the direction from the old point, as DirectionAngleDegrees gives it
  for (size_t i = 2; i < angles.size(); ++i) EXPECT_EQ(angles[i], 180) << i;
}

TEST(DivideWithDirectionAngles, NothingAddedOrASinglePointLeavesAnglesUnset) {
  CalPointList points;
  DivideWithDirectionAngles(points, DesignPointList(), 10);
  EXPECT_TRUE(points.IsEmpty());
  DivideWithDirectionAngles(points, test::Polyline({{5, 5}}), 10);
  EXPECT_EQ(Angles(points), std::vector<double>{kCalValueUnset});
}

}  // namespace
}  // namespace kuv
