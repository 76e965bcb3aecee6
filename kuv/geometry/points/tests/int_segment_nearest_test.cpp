#include "kuv/geometry/points/int_segment_nearest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kuv {
namespace {

TEST(NearestPointOnIntSegment, FootInsideElseTheNearerEnd) {
  double distance = 0, farDistance = 0;
  POINT nearest{}, farEnd{};
  NearestPointOnIntSegment({0, 10}, {0, 0}, {10, 10}, distance, farDistance, nearest, farEnd);
  EXPECT_NEAR(distance, std::sqrt(50.0), 1e-9);
  EXPECT_EQ(CPoint(nearest), CPoint(5, 5));
  EXPECT_EQ(CPoint(farEnd), CPoint(0, 0));  // both ends equally far: A
  EXPECT_NEAR(farDistance, 10.0, 1e-9);

  NearestPointOnIntSegment({3, 4}, {0, -5}, {0, 5}, distance, farDistance, nearest, farEnd);  // vertical
  EXPECT_EQ(distance, 3.0);
  EXPECT_EQ(CPoint(nearest), CPoint(0, 4));

  NearestPointOnIntSegment({20, 1}, {0, 0}, {10, 0}, distance, farDistance, nearest, farEnd);  // beyond the end
  EXPECT_EQ(CPoint(nearest), CPoint(10, 0));
  EXPECT_EQ(CPoint(farEnd), CPoint(0, 0));
}

}  // namespace
}  // namespace kuv
