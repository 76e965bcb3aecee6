#include "platform/base/mathx.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct MulDivCase {
  int a, b, c, expected;
};

TEST(MulDiv, Table) {
  const MulDivCase cases[] = {
      {10, 10, 3, 33},                     // 33.33 down
      {3, 1, 2, 2},       {-3, 1, 2, -2},  // halves go away from zero
      {1, 5, 2, 3},       {-1, 5, 2, -3},  {1, -5, 2, -3}, {1, 5, -2, -3}, {-1, -5, 2, 3}, {-1, 5, -2, 3},
      {5, 1, 4, 1},       {7, 1, 4, 2},    {-5, 1, 4, -1}, {-7, 1, 4, -2},
      {0, 12345, 7, 0},
      {7, 1, 0, -1},      {0, 0, 0, -1},                                  // divisor 0
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},                               // product beyond 32 bits
      {100000, 100000, 10, 1000000000},
      {INT_MAX, 2, 1, -1}, {INT_MIN, -1, 1, -1}, {INT_MIN, 1, -1, -1},    // result outside int32
      {INT_MIN, 1, 1, INT_MIN}, {INT_MIN, 2, 2, INT_MIN}, {INT_MIN, INT_MIN, INT_MIN, INT_MIN},
      {1, 1, INT_MIN, 0},
  };
  for (const MulDivCase& t : cases)
    EXPECT_EQ(MulDiv(t.a, t.b, t.c), t.expected) << "MulDiv(" << t.a << ", " << t.b << ", " << t.c << ")";
}

}  // namespace
