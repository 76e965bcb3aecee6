#include <gtest/gtest.h>

#include <array>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {
namespace {

using R = CStitchRecognizer;

tagLEG_RECORD Leg(int turn, double in, double out, double chord) { return tagLEG_RECORD{turn, in, out, chord}; }

TEST(LegScore, EqualLegsScoreAHundred) {
  const tagLEG_RECORD leg = Leg(-1650, 30, 30, 8);
  EXPECT_DOUBLE_EQ(R::ScoreLeg(leg, leg, leg, 0, 0), 100.0);
}

TEST(LegScore, OnePoorCriterionPullsTheScoreDown) {
  double v[4] = {100, 100, 100, 50};
  R::AdjustCriteria(v);
  EXPECT_DOUBLE_EQ(v[0], 16.0);
  EXPECT_DOUBLE_EQ(v[1], 100.0);
  EXPECT_DOUBLE_EQ(v[2], 100.0);
  EXPECT_DOUBLE_EQ(v[3], 16.0);
  const double expected = 4 / (2.0 / 16 + 2.0 / 100);
  EXPECT_NEAR(R::CombineCriteria(v, 150, 5), expected, 1e-9);
  EXPECT_NEAR(expected, 27.586, 1e-3);

  // The same through the legs: the spacing on the other edge is half the references'.
  EXPECT_NEAR(R::ScoreLeg(Leg(-1650, 30, 30, 5), Leg(-1650, 30, 30, 10), Leg(-1650, 30, 30, 10), 0, 0), expected,
              1e-9);
}

TEST(LegScore, LongStitchesLetTheAngleStandInForTheSpacing) {
  double v[4] = {80, 100, 100, 40};
  double w[4] = {80, 100, 100, 40};
  R::HarmonicWeights(w, 151, 5);
  EXPECT_EQ(w[3], 0.0);
  const double sum = 1 / 80.0 + 2 / 100.0 + 1 / 40.0;
  EXPECT_NEAR(w[0], (1 / 80.0 + 1 / 40.0) / sum, 1e-12);
  EXPECT_NEAR(R::CombineCriteria(v, 151, 5), (80 / 80.0 + 2 + 80 / 40.0) / sum, 1e-9);
}

TEST(LegScore, ZeroAngleValueScoresNothingUnlessTheChordIsZeroToo) {
  double v[4] = {0, 100, 100, 50};
  EXPECT_EQ(R::CombineCriteria(v, 10, 5), 0.0);
  double both[4] = {0, 100, 50, 0};
  EXPECT_NEAR(R::CombineCriteria(both, 10, 5), 2 / (1 / 100.0 + 1 / 50.0), 1e-9);
}

TEST(LegScore, DegenerateReferencesSwitchOffAngleAndChord) {
  const tagLEG_RECORD cur = Leg(-1000, 30, 30, 5);
  const tagLEG_RECORD degenerate = Leg(1790, 30, 30, 1.5);  // leg angle 10
  const tagLEG_RECORD normal = Leg(-1650, 30, 30, 10);
  EXPECT_EQ(R::ChooseReferences(cur, degenerate, normal, 0, 0), 0);
  EXPECT_DOUBLE_EQ(R::ScoreLeg(cur, degenerate, normal, 0, 0), 100.0);
  EXPECT_EQ(R::ChooseReferences(cur, normal, normal, 1, 0), 0);
  EXPECT_EQ(R::ChooseReferences(cur, normal, normal, 0, 0), 1);
}

TEST(LegScore, OffATightEdgeOnlyAnAlmostClosedLegIsDegenerate) {
  const tagLEG_RECORD normal = Leg(-1650, 30, 30, 10);
  // Leg angle 10 with a small chord: degenerate on a tight edge, not on an open one.
  EXPECT_EQ(R::ChooseReferences(Leg(1790, 30, 30, 1), normal, normal, 0, 1), 0);
  EXPECT_EQ(R::ChooseReferences(Leg(1790, 30, 30, 1), normal, normal, 0, 0), 1);
  // Leg angle 1 or 0 keeps its real values on the open edge.
  EXPECT_EQ(R::ChooseReferences(Leg(1799, 30, 30, 1), normal, normal, 0, 0), 0);
  EXPECT_EQ(R::ChooseReferences(Leg(0, 30, 30, 1), normal, normal, 0, 0), 0);
}

TEST(LegScore, AfterAnIrregularLegStepsExtrapolateFromTheFollowingOnes) {
  // References 40 and 50: the extrapolated step is 30, which the current leg matches.
  const tagLEG_RECORD cur = Leg(-1650, 30, 30, 8);
  EXPECT_DOUBLE_EQ(R::ScoreLeg(cur, Leg(-1650, 40, 40, 8), Leg(-1650, 50, 50, 8), 1, 0), 100.0);
}

TEST(LegScore, RelativeDifferences) {
  EXPECT_EQ(R::MaxRelDiffInt(0, 0, 0), 0.0);
  EXPECT_EQ(R::MaxRelDiffInt(1, 0, 0), 1.0);
  EXPECT_DOUBLE_EQ(R::MaxRelDiffInt(100, 80, 125), 0.2);
  EXPECT_DOUBLE_EQ(R::MaxRelDiff(5, 10, 4), 0.5);
  EXPECT_EQ(R::MaxRelDiff(0, 0, 0), 0.0);
}

TEST(LegScore, AdjustmentRules) {
  struct Case {
    std::array<double, 4> in, out;
  };
  const Case cases[] = {
      // Angle and chord a little low while both stitches are right: raised by 1.3.
      {{55, 100, 100, 55}, {71.5, 100, 100, 71.5}},
      // Uneven stitches pull both step values together (to 50.4); two values below 60 then lose a third.
      {{100, 90, 70, 100}, {100, 33.6, 33.6, 100}},
      // Nothing to adjust.
      {{90, 95, 92, 85}, {90, 95, 92, 85}},
  };
  for (const Case& c : cases) {
    double v[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
    R::AdjustCriteria(v);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], c.out[i], 1e-9) << c.in[0] << " " << i;
  }
}

}  // namespace
}  // namespace plintor
