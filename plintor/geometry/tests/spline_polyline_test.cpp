#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plintor/geometry/outline/spline_curve.h"

namespace plintor::test {
namespace {

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

const std::vector<POINT> kLine = {{0, 0}, {30, 40}, {30, 100}};  // segment lengths 50 and 60

TEST(SplinePolylineTest, PositionsAndLengthsAlongTheLine) {
  const POINT* l = kLine.data();
  EXPECT_TRUE(Same(SplineCurve::PointAtLength(l, 3, 0), {0, 0}));
  EXPECT_TRUE(Same(SplineCurve::PointAtLength(l, 3, 25), {15, 20}));
  EXPECT_TRUE(Same(SplineCurve::PointAtLength(l, 3, 50), {30, 40}));
  EXPECT_TRUE(Same(SplineCurve::PointAtLength(l, 3, 110), {30, 100}));
  EXPECT_TRUE(Same(SplineCurve::PointAtLength(l, 3, 500), {30, 100}));
  EXPECT_TRUE(Same(SplineCurve::PointAtLength(l, 3, -5), {0, 0}));
  EXPECT_DOUBLE_EQ(SplineCurve::LengthAtPoint(l, 3, {30, 40}), 50);
  EXPECT_DOUBLE_EQ(SplineCurve::LengthAtPoint(l, 3, {30, 70}), 80);
  EXPECT_DOUBLE_EQ(SplineCurve::LengthAtPoint(l, 3, {0, 0}), 0);
}

TEST(SplinePolylineTest, NearestSegmentIgnoresTenOrMore) {
  const std::vector<POINT> l = {{0, 0}, {100, 0}, {100, 100}};
  EXPECT_EQ(SplineCurve::NearestSegment(l.data(), 3, {50, 9}, 0), 0);
  EXPECT_EQ(SplineCurve::NearestSegment(l.data(), 3, {50, 10}, 0), -1);
  EXPECT_EQ(SplineCurve::NearestSegment(l.data(), 3, {95, 50}, 0), 1);
  EXPECT_EQ(SplineCurve::NearestSegment(l.data(), 3, {50, 1}, 1), -1);
}

TEST(SplinePolylineTest, AFootBeyondASlantedSegmentGoesToTheEndChosenByX) {
  EXPECT_DOUBLE_EQ(SplineCurve::PointSegmentDistance({5, 0}, {0, 0}, {10, 0}), 0);
  EXPECT_DOUBLE_EQ(SplineCurve::PointSegmentDistance({5, 20}, {0, 0}, {0, 10}), 10 * std::sqrt(1.25));
  EXPECT_DOUBLE_EQ(SplineCurve::PointSegmentDistance({20, 5}, {0, 0}, {10, 10}), std::hypot(10.0, 5.0));
}

TEST(SplinePolylineTest, ProbesCrossInsideAndThroughVerticesNotAtTheirOwnEnd) {
  const std::vector<POINT> l = {{0, 10}, {50, 10}, {100, 10}};
  POINT at{};
  EXPECT_EQ(SplineCurve::NearestCrossing({20, 0}, {20, 20}, l.data(), 3, at, 0), 0);
  EXPECT_TRUE(Same(at, {20, 10}));
  // Only touching at the probe's own end.
  EXPECT_EQ(SplineCurve::NearestCrossing({20, 0}, {20, 10}, l.data(), 3, at, 0), -1);
  // Through the vertex shared by both segments: the earlier wins.
  EXPECT_EQ(SplineCurve::NearestCrossing({50, 0}, {50, 20}, l.data(), 3, at, 0), 0);
  EXPECT_TRUE(Same(at, {50, 10}));
  EXPECT_EQ(SplineCurve::SegmentCrossing({0, 0}, {100, 0}, {0, 5}, {100, 5}, at), 0);
  EXPECT_EQ(SplineCurve::SegmentCrossing({0, 0}, {100, 0}, {50, 0}, {150, 0}, at), 0);
}

}  // namespace
}  // namespace plintor::test
