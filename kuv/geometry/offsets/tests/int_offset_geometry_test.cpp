#include "kuv/geometry/offsets/int_offset_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kuv {
namespace {

CCurvePoint P(INT x, INT y) {
  CCurvePoint p;
  p.x = x;
  p.y = y;
  return p;
}

TEST(IntOffsetGeometry, RoundToIntAwayUsesItsWiderHalf) {
  struct Case {
    double v;
    INT expected;
  } cases[] = {{0.4999995, 1}, {-0.4999995, -1}, {0.4999989, 0}, {-0.4999989, 0},
               {2.4999995, 3}, {-2.4999995, -3}, {2.6, 3},        {-2.2, -2}};
  for (const Case& c : cases) EXPECT_EQ(RoundToIntAway(c.v), c.expected) << c.v;
}

TEST(IntOffsetGeometry, GridVectorAngleHasTheYAxisReversedAndMarksTheZeroVector) {
  EXPECT_EQ(GridVectorAngle(0, 0), -kGridTwoPi);
  EXPECT_EQ(GridVectorAngle(1, 0), 0.0);
  EXPECT_DOUBLE_EQ(GridVectorAngle(0, 1), kGridPi / 2);
  EXPECT_DOUBLE_EQ(GridVectorAngle(-1, 0), kGridPi);
  EXPECT_DOUBLE_EQ(GridVectorAngle(0, -1), 3 * kGridPi / 2);
  EXPECT_DOUBLE_EQ(GridVectorAngle(-1, 1), 3 * kGridPi / 4);
  EXPECT_DOUBLE_EQ(GridVectorAngle(-1, -1), 5 * kGridPi / 4);
  EXPECT_DOUBLE_EQ(GridVectorAngle(1, -1), 7 * kGridPi / 4);
}

TEST(IntOffsetGeometry, NormalizeAngleBringsAnglesIntoOneTurn) {
  for (double a : {-kGridTwoPi, -0.5, 0.0, 1.0, kGridTwoPi, 3 * kGridTwoPi + 0.25}) {
    double v = a;
    NormalizeAngle(v);
    EXPECT_GE(v, 0.0) << a;
    EXPECT_LT(v, kGridTwoPi) << a;
    EXPECT_NEAR(std::remainder(v - a, kGridTwoPi), 0.0, 1e-9) << a;
  }
}

TEST(IntOffsetGeometry, CornerAngleIsPiStraightOnAndZeroForAReversal) {
  EXPECT_EQ(CornerAngle(1.0, 1.0), kGridPi);
  EXPECT_EQ(CornerAngle(kGridTwoPi + 1.0, 1.0), kGridPi);  // the incoming angle is reduced first
  EXPECT_NEAR(CornerAngle(0.0, kGridPi), 0.0, 1e-12);
  EXPECT_NEAR(CornerAngle(0.0, 3 * kGridPi / 2), kGridPi / 2, 1e-12);
  EXPECT_NEAR(CornerAngle(kGridPi / 2, 0.0), kGridPi / 2, 1e-12);
}

TEST(IntOffsetGeometry, PolarGridPointAndSignedDistanceFollowTheGrid) {
  const CCurvePoint up = PolarGridPoint(10, 10, 5, kGridPi / 2);
  EXPECT_EQ(up.x, 10);
  EXPECT_EQ(up.y, 5);  // a positive angle points to smaller y
  EXPECT_EQ(SignedGridPointDistance(P(3, 4), P(0, 0)), 5.0);
  EXPECT_EQ(SignedGridPointDistance(P(0, 0), P(3, 4)), -5.0);
  EXPECT_EQ(SignedGridPointDistance(P(0, 5), P(0, 0)), 5.0);
  EXPECT_EQ(SignedGridPointDistance(P(0, 0), P(0, 0)), -0.0);
  const CCurvePoint mid = ScaledGridPointSum(P(1, -1), P(2, -2), 0.5);
  EXPECT_EQ(mid.x, 2);  // 1.5 away from zero
  EXPECT_EQ(mid.y, -2);
}

TEST(IntOffsetGeometry, SegmentCrossingCases) {
  struct Case {
    const char* what;
    CCurvePoint a, d, g, m;
    INT result;
    CCurvePoint crossing;
  } cases[] = {
      {"proper crossing", P(0, 0), P(10, 10), P(0, 10), P(10, 0), kGridOneCrossing, P(5, 5)},
      {"touching at an end of one", P(0, 0), P(10, 0), P(5, 0), P(5, 10), kGridOneCrossing, P(5, 0)},
      {"lines cross outside", P(0, 0), P(10, 0), P(5, 1), P(5, 10), kGridNoCrossing, P(0, 0)},
      {"parallel apart", P(0, 0), P(10, 0), P(0, 5), P(10, 5), kGridNoCrossing, P(0, 0)},
      {"collinear overlap", P(0, 0), P(10, 0), P(5, 0), P(20, 0), kGridOverlap, P(5, 0)},
      {"collinear end to end", P(0, 0), P(10, 0), P(10, 0), P(20, 0), kGridOneCrossing, P(10, 0)},
      {"collinear apart", P(0, 0), P(10, 0), P(11, 0), P(20, 0), kGridNoCrossing, P(0, 0)},
  };
  for (const Case& c : cases) {
    CCurvePoint x = P(-99, -99);
    EXPECT_EQ(SegmentCrossing(c.a, c.d, c.g, c.m, x), c.result) << c.what;
    if (c.result != kGridNoCrossing) {
      EXPECT_EQ(x.x, c.crossing.x) << c.what;
      EXPECT_EQ(x.y, c.crossing.y) << c.what;
    }
  }
}

TEST(IntOffsetGeometry, DisjointXExtentsGiveNoCrossingWhateverTheYExtents) {
  CCurvePoint x = P(7, 7);
  // The y extents overlap and the lines cross; only x is compared.
  EXPECT_EQ(SegmentCrossing(P(0, 0), P(10, 10), P(11, 10), P(20, -10), x), kGridNoCrossing);
  EXPECT_EQ(x.x, 7);
  EXPECT_EQ(x.y, 7);
}

TEST(IntOffsetGeometry, BisectionLandsOnTheReferenceLine) {
  // A steep short segment against a long flat one: the result lies next to the crossing (5, 3).
  const CCurvePoint x = BisectSegmentCrossing(P(4, 0), P(6, 7), P(0, 3), P(100, 3));
  EXPECT_NEAR(x.y, 3, 1);
  EXPECT_NEAR(x.x, 5, 1);
}

TEST(IntOffsetGeometry, OffsetLoopLengthRunsFromTheCrossingAroundTheLoop) {
  // Segments 0-1 and 4-5 cross at (5, 0); the loop is 1, 2, 3, 4.
  const CCurvePoint o[] = {P(0, 0), P(10, 0), P(10, 10), P(5, 10), P(5, 5), P(5, -5)};
  EXPECT_DOUBLE_EQ(OffsetLoopLength(o, 0, 6, P(5, 0)), 5 + 10 + 5 + 5 + 5);
  // A loop of the crossing segments alone: nothing in between.
  EXPECT_DOUBLE_EQ(OffsetLoopLength(o, 0, 3, P(5, 0)), 5 + std::hypot(5.0, 10.0));
}

}  // namespace
}  // namespace kuv
