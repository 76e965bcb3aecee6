#include "plintor/base/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "plintor/base/tolerance.h"

namespace plintor {
namespace {

const double kPi = std::acos(-1.0);

TEST(AngleConstants, DerivedFromOneValueOfPi) {
  EXPECT_DOUBLE_EQ(g_Pi, kPi);
  EXPECT_EQ(g_TwoPi, 2 * g_Pi);
  EXPECT_EQ(g_RadPerDegree, g_Pi / 180);
}

TEST(ToleranceTests, Boundaries) {
  EXPECT_EQ(SignOfDouble(0.5), 1);
  EXPECT_EQ(SignOfDouble(0.0), 0);
  EXPECT_EQ(SignOfDouble(-1e-300), -1);
  EXPECT_EQ(IsNearZero(1e-15), 1);
  EXPECT_EQ(IsNearZero(-1e-15), 1);
  EXPECT_EQ(IsNearZero(2e-15), 0);
  EXPECT_EQ(IsNearOne(1.000000000000001), 1);
  EXPECT_EQ(IsNearOne(1.00000000001), 0);
  EXPECT_EQ(IsNearMinusOne(-0.999999999999999), 1);
  EXPECT_EQ(IsNearMinusOne(1.0), 0);
  EXPECT_EQ(IsNearUnitMagnitude(-1.0), 1);
  EXPECT_EQ(IsNearUnitMagnitude(0.5), 0);
}

TEST(VectorAngle, QuadrantsAxesAndZeroVector) {
  const struct {
    int dx, dy;
    double expected;
  } cases[] = {
      {0, 0, -2 * kPi}, {0, 5, kPi / 2},      {0, -5, 3 * kPi / 2},  {-3, 0, kPi},         {3, 0, 0},
      {1, 1, kPi / 4},  {-1, 1, 3 * kPi / 4}, {-1, -1, 5 * kPi / 4}, {1, -1, 7 * kPi / 4},
  };
  for (const auto& c : cases) EXPECT_NEAR(VectorAngle(c.dx, c.dy), c.expected, 1e-12) << c.dx << "," << c.dy;

  EXPECT_NEAR(VectorAngleInMode(1, 1, 1), 7 * kPi / 4, 1e-12);  // (1, 1) lies below the x axis with y down
  EXPECT_NEAR(VectorAngleInMode(1, 1, AXIS_Y_UP), kPi / 4, 1e-12);
  EXPECT_NEAR(VectorAngleInModeD(0.0, 2.5, 1), 3 * kPi / 2, 1e-12);
  EXPECT_NEAR(VectorAngleInMode(0, INT32_MIN, 1), kPi / 2, 1e-12);  // negating the extreme int stays defined

  const int quadrants[][3] = {{1, 0, 1}, {0, 1, 2}, {-1, 0, 3}, {0, -1, 4}, {0, 0, -1}};
  for (const auto& q : quadrants) EXPECT_EQ(VectorQuadrant(q[0], q[1]), q[2]);
}

TEST(NormalizeAngles, WholeTurnsAreRemoved) {
  const double cases[][2] = {
      {-0.5, 2 * kPi - 0.5}, {4 * kPi + 0.25, 0.25}, {2 * kPi, 0}, {1.0, 1.0}, {-4 * kPi - 1, 2 * kPi - 1},
  };
  for (const auto& c : cases) {
    double a = c[0];
    NormalizeRadians(a);
    EXPECT_NEAR(a, c[1], 1e-12) << c[0];
  }
  double huge = 1e11;  // more turns than a 32-bit count holds: still lands in range
  NormalizeRadians(huge);
  EXPECT_GE(huge, 0);
  EXPECT_LT(huge, 2 * kPi);
  double d = -90;
  NormalizeDegrees(d);
  EXPECT_EQ(d, 270);
  d = 720;
  NormalizeDegrees(d);
  EXPECT_EQ(d, 0);
}

TEST(AngleSweep, DirectionsAndEqualAngles) {
  EXPECT_EQ(AngleSweep(1, 1, 1), 0);
  EXPECT_EQ(AngleSweep(1, 1, 0), 0);
  EXPECT_NEAR(AngleSweep(0.5, 0.25, 1), 2 * kPi - 0.25, 1e-12);
  EXPECT_NEAR(AngleSweep(0.5, 0.25, 0), 0.25, 1e-12);
  EXPECT_NEAR(AngleSweep(0.25, 0.5, 1), 0.25, 1e-12);
  EXPECT_EQ(AngleSweep(0.5, 0.25, 2), 0);
  EXPECT_EQ(AngleSweep(0.5, 0.25, -1), 0);

  // The middle of the sweep in both directions.
  EXPECT_NEAR(InterpolateAngle(6.0, 0.5, 1, 0.5), (6.0 + 0.5 + 2 * kPi) / 2, 1e-12);
  EXPECT_NEAR(InterpolateAngle(0.5, 6.0, 0, 0.5), (6.0 + 0.5 + 2 * kPi) / 2, 1e-12);
  EXPECT_EQ(InterpolateAngle(0.5, 6.0, 3, 0.5), 0);
}

TEST(IsAngleInArc, GivesTheArcDirection) {
  for (double x : {0.0, 1.0, 3.0, -2.0}) EXPECT_EQ(IsAngleInArc(1, 1, x), -1) << x;
  EXPECT_EQ(IsAngleInArc(1, 2, 1), 0);
  EXPECT_EQ(IsAngleInArc(2, 1, 2), 1);
  EXPECT_EQ(IsAngleInArc(1, 2, 3), 1);
  EXPECT_EQ(IsAngleInArc(2, 1, 3), 0);
  // Start 0, middle pi/2, end pi: counter-clockwise (increasing).
  EXPECT_EQ(IsAngleInArc(0, kPi / 2, kPi), 1);
  EXPECT_EQ(IsAngleInArc(kPi, kPi / 2, 0), 0);
}

TEST(LineAngle, DirectionWithYDown) {
  EXPECT_EQ(LineAngle(0, 0, 0, 0), 0);
  EXPECT_NEAR(LineAngle(0, 0, 0, -4), kPi / 2, 1e-12);
  EXPECT_NEAR(LineAngle(0, 0, 0, 4), -kPi / 2, 1e-12);
  EXPECT_NEAR(LineAngle(0, 0, 1, -1), kPi / 4, 1e-12);
  EXPECT_NEAR(LineAngle(0, 0, 1, 1), -kPi / 4, 1e-12);
  EXPECT_NEAR(LineAngle(0, 0, -1, 0), kPi, 1e-12);
  EXPECT_NEAR(LineAngle(0, 0, -1, 1), -3 * kPi / 4, 1e-12);
}

TEST(VertexSweepAngle, IncreasingTurnFromSecondRayToFirst) {
  // Vertex at the origin, P3 along +x, P1 above it on the screen (y down): a quarter turn.
  EXPECT_NEAR(VertexSweepAngle(0, -10, 0, 0, 10, 0), kPi / 2, 1e-12);
  EXPECT_NEAR(VertexSweepAngle(10, 0, 0, 0, 0, -10), 3 * kPi / 2, 1e-12);
  EXPECT_NEAR(VertexSweepAngleInt(POINT{5, 5}, POINT{0, 5}, POINT{-5, 5}), kPi, 1e-12);
}

TEST(Bisectors, OppositeVectorsAndZeroVectors) {
  tagDPOINT out{};
  EXPECT_EQ(BisectorVector(1, 0, -1, 0, out), 1);
  EXPECT_NEAR(out.x, 0, 1e-12);
  EXPECT_NEAR(out.y, 0, 1e-12);

  EXPECT_EQ(BisectorVectorByAngle(1, 0, -1, 0, out), 1);
  EXPECT_NEAR(std::hypot(out.x, out.y), 1000, 1e-9);
  EXPECT_NEAR(out.x * 1 + out.y * 0, 0, 1e-9);  // perpendicular to both

  EXPECT_EQ(BisectorVector(3, 0, 0, 7, out), 1);
  EXPECT_NEAR(out.x, 500, 1e-9);
  EXPECT_NEAR(out.y, 500, 1e-9);

  EXPECT_EQ(BisectorVector(0, 0, 2, 3, out), 0);
  EXPECT_EQ(out.x, 2);
  EXPECT_EQ(out.y, 3);
  EXPECT_EQ(BisectorVectorByAngle(2, 3, 0, 0, out), 0);
  EXPECT_EQ(out.x, 0);
}

TEST(Bisectors, ByAngleTakesTheIncreasingSweepBeyondPi) {
  // From +x (y down, angle 0) to straight down on the screen (angle 3pi/2): the bisector lies at 3pi/4, up-left.
  tagDPOINT out{};
  EXPECT_EQ(BisectorVectorByAngle(1, 0, 0, 1, out), 1);
  EXPECT_NEAR(out.x, -1000 / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(out.y, -1000 / std::sqrt(2.0), 1e-9);
}

TEST(GetDirectionAngle, ZeroVectorGivesZeroAndAxesTheirQuarterTurns) {
  EXPECT_EQ(GetDirectionAngle(0, 0), 0.0);
  EXPECT_DOUBLE_EQ(GetDirectionAngle(0, 5), kPi / 2);
  EXPECT_DOUBLE_EQ(GetDirectionAngle(0, -5), 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(GetDirectionAngle(-3, 0), kPi);
  EXPECT_DOUBLE_EQ(GetDirectionAngle(1, -1), 7 * kPi / 4);
  EXPECT_DOUBLE_EQ(GetDirectionAngle(-1, 1), 3 * kPi / 4);
  EXPECT_LT(GetDirectionAngle(1000, -1), 2 * kPi);
  EXPECT_GT(GetDirectionAngle(1000, -1), 2 * kPi - 0.01);
}

TEST(GetSignedAngleAbout, TurnsIntoMinusPiToPiAndReverses) {
  // Vertex at the origin, P1 to the right, P2 above on the screen (y down): V->P2 points up, at pi/2.
  EXPECT_DOUBLE_EQ(GetSignedAngleAbout(10, 0, 0, -10, 0, 0, 0), -kPi / 2);
  EXPECT_DOUBLE_EQ(GetSignedAngleAbout(10, 0, 0, -10, 0, 0, 1), kPi / 2);
  // 7pi/4 - 0 is brought back by a whole turn.
  EXPECT_DOUBLE_EQ(GetSignedAngleAbout(10, 10, 10, 0, 0, 0, 0), -kPi / 4);
  // A zero leg counts as direction 0.
  EXPECT_DOUBLE_EQ(GetSignedAngleAbout(0, 0, -10, 0, 0, 0, 0), -kPi);
  // Exactly a half turn is not folded either way.
  EXPECT_DOUBLE_EQ(GetSignedAngleAbout(-1, 0, 1, 0, 0, 0, 0), kPi);
  EXPECT_DOUBLE_EQ(GetSignedAngleAbout(-1, 0, 1, 0, 0, 0, 1), -kPi);
}

}  // namespace
}  // namespace plintor
