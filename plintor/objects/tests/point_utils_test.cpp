#include <gtest/gtest.h>

#include <cmath>

#include "plintor/objects/stitchshapes/point_utils.h"

namespace plintor {
namespace {

TEST(PointUtilsTest, DistanceAndDirection) {
  EXPECT_DOUBLE_EQ(PointDistanceXY(0, 0, 3, 4), 5.0);
  const double pi = 2 * std::asin(1.0);
  EXPECT_DOUBLE_EQ(SegmentDirection(0, 0, 0, -1), 3 * pi / 2);
  EXPECT_DOUBLE_EQ(SegmentDirection(0, 0, -1, 0), pi);
  EXPECT_DOUBLE_EQ(SegmentDirection(0, 0, 0, 0), 0);
  EXPECT_DOUBLE_EQ(SegmentDirection(0, 0, 0, 5), pi / 2);  // stored coordinates: y down is a quarter turn
}

}  // namespace
}  // namespace plintor
