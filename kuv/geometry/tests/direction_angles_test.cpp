#include "kuv/geometry/direction_angles.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

TEST(DirectionAngleDegrees, RangeExcludesZeroAndKeeps360) {
  struct Case {
    tagxypoint a, b;
    double degrees;
  };
  const Case cases[] = {{{0, 0}, {1, 0}, 360}, {{0, 0}, {0, 1}, 90}, {{0, 0}, {-1, 0}, 180},
                        {{0, 0}, {0, -1}, 270}, {{0, 0}, {1, 1}, 45}};
  for (const Case& c : cases) EXPECT_NEAR(DirectionAngleDegrees(c.a, c.b), c.degrees, 1e-9) << c.degrees;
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

}  // namespace
}  // namespace kuv
