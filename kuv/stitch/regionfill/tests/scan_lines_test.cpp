#include "kuv/stitch/regionfill/scan_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/graded_scan_lines.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::XYList;
using test::XYs;

// A fill frame `across` high over x = 0 ... 100, filled left to right: the scan line at distance m runs along
// y = m from x = -5 to x = 105.
class ScanFixture : public testing::Test {
 protected:
  void SetAcross(double across) {
    frame[0] = CalcPointAt(0, across);
    frame[1] = CalcPointAt(0, 0);
    frame[2] = CalcPointAt(100, across);
    frame[3] = CalcPointAt(100, 0);
  }
  ~ScanFixture() override { CalcListDeleteAll<su_CalcSpan>(lines); }

  // The y of every laid line, checked against its span.
  std::vector<double> LineDistances() const {
    std::vector<double> ys;
    INT number = 0;
    for (const su_CalcNode* node = lines.head; node; node = node->next) {
      const auto& span = *static_cast<const su_CalcSpan*>(node->data);
      EXPECT_EQ(span.index, number++);
      EXPECT_EQ(span.first->next, span.last);
      EXPECT_EQ(PointOf(span.first)->x, -5);
      EXPECT_EQ(PointOf(span.last)->x, 105);
      ys.push_back(PointOf(span.first)->y);
    }
    return ys;
  }
  void Reset() {
    CalcListDeleteAll(points.list);
    CalcListDeleteAll<su_CalcSpan>(lines);
  }

  FillFrame frame{};
  OwnedPoints direction{{-5, 0}, {105, 0}};
  OwnedPoints points;
  su_CalcList lines;
};

void ExpectDistances(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "at " << i;
}

TEST_F(ScanFixture, UniformLayoutsStartStepAndStopByTheirRules) {
  SetAcross(10);
  LayScanLines(frame, direction.list, points.list, lines, 4);
  ExpectDistances(LineDistances(), {0.8, 4.8, 8.8});
  EXPECT_EQ(points.list.count, 6);
  Reset();
  LayScanLinesFromBase(frame, direction.list, points.list, lines, 4);
  ExpectDistances(LineDistances(), {0, 4, 8});
  Reset();
  LayScanLinesShifted(frame, direction.list, points.list, lines, 4, 3);
  ExpectDistances(LineDistances(), {3, 7, 11});
  Reset();
  LayScanLinesExtended(frame, direction.list, points.list, lines, 0, 4, 0);
  ExpectDistances(LineDistances(), {-4, 0, 4, 8, 12});
  Reset();
  LayScanLinesExtended(frame, direction.list, points.list, lines, 0, 4, -3);  // steps by |b| from -(a + b)
  ExpectDistances(LineDistances(), {-1, 2, 5, 8, 11});
}

TEST_F(ScanFixture, ScanLineKeepsTheDirectionPointsFields) {
  GetFirst(direction.list)->lineIndex = 4;
  OwnedPoints line{{1, 1}};
  MakeScanLine(line.list, direction.list, CalcPointAt(50, 7));
  EXPECT_EQ(XYs(line.list), (XYList{{-5, 7}, {105, 7}}));
  EXPECT_EQ(GetFirst(line.list)->lineIndex, 4);
  OwnedPoints none;
  MakeScanLine(line.list, none.list, CalcPointAt(50, 7));
  EXPECT_EQ(line.list.count, 0);
}

TEST_F(ScanFixture, ZeroBaseLaysNothingButTheExtendedLayoutKeepsItsRuns) {
  OwnedPoints noDirection;
  LayScanLines(frame, noDirection.list, points.list, lines, 4);
  LayScanLinesChecked(frame, noDirection.list, points.list, lines, 4);
  LayScanLinesFromBase(frame, noDirection.list, points.list, lines, 4);
  EXPECT_EQ(lines.count, 0);
  LayScanLinesExtended(frame, noDirection.list, points.list, lines, 0, 4, 0);
  ASSERT_EQ(lines.count, 2);  // at -4 and 0, below 0 + 4
  EXPECT_EQ(static_cast<su_CalcSpan*>(lines.head->data)->first, nullptr);
  EXPECT_EQ(points.list.count, 0);
}

