#include "kuv/stitch/columnengine/path_stepping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;

DesignPointList Straight(double length) { return Path({Pt(0, 0), Pt(length, 0)}); }

TEST(PointAtDistanceTowards, ExtrapolatesAndRefusesCoincidentPoints) {
  tagsu_dPOINT out = Pt(-1, -1, kPointArcStart);
  EXPECT_TRUE(PointAtDistanceTowards(Pt(0, 0), Pt(10, 0), 15, out));
  EXPECT_EQ(out.x, 15);  // beyond the end
  EXPECT_EQ(out.kind, kPointArcStart);
  EXPECT_TRUE(PointAtDistanceTowards(Pt(0, 0), Pt(0, 10), -2, out));
  EXPECT_EQ(out.y, -2);

  out = Pt(7, 7);
  EXPECT_FALSE(PointAtDistanceTowards(Pt(1, 1), Pt(1, 1), 5, out));
  EXPECT_EQ(out.x, 7);  // left as it was
  EXPECT_FALSE(PointAtDistanceTowards(Pt(1, 1), Pt(1, 1), 0, out));
  EXPECT_EQ(out.x, 1);
}

TEST(PointAtPathDistance, FindsPointsOnTheSegmentsUpToTheEnd) {
  const DesignPointList line = Path({Pt(0, 0), Pt(30, 0), Pt(30, 40)});
  tagsu_dPOINT point = Pt(-1, -1, kPointArcStart);
  ASSERT_TRUE(PointAtPathDistance(point, line, 0));
  ExpectPoints({{point.x, point.y}}, {{0, 0}}, 0);
  EXPECT_EQ(point.kind, kPointArcStart);  // only x and y are written
  ASSERT_TRUE(PointAtPathDistance(point, line, 50));
  ExpectPoints({{point.x, point.y}}, {{30, 20}}, 1e-12);
  ASSERT_TRUE(PointAtPathDistance(point, line, 70));
  ExpectPoints({{point.x, point.y}}, {{30, 40}}, 1e-12);

  point = Pt(5, 5);
  EXPECT_FALSE(PointAtPathDistance(point, line, 70.001));
  EXPECT_FALSE(PointAtPathDistance(point, Path({Pt(1, 1)}), 0));
  ExpectPoints({{point.x, point.y}}, {{5, 5}}, 0);
}

TEST(StepPathAtLength, EachPieceIsDividedOnItsOwnAndJointsComeOnce) {
  DesignPointList out;
  StepPathAtLength(Path({Pt(0, 0), Pt(60, 0), Pt(60, 40)}), 0, out, 0, 25);
  ExpectPoints(PointsOf(out), {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {60, 20}, {60, 40}}, 1e-9);

  out.RemoveAll();
  StepPathAtLength(Straight(90), 0, out, 0, 20);
  ExpectNear(Xs(out), {0, 18, 36, 54, 72, 90}, 1e-9);

  out.RemoveAll();
  StepPathAtLength(Straight(100), 0, out, 0, 30);  // floor(3.33 + 0.6667) = 4 steps
  ExpectNear(Xs(out), {0, 25, 50, 75, 100}, 1e-9);
}

TEST(StepPathAtLength, StartsWhereTheOutputEndsAndDropsThatPoint) {
  DesignPointList out = Path({Pt(-9, -9), Pt(-5, -5)});
  StepPathAtLength(Straight(20), 0, out, 0, 10);
  ExpectPoints(PointsOf(out), {{-9, -9}, {0, 0}, {10, 0}, {20, 0}}, 1e-9);
}

