#include "kuv/stitch/regionfill/angle_sweep.h"

#include <gtest/gtest.h>

namespace kuv::regionfill {
namespace {

TEST(IsOnDecreasingSweep, AnswersByTheOrderOfTheFirstTwoAngles) {
  struct Case {
    double a, b, t;
    int expected;
  };
  const Case cases[] = {
      {1, 1, 0.5, -1},                                                            // no sweep
      {3, 1, 2, 1},    {3, 1, 3, 1}, {3, 1, 1, 1}, {3, 1, 0.5, 0}, {3, 1, 4, 0},  // a > b: ends count as on it
      {1, 3, 2, 0},    {1, 3, 1, 0}, {1, 3, 3, 0}, {1, 3, 0.5, 1}, {1, 3, 4, 1},  // a < b: ends count as off it
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsOnDecreasingSweep(c.a, c.b, c.t), c.expected) << c.a << " " << c.b << " " << c.t;
}

}  // namespace
}  // namespace kuv::regionfill
