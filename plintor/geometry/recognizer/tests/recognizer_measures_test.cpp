#include <gtest/gtest.h>

#include <cmath>

#include "plintor/geometry/recognizer/tests/recognizer_fixture.h"

namespace plintor::recogtest {
namespace {

using R = CStitchRecognizer;

TEST(RecognizerMeasures, LineOrientationFoldsIntoAHalfTurn) {
  CStitchRecognizer r(nullptr, 10);
  struct Case {
    tagCEED_POINT a, b;
    int expected;
  };
  const Case cases[] = {{Pt(0, 0), Pt(10, 0), 1800}, {Pt(0, 0), Pt(0, 10), 900},  {Pt(0, 0), Pt(3, 4), 531},
                        {Pt(0, 0), Pt(-3, 4), 1268}, {Pt(3, 4), Pt(0, 0), 531},   {Pt(0, 0), Pt(0, -10), 900},
                        {Pt(5, 5), Pt(5, 5), 9999}};
  for (const Case& c : cases)
    EXPECT_EQ(r.LineOrientation(c.a, c.b), c.expected) << c.b.x << "," << c.b.y;
}

TEST(RecognizerMeasures, OrientationDifferenceAndRatioBands) {
  EXPECT_EQ(R::OrientationDifference(100, 1700), 200);
  EXPECT_EQ(R::OrientationDifference(100, 1000), 900);
  EXPECT_EQ(R::OrientationDifference(450, 1350), 900);

  EXPECT_EQ(R::IsWithinRatio(10, 10, 0.3), 1);
  EXPECT_EQ(R::IsWithinRatio(13, 10, 0.3), 0);  // the bound itself is outside
  EXPECT_EQ(R::IsWithinRatio(-10, -10, 0.3), 1);
  EXPECT_EQ(R::IsWithinRatio(-13.5, -10, 0.3), 0);
  for (double x : {-1.0, 0.0, 1.0}) EXPECT_EQ(R::IsWithinRatio(x, 0, 0.3), 0) << x;
}

TEST(RecognizerMeasures, CurvatureThroughThreePoints) {
  EXPECT_EQ(R::Curvature3(Pt(0, 0), Pt(10, 0), Pt(20, 0)), 0.0);
  EXPECT_EQ(R::Curvature3(Pt(0, 0), Pt(0, 0), Pt(5, 5)), -1.0);
  EXPECT_NEAR(R::Curvature3(Pt(100, 0), Pt(0, 100), Pt(-100, 0)), 0.01, 1e-9);
  // Far collinear points: Heron's product at or below zero gives 0, never NaN.
  const double c = R::Curvature3(Pt(0, 0), Pt(1000000, 1), Pt(2000000, 2));
  EXPECT_EQ(c, 0.0);
}

TEST(RecognizerMeasures, PointLineDistanceAndBandHeight) {
  EXPECT_DOUBLE_EQ(R::PointLineDistance(Pt(5, 5), Pt(0, 0), Pt(10, 0)), 5.0);
  EXPECT_DOUBLE_EQ(R::PointLineDistance(Pt(5, 5), Pt(0, 0), Pt(0, 0)), std::sqrt(50.0));
  // A trapezoid with the parallel sides Q1-Q2 and Q4-Q3, 6 apart.
  EXPECT_NEAR(R::BandHeight(Pt(0, 0), Pt(10, 0), Pt(8, 6), Pt(2, 6)), 6.0, 1e-9);
  EXPECT_EQ(R::BandHeight(Pt(1, 1), Pt(1, 1), Pt(4, 4), Pt(4, 4)), 0.0);
}

TEST(RecognizerMeasures, ParallelLinesWithinWholeDegrees) {
  const double a = 7 * std::acos(-1.0) / 180;
  const tagCEED_POINT points[] = {Pt(0, 0), Pt(1000, 0), Pt(0, 100),
                                  Pt(static_cast<int>(std::lround(1000 * std::cos(a))),
                                     100 - static_cast<int>(std::lround(1000 * std::sin(a)))),
                                  Pt(1000, 200), Pt(0, 200)};
  EXPECT_EQ(R::AreParallel(points, 0, 1, 2, 3, 6), 0);
  EXPECT_EQ(R::AreParallel(points, 0, 1, 2, 3, 7), 1);
  EXPECT_EQ(R::AreParallel(points, 0, 1, 4, 5, 0), 1);  // opposite directions
}

TEST(RecognizerMeasures, StraightRuns) {
  const tagCEED_POINT points[] = {Pt(0, 0), Pt(7, 1), Pt(14, 0), Pt(30, 3), Pt(40, 0), Pt(0, 0)};
  EXPECT_EQ(R::IsStraightRun(points, 2, 2), 0);  // a single point
  EXPECT_EQ(R::IsStraightRun(points, 0, 5), 0);  // the ends coincide
  EXPECT_EQ(R::IsStraightRun(points, 0, 1), 1);
  EXPECT_EQ(R::IsStraightRun(points, 0, 2), 1);  // 1 off a short chord is allowed
  EXPECT_EQ(R::IsStraightRun(points, 2, 4), 0);  // 3 off a long one is not
  EXPECT_EQ(R::IsStraightRun(points, 0, 4), 0);  // a point 3 off
}

class RecognizerRunMeasures : public RecognizerTest {};

TEST_F(RecognizerRunMeasures, MeanStepAndSideChord) {
  Load({Pt(0, 0), Pt(3, 0), Pt(3, 4), Pt(0, 4), Pt(0, 10), Pt(2, 10), Pt(2, 0), Pt(9, 0), Pt(9, 9), Pt(0, 9),
        Pt(0, 0)});
  EXPECT_DOUBLE_EQ(r_.MeanStepBetween(0, 2), 3.5);
  // Parity 0 from 3 starts at 4: the chords 4-6, 6-8 and 8-10.
  const double expected = (R::PointDistance(points_.data(), 4, 6) + R::PointDistance(points_.data(), 6, 8) +
                           R::PointDistance(points_.data(), 8, 10)) /
                          3;
  EXPECT_DOUBLE_EQ(r_.MeanSideChord(3, 10, 0), expected);
  EXPECT_EQ(r_.MeanSideChord(3, 4, 1), 0.0);
}

TEST_F(RecognizerRunMeasures, StepRangeSkipsRepeatedPoints) {
  const tagCEED_POINT points[] = {Pt(0, 0), Pt(0, 0), Pt(5, 0), Pt(5, 0), Pt(5, 20), Pt(5, 22)};
  double lo = 0;
  double hi = 0;
  r_.m_dScale = 10;
  r_.MeasureStepRange(points, 6, &lo, &hi);
  EXPECT_EQ(lo, 2.0);
  EXPECT_EQ(hi, 20.0);
  r_.MeasureStepRange(points, 2, &lo, &hi);
  EXPECT_EQ(lo, 1270.0);
  EXPECT_EQ(hi, 1.0);
}

}  // namespace
}  // namespace plintor::recogtest