TEST(StepPathAtLength, CurvesAndPassedKinds) {
  // A straight Bezier run, a straight piece, a point that starts no piece (kind 7), then a straight piece, which
  // starts by replacing the last point placed.
  const DesignPointList path =
      Path({Pt(0, 0, kPointBezier), Pt(10, 0, kPointBezierControl), Pt(20, 0, kPointBezierControl), Pt(30, 0),
            Pt(40, 0, kPointNoPiece7), Pt(50, 0), Pt(60, 0)});
  DesignPointList out;
  StepPathAtLength(path, 0, out, 0, 10);
  ExpectNear(Xs(out), {0, 10, 20, 30, 50, 60}, 1e-9);

  // A three-point curve: a half circle of radius 50 ends on its end point, every point on the circle.
  out.RemoveAll();
  StepPathAtLength(Path({Pt(0, 0, kPointArcStart), Pt(50, 50), Pt(100, 0)}), 0, out, 0, 10);
  ASSERT_GT(out.GetCount(), 10);
  for (const tagsu_dPOINT& p : out) EXPECT_NEAR(std::hypot(p.x - 50, p.y), 50, 0.1);
  EXPECT_NEAR(out.GetTail().x, 100, 0.1);
}

TEST(StepPathAtLength, GradedModesOnAStraightPath) {
  struct Case {
    BYTE mode;
    double a, b;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {3, 10, 30, {0, 12, 28, 48, 72, 100}},
      {4, 10, 30, {0, 28, 52, 72, 88, 100}},
      {3, 30, 30, {0, 100.0 / 3, 200.0 / 3, 100}},
  };
  for (const Case& c : cases) {
    DesignPointList out;
    StepPathAtLength(Straight(100), c.mode, out, c.a, c.b);
    ExpectNear(Xs(out), c.xs, 1e-9);
  }
}

TEST(StepPathAtLength, GradedHalvesMeetInTheMiddle) {
  // Mode 1, L = 200, a = 10, b = 30: H = 105, n = 5; six positions up to H, four more to the end.
  DesignPointList out;
  StepPathAtLength(Straight(200), 1, out, 10, 30);
  ExpectNear(Xs(out), {0, 29.4, 54.6, 75.6, 92.4, 105, 124.4, 145.4, 170.6, 200}, 1e-9);

  // Mode 2: short steps at both ends, long ones in the middle.
  out.RemoveAll();
  StepPathAtLength(Straight(200), 2, out, 10, 30);
  const std::vector<double> xs = Xs(out);
  ASSERT_EQ(xs.size(), 12u);  // H = 115, n = 6
  EXPECT_DOUBLE_EQ(xs.front(), 0);
  EXPECT_NEAR(xs.back(), 200, 1e-9);
  EXPECT_LT(xs[1] - xs[0], xs[6] - xs[5]);
  EXPECT_LT(xs[11] - xs[10], xs[7] - xs[6]);
}

TEST(StepPathAtLength, GradedWalkJoinsThePiecesOfTheWholePath) {
  DesignPointList out;
  StepPathAtLength(Path({Pt(0, 0), Pt(50, 0), Pt(50, 50)}), 3, out, 25, 25);
  ExpectPoints(PointsOf(out), {{0, 0}, {25, 0}, {50, 0}, {50, 25}, {50, 50}}, 1e-9);

  out.RemoveAll();
  StepPathAtLength(Straight(5), 3, out, 30, 30);  // shorter than half a step: the two ends
  ExpectNear(Xs(out), {0, 5}, 0);
}

TEST(StepPathAtLength, UnusableModesAndLengthsAppendNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    BYTE mode;
    double a, b;
  };
  const Case cases[] = {{5, 10, 30},
                        {0, 0, 0},
                        {0, 0, -5},
                        {0, 0, nan},
                        {0, 0, inf},
                        {3, 0, 30},
                        {1, 10, nan},
                        // a step so small that the line would take millions of points
                        {0, 0, 1e-5},
                        {3, 1e-5, 1e-5}};
  for (const Case& c : cases) {
    DesignPointList out = Path({Pt(-5, -5)});
    StepPathAtLength(Straight(100), c.mode, out, c.a, c.b);
    ExpectPoints(PointsOf(out), {{-5, -5}}, 0);
  }
}

}  // namespace
}  // namespace kuv::columnengine