TEST_F(ScanFixture, StepThatIsNotPositiveOrNotFiniteLaysNothing) {
  SetAcross(10);
  for (double step : {0.0, -4.0, double(NAN), double(INFINITY)}) {
    LayScanLines(frame, direction.list, points.list, lines, step);
    LayScanLinesFromBase(frame, direction.list, points.list, lines, step);
    LayScanLinesShifted(frame, direction.list, points.list, lines, step, 1);
    LayScanLinesExtended(frame, direction.list, points.list, lines, 1, step, 0);
  }
  EXPECT_EQ(lines.count, 0);
  EXPECT_THROW(LayScanLines(frame, direction.list, points.list, lines, 1e-9), CMemoryException);
  EXPECT_EQ(lines.count, 0);
}

TEST(GradedLineCount, FractionsAboveAHalfRoundUp) {
  EXPECT_EQ(GradedLineCount(3.5), 3);
  EXPECT_EQ(GradedLineCount(3.51), 4);
  EXPECT_EQ(GradedLineCount(3.49), 3);
  EXPECT_EQ(GradedLineCount(0.4), 0);
  EXPECT_EQ(GradedLineCount(INFINITY), 0);
  EXPECT_EQ(GradedLineCount(NAN), 0);
}

TEST(GradedBuilders, DistancesOfTheShapes) {
  // Linear from 10 to 30 over 100: n = 5, e = 10, m = 4: 10, then 12, 28, 48, 72, 100.
  ExpectDistances(GradeLinear(100, 10, 30), {10, 12, 28, 48, 72, 100, 100});
  ExpectDistances(GradeLinearReverse(100, 10, 30), {28, 52, 72, 88, 100});
  ExpectDistances(GradeLinear(100, 0, 0), {100});
  // Quadratic with s1 = 0, s2 = 8: s1' = 1 and n = N(3 * 100 / 10) = 30.
  const std::vector<double> quadratic = GradeQuadratic(100, 0, 8);
  EXPECT_EQ(quadratic.size(), 30u);
  const double k = 3 * (100 - 30.0) / (30.0 * 30 * 30);
  EXPECT_NEAR(quadratic[0], k / 3 + 1, 1e-12);
  // Symmetric over a short base with large spacings: no count, only the closing value.
  ExpectDistances(GradeSymmetric(3, 50, 80), {3});
  for (int mode = 0; mode < 8; ++mode) {
    SCOPED_TRACE(mode);
    std::vector<double> d;
    switch (mode) {
      case 0: d = GradeLinear(200, 4, 12); break;
      case 1: d = GradeQuadratic(200, 4, 12); break;
      case 2: d = GradeSymmetric(200, 4, 12); break;
      case 3: d = GradeWave(200, 4, 12); break;
      case 4: d = GradeLinearReverse(200, 4, 12); break;
      case 5: d = GradeQuadraticReverse(200, 4, 12); break;
      case 6: d = GradeSymmetricReverse(200, 4, 12); break;
      default: d = GradeWaveReverse(200, 4, 12); break;
    }
    ASSERT_GT(d.size(), 5u);
    EXPECT_NEAR(d.back(), 200, 1e-12);
    for (size_t i = 1; i < d.size(); ++i) EXPECT_LE(d[i - 1], d[i] + 1e-9);
  }
  const std::vector<double> wave = GradeWave(200, 4, 12);
  EXPECT_NE(std::find(wave.begin(), wave.end(), 100.0), wave.end());  // the middle is always a line
}

TEST_F(ScanFixture, GradedLayoutLaysTheFirstLineThenTheBuildersDistances) {
  tagEffectParamBlock effects;
  effects.m_Degrade.m_byType = 0;
  effects.m_Degrade.m_dMaxSpacing = 1.0;  // 10 in internal units
  effects.m_Degrade.m_dMinSpacing = 3.0;  // 30
  SetAcross(100);
  LayGradedScanLines(lines, effects, points.list, direction.list, frame, 2);
  ExpectDistances(LineDistances(), {2, 10, 12, 28, 48, 72, 100});
  Reset();
  LayGradedScanLinesHalf(lines, effects, points.list, direction.list, frame, 2);  // 5 and 15: n = 10
  EXPECT_EQ(lines.count, 12);

  Reset();
  SetAcross(1.9);
  LayGradedScanLines(lines, effects, points.list, direction.list, frame, 0.5);
  EXPECT_EQ(lines.count, 0);
  SetAcross(100);
  effects.m_Degrade.m_byType = 9;
  LayGradedScanLines(lines, effects, points.list, direction.list, frame, 0.5);
  EXPECT_EQ(lines.count, 0);
}

}  // namespace
}  // namespace kuv::regionfill
