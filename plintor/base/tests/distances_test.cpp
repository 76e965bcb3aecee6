#include "plintor/base/distances.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plintor {
namespace {

void ExpectPoint(const POINT& p, int x, int y) {
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
}

TEST(PointDistances, PointToPointInFloatingPoint) {
  EXPECT_DOUBLE_EQ(IntPointDistanceXY(0, 0, 3, 4), 5);
  EXPECT_DOUBLE_EQ(IntPointDistance(POINT{1, 1}, 4, 5), 5);
  EXPECT_DOUBLE_EQ(DPointDistance(0.5, 0, 0.5, -2.5), 2.5);
  // Far-apart ints whose difference overflows 32 bits.
  EXPECT_DOUBLE_EQ(IntPointDistanceXY(-2000000000, 0, 2000000000, 0), 4e9);
}

TEST(PointLineDistance, LineAndShortLineFallback) {
  EXPECT_DOUBLE_EQ(PointLineDistance(5, 7, 0, 0, 10, 0), 7);
  EXPECT_DOUBLE_EQ(PointLineDistance(0, 10, 0, 0, 10, 10), std::sqrt(50.0));
  // L1 and L2 less than 1 apart: no line, measured to L2.
  EXPECT_DOUBLE_EQ(PointLineDistance(3, 4, 0, 0, 0, 0), 5);
  EXPECT_DOUBLE_EQ(PointLineDistanceD(3, 4.6, 0, 0, 0.6, 0.6), std::hypot(2.4, 4.0));
  EXPECT_DOUBLE_EQ(PointLineDistanceD(3, 4.5, 1, 1, 1.5, 1.5), std::hypot(1.5, 3.0));
}

TEST(PointLineFoot, RoundedFootAndSpecialLines) {
  ExpectPoint(PointLineFoot(0, 10, 0, 0, 10, 10), 5, 5);
  ExpectPoint(PointLineFoot(7, 3, 2, -5, 2, 9), 2, 3);   // vertical line
  ExpectPoint(PointLineFoot(7, 3, -5, 4, 9, 4), 7, 4);   // horizontal line
  ExpectPoint(PointLineFoot(7, 3, 1, 1, 1, 1), 7, 1);    // no line: taken as horizontal
  const tagDPOINT d = PointLineFootD(0, 1, 0, 0, 2, 1);  // unrounded foot
  EXPECT_NEAR(d.x, 0.4, 1e-12);
  EXPECT_NEAR(d.y, 0.2, 1e-12);
  int fx = 0, fy = 0;
  EXPECT_DOUBLE_EQ(PointLineFootDistance(0, 10, 0, 0, 10, 10, fx, fy), std::sqrt(50.0));
  EXPECT_EQ(fx, 5);
  EXPECT_EQ(fy, 5);
}

TEST(PointToSegmentDistances, NearestAndFarthestPoints) {
  double lo = 0, hi = 0;
  POINT n{}, f{};
  PointToSegmentDistances(5, 3, 0, 0, 10, 0, lo, hi, n, f);  // over a horizontal segment
  EXPECT_DOUBLE_EQ(lo, 3);
  EXPECT_DOUBLE_EQ(hi, std::hypot(5.0, 3.0));
  ExpectPoint(n, 5, 0);
  ExpectPoint(f, 0, 0);  // both ends equally far: the first

  PointToSegmentDistances(-4, 3, 0, 0, 10, 0, lo, hi, n, f);  // beyond the first end
  EXPECT_DOUBLE_EQ(lo, 5);
  ExpectPoint(n, 0, 0);
  ExpectPoint(f, 10, 0);

  PointToSegmentDistances(2, 7, 0, 0, 0, 10, lo, hi, n, f);  // beside a vertical segment
  EXPECT_DOUBLE_EQ(lo, 2);
  ExpectPoint(n, 0, 7);

  PointToSegmentDistances(1, 0, 0, 0, 4, 2, lo, hi, n, f);  // slanted: measured to the unrounded foot (0.8, 0.4)
  EXPECT_NEAR(lo, std::hypot(0.2, 0.4), 1e-12);
  ExpectPoint(n, 1, 0);
}

TEST(PointToSegmentDistances, SegmentOfOnePoint) {
  double lo = 0, hi = 0;
  POINT n{}, f{};
  PointToSegmentDistances(3, 4, 0, 0, 0, 0, lo, hi, n, f);
  EXPECT_DOUBLE_EQ(lo, 5);
  EXPECT_DOUBLE_EQ(hi, 5);
  ExpectPoint(n, 0, 0);
  ExpectPoint(f, 0, 0);
  PointToSegmentDistances(0, -6, 0, 0, 0, 0, lo, hi, n, f);  // px = x1: nearest taken as (px, y1)
  EXPECT_DOUBLE_EQ(lo, 6);
  EXPECT_DOUBLE_EQ(hi, 6);
  ExpectPoint(n, 0, 0);

  int nx = 0, ny = 0;
  EXPECT_DOUBLE_EQ(PointSegmentDistance(3, 4, 0, 0, 0, 0, nx, ny), 5);
  EXPECT_EQ(IsPointOnSegment(5, 5, 0, 0, 10, 10), 1);
  EXPECT_EQ(IsPointOnSegment(5, 6, 0, 0, 10, 10), 0);
}

TEST(PointRectDistances, OutlineOfTheRectangle) {
  double lo = 0, hi = 0;
  PointRectDistances(5, 5, RECT{0, 0, 10, 20}, lo, hi);
  EXPECT_DOUBLE_EQ(lo, 5);
  EXPECT_DOUBLE_EQ(hi, std::hypot(5.0, 15.0));
  PointRectDistances(-3, 24, RECT{0, 0, 10, 20}, lo, hi);
  EXPECT_DOUBLE_EQ(lo, 5);
  EXPECT_DOUBLE_EQ(hi, std::hypot(13.0, 24.0));
}

TEST(PointToPolylineDistances, TiesKeepTheEarlierSegment) {
  // P lies 5 from both the first and the last segment of a U; the first one wins.
  const POINT u[] = {{0, 10}, {0, 0}, {10, 0}, {10, 10}};
  double lo = 0, hi = 0;
  POINT n{}, f{};
  ASSERT_EQ(PointToPolylineDistances(u, 4, 5, 8, lo, hi, n, f), 1);
  EXPECT_DOUBLE_EQ(lo, 5);
  ExpectPoint(n, 0, 8);
  EXPECT_DOUBLE_EQ(hi, std::hypot(5.0, 8.0));
  ExpectPoint(f, 0, 0);

  ASSERT_EQ(PointToPolylineDistances(u, 1, 3, 6, lo, hi, n, f), 1);
  EXPECT_DOUBLE_EQ(lo, 5);
  EXPECT_DOUBLE_EQ(hi, 5);
  ExpectPoint(n, 0, 10);
  EXPECT_EQ(PointToPolylineDistances(u, 0, 3, 6, lo, hi), 0);
  EXPECT_EQ(PointToPolylineDistances(nullptr, 3, 3, 6, lo, hi), 0);
}

TEST(PointsOnSegments, InterpolateAndPointAtDistance) {
  POINT out{};
  ExpectPoint(InterpolatePoint(out, 0, 0, 10, 20, 1.5), 15, 30);  // beyond P2
  ExpectPoint(InterpolatePoint(out, 0, 0, 10, 20, -0.25), -3, -5);
  ExpectPoint(InterpolatePoint(0, 0, 5, 5, 0.5), 3, 3);  // 2.5 rounds up
  ExpectPoint(PointAtDistance(out, 0, 0, 30, 40, 25), 15, 20);
  ExpectPoint(PointAtDistance(out, 0, 0, 30, 40, 100), 60, 80);
  ExpectPoint(PointAtDistance(out, 0, 0, 30, 40, -10), -6, -8);
  ExpectPoint(PointAtDistance(out, 7, 7, 7, 7, 5), 7, 7);
}

TEST(ExtendSegment, LengthensAtBothEnds) {
  const struct {
    POINT p1, p2;
    double a, b;
    POINT e1, e2;
  } cases[] = {
      {{10, 0}, {0, 0}, 2, 3, {12, 0}, {-3, 0}},     {{0, 0}, {10, 0}, 2, 3, {-2, 0}, {13, 0}},
      {{5, 10}, {5, 0}, 1, -2, {5, 11}, {5, 2}},      // vertical, shortened at P2
      {{0, 0}, {30, 40}, 5, 10, {-3, -4}, {36, 48}},  // slanted
      {{4, 4}, {4, 4}, 5, 5, {4, 4}, {4, 4}},         // one point: nothing
  };
  for (const auto& c : cases) {
    POINT p1 = c.p1, p2 = c.p2;
    ExtendSegment(p1, p2, c.a, c.b);
    ExpectPoint(p1, c.e1.x, c.e1.y);
    ExpectPoint(p2, c.e2.x, c.e2.y);
  }
}

TEST(SegmentOutlineCorners, BandAroundTheSegment) {
  POINT c[4];
  POINT p1{0, 0}, p2{0, 0};
  SegmentOutlineCorners(p1, p2, 2, c);
  ExpectPoint(c[0], -2, -2);
  ExpectPoint(c[2], 2, 2);

  p1 = POINT{0, 0};
  p2 = POINT{10, 0};
  SegmentOutlineCorners(p1, p2, 2, c);
  ExpectPoint(c[0], -2, -2);
  ExpectPoint(c[1], 12, -2);
  ExpectPoint(c[2], 12, 2);
  ExpectPoint(c[3], -2, 2);

  p1 = POINT{0, 10};
  p2 = POINT{0, 0};
  SegmentOutlineCorners(p1, p2, 3, c);
  ExpectPoint(c[0], -3, 13);
  ExpectPoint(c[2], 3, -3);

  // Slanted: the 3-4-5 direction, w = 5; the ends stay lengthened.
  p1 = POINT{0, 0};
  p2 = POINT{30, 40};
  SegmentOutlineCorners(p1, p2, 5, c);
  ExpectPoint(p1, -3, -4);
  ExpectPoint(p2, 33, 44);
  ExpectPoint(c[0], 1, -7);
  ExpectPoint(c[1], 37, 41);
  ExpectPoint(c[2], 29, 47);
  ExpectPoint(c[3], -7, -1);
}

}  // namespace
}  // namespace plintor
