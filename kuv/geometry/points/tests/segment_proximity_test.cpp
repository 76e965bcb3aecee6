#include "kuv/geometry/points/segment_proximity.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

TEST(IsPointNearSegment, SlackOfOneAndTheProjectedDistance) {
  tagxypoint out{};
  ASSERT_EQ(IsPointNearSegment({0, 0}, {10, 0}, {5, 0.5}, &out), 1);
  EXPECT_NEAR(out.x, 5.0249, 1e-4);
  EXPECT_EQ(out.y, 0);
  EXPECT_EQ(IsPointNearSegment({0, 0}, {10, 0}, {5, 3}, nullptr), 0);
  ASSERT_EQ(IsPointNearSegment({0, 0}, {10, 0}, {-0.3, 0}, &out), 1);
  EXPECT_NEAR(out.x, 0.3, 1e-12);
  EXPECT_EQ(IsPointNearSegment({0, 0}, {0.9, 0}, {0.4, 0}, nullptr), 0);
}

}  // namespace
}  // namespace kuv
