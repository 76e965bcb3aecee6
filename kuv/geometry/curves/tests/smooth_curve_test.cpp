#include "kuv/geometry/curves/smooth_curve.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

std::vector<tagsu_dPOINT> Curve(std::vector<tagxypoint> points, double ox = 0, double oy = 0) {
  DesignPointList out;
  InterpolateSmoothCurve(int(points.size()), points.data(), out, ox, oy);
  return test::Items(out);
}

TEST(InterpolateSmoothCurve, PointsOnALineGiveAStraightRunThroughThem) {
  const std::vector<tagsu_dPOINT> curve = Curve({{0, 0}, {10, 0}, {20, 0}}, 100, 50);
  // Pieces: 0 to 5 (L = 5, one sample) and 5 to 15 around the middle point (L = 10, X = 1, 11 samples).
  ASSERT_EQ(curve.size(), 1u + 1 + 11 + 1);
  EXPECT_DOUBLE_EQ(curve[0].x, 100);
  EXPECT_DOUBLE_EQ(curve[1].x, 100);  // P0 twice
  for (size_t i = 2; i + 1 < curve.size(); ++i) {
    EXPECT_NEAR(curve[i].y, 50, 1e-9) << i;
    EXPECT_NEAR(curve[i].x, 100 + 5 + double(i - 2), 1e-9) << i;
  }
  EXPECT_DOUBLE_EQ(curve.back().x, 120);
}

TEST(InterpolateSmoothCurve, SampleCountsFollowThePieceLength) {
  // Middle piece from the middle of gap 1 to the middle of gap 2: its length is (200 + 0) / 2 = 100.
  // First pieces: L = 50 (X = 5) and L = 500 (X = 50), 11 samples each.
  EXPECT_EQ(Curve({{0, 0}, {100, 0}, {200, 0}}).size(), 1u + 11 + 11 + 1);   // L = 100: X = 10
  EXPECT_EQ(Curve({{0, 0}, {1000, 0}, {2000, 0}}).size(), 1u + 11 + 84 + 1);  // L = 1000: X = 12
}

TEST(InterpolateSmoothCurve, CrowdedPointsAreSkipped) {
  std::vector<tagxypoint> points = {{0, 0}, {10, 0}, {11, 5}, {20, 0}};
  const std::vector<tagsu_dPOINT> with = Curve(points);
  const std::vector<tagsu_dPOINT> without = Curve({{0, 0}, {10, 0}, {20, 0}});
  // (11, 5) is more than 2 from (10, 0): kept. (10.5, 0) would not be.
  EXPECT_NE(with.size(), without.size());
  EXPECT_EQ(Curve({{0, 0}, {10, 0}, {10.5, 1}, {20, 0}}).size(), without.size());
}

TEST(InterpolateSmoothCurve, FewerThanThreePointsAreCopied) {
  const std::vector<tagsu_dPOINT> curve = Curve({{0, 0}, {1, 0}, {10, 0}}, 1, 1);
  ASSERT_EQ(curve.size(), 2u);
  EXPECT_DOUBLE_EQ(curve[1].x, 11);
  EXPECT_TRUE(Curve({}).empty());
}

}  // namespace
}  // namespace kuv
