#include "kuv/stitch/regionfill/run_end_passes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/tests/run_test_util.h"
#include "platform/base/crand.h"
#include "platform/testkit/fake_clock.h"

namespace kuv::regionfill {
namespace {

using test::OwnedRuns;
using test::XYList;

constexpr double kTolerance = 1e-9;

double Length(const su_StitchRun& run) {
  return std::hypot(PointOf(run.last)->x - PointOf(run.first)->x, PointOf(run.last)->y - PointOf(run.first)->y);
}

TEST(ExtendRunEnds, ModesMoveTheirEndsAlongTheRow) {
  struct Case {
    BYTE mode;
    XYList expected;
  };
  // A 100-unit row from (0, 0) along (0.6, 0.8), extended by 0.3 (3 units).
  for (const Case& c : {Case{kBothEnds, {{-1.8, -2.4}, {61.8, 82.4}}}, Case{kFirstEnd, {{-1.8, -2.4}, {60, 80}}},
                        Case{kLastEnd, {{0, 0}, {61.8, 82.4}}}, Case{7, {{0, 0}, {60, 80}}}}) {
    SCOPED_TRACE(int(c.mode));
    OwnedRuns laid;
    laid.Add(kRunRow, 1, 0, {{0, 0}, {60, 80}});
    tagEffectParamBlock effects;
    effects.m_Compensate.m_byType = c.mode;
    effects.m_Compensate.m_dValue = 0.3;
    ExtendRunEnds(effects, laid.runs);
    const XYList got = laid.View()[0].points;
    ASSERT_EQ(got.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_NEAR(got[i].first, c.expected[i].first, kTolerance);
      EXPECT_NEAR(got[i].second, c.expected[i].second, kTolerance);
    }
  }
}

class RandomEnds : public testing::Test {
 protected:
  RandomEnds() {
    clock.SetTime(1300000000);
    effects.m_Sawtooth.m_byType = kBothEnds;
    effects.m_Sawtooth.m_dRange = 1.0;  // 10 units
  }
  plat::test::FakeClock clock;
  tagEffectParamBlock effects;
};

TEST_F(RandomEnds, EndsMoveByOneOfTheStepsAndTheClockFixesTheDraws) {
  effects.m_Sawtooth.m_byLevel = 4;
  const auto lay = [&](OwnedRuns& laid) {
    for (int i = 0; i < 20; ++i) laid.Row(i, 2.0 * i, 0, 100, 1);
    RandomizeRunEnds(effects, laid.runs);
  };
  OwnedRuns first;
  lay(first);
  OwnedRuns second;
  lay(second);
  EXPECT_EQ(first.View().size(), 20u);
  std::set<double> offsets;
  for (int i = 0; i < 20; ++i) {
    const XYList ends = first.View()[size_t(i)].points;
    for (double offset : {-ends[0].first, ends[1].first - 100}) {
      const double steps = (offset + 5) / 2.5;
      EXPECT_NEAR(steps, std::round(steps), kTolerance);
      EXPECT_GE(steps, -kTolerance);
      EXPECT_LE(steps, 4 + kTolerance);
      offsets.insert(std::round(steps));
    }
    EXPECT_EQ(ends, second.View()[size_t(i)].points);
  }
  EXPECT_GT(offsets.size(), 2u);
}

TEST_F(RandomEnds, NoLevelOnlyReseeds) {
  effects.m_Sawtooth.m_byLevel = 0;
  OwnedRuns laid;
  laid.Row(0, 0, 0, 100, 1);
  plat::crt_srand(12345);
  EXPECT_EQ(RandomizeRunEnds(effects, laid.runs), 1);
  const int next = plat::crt_rand();
  plat::crt_srand(1300000000u);
  EXPECT_EQ(next, plat::crt_rand());
  EXPECT_EQ(laid.View()[0].points, (XYList{{0, 0}, {100, 0}}));
}

// Row 0 starts at the origin; rows 1 ... 4 start 2.9 units from it on rays 72 degrees apart (farther than 3 from
// each other) and run 97.1 units outwards, ending far from every other row.
void LayRays(OwnedRuns& laid) {
  laid.Add(kRunRow, 1, 0, {{0, 0}, {0, -300}});
  for (int i = 0; i < 4; ++i) {
    const double a = i * 72 * 3.141592653589793 / 180;
    laid.Add(kRunRow, 1, i + 1, {{2.9 * std::cos(a), 2.9 * std::sin(a)}, {100 * std::cos(a), 100 * std::sin(a)}});
  }
}

void SetEdgePattern(tagEffectParamBlock& effects, BYTE size) {
  effects.m_ShortStitch.m_byType = 0;  // cyclic
  effects.m_ShortStitch.m_dCriticalRatio = 1.5;
  effects.m_ShortStitch.m_byMaxCount = size;
  for (int i = 0; i < 15; ++i) effects.m_ShortStitch.m_dRatios[i] = 0.5 + 0.01 * i;
}

TEST(ApplyEdgeLengthPattern, FirstEndsInReachTakeTheFactorsOfTheSizeInTurn) {
  struct Case {
    BYTE size;
    std::vector<int> factors;
  };
  // A size of 0 is used as 1 and one of 9 as 5.
  for (const Case& c : {Case{3, {3, 4, 5, 3}}, Case{0, {0, 0, 0, 0}}, Case{9, {10, 11, 12, 13}}}) {
    SCOPED_TRACE(int(c.size));
    OwnedRuns laid;
    LayRays(laid);
    tagEffectParamBlock effects;
    SetEdgePattern(effects, c.size);
    EXPECT_EQ(ApplyEdgeLengthPattern(laid.runs, effects, 1.0), 1);  // reach 1.5 x 1 x 2 = 3
    EXPECT_NEAR(Length(laid.At(0)), 300, kTolerance);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_NEAR(Length(laid.At(i)), 97.1 * effects.m_ShortStitch.m_dRatios[c.factors[size_t(i - 1)]], 1e-6);
      // Only the first end moved.
      EXPECT_NEAR(std::hypot(PointOf(laid.At(i).last)->x, PointOf(laid.At(i).last)->y), 100, 1e-9);
    }
  }
}

TEST(ApplyEdgeLengthPattern, LastEndsCountTheirOwnTurn) {
  // Rows 1 and 2 lie 3 units either side of row 0, both ends in reach of row 0's ends and out of each other's.
  OwnedRuns laid;
  laid.Add(kRunRow, 1, 0, {{0, 0}, {0, 100}});
  laid.Add(kRunRow, 1, 1, {{3, 0}, {3, 100}});
  laid.Add(kRunRow, 1, 2, {{-3, 0}, {-3, 100}});
  tagEffectParamBlock effects;
  SetEdgePattern(effects, 3);
  ApplyEdgeLengthPattern(laid.runs, effects, 1.0);
  const double* f = effects.m_ShortStitch.m_dRatios;
  // Each row: the first end scaled by one factor, then the new length by the same turn of the last-end sequence.
  EXPECT_NEAR(Length(laid.At(1)), 100 * f[3] * f[3], 1e-9);
  EXPECT_NEAR(Length(laid.At(2)), 100 * f[4] * f[4], 1e-9);
  EXPECT_NEAR(PointOf(laid.At(1).first)->y, 100 - 100 * f[3], 1e-9);
}

TEST(RunEndPasses, TravelRunsKeepTheirPoints) {
  plat::test::FakeClock clock;
  OwnedRuns laid;
  laid.Row(0, 0, 0, 100, 1);
  laid.Add(kRunTravel, 1, -1, {{0, 1}, {100, 1}});
  laid.Row(1, 2, 0, 100, 0);
  tagEffectParamBlock effects;
  SetEdgePattern(effects, 3);
  effects.m_ShortStitch.m_dCriticalRatio = 100;
  effects.m_Sawtooth.m_byLevel = 4;
  effects.m_Sawtooth.m_dRange = 2;
  effects.m_Compensate.m_dValue = 1;
  RandomizeRunEnds(effects, laid.runs);
  ApplyEdgeLengthPattern(laid.runs, effects, 1.0);
  ExtendRunEnds(effects, laid.runs);
  EXPECT_EQ(laid.View()[1].points, (XYList{{0, 1}, {100, 1}}));
  EXPECT_NE(laid.View()[2].points, (XYList{{0, 2}, {100, 2}}));
}

}  // namespace
}  // namespace kuv::regionfill
