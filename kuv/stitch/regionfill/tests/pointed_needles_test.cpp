#include "kuv/stitch/regionfill/pointed_needles.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/needle_grid.h"
#include "kuv/stitch/regionfill/row_needles.h"
#include "kuv/stitch/regionfill/tests/run_test_util.h"
#include "platform/testkit/fake_clock.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::OwnedRuns;
using test::XYList;

constexpr double kPi = 3.141592653589793;

TEST(PairPointedRows, MiddleRowRunsFromOneNeighbourToTheOther) {
  OwnedRuns laid;
  laid.Row(4, 8, 0, 100, 1);
  laid.Row(5, 10, 2, 98, 0);
  laid.Row(6, 12, 1, 99, 1);
  EXPECT_EQ(PairPointedRows(laid.runs), 1);
  // Row 5 is sewn from its last point to its first: it starts at row 4's end and ends at row 6's start.
  EXPECT_EQ(laid.View()[1].points, (XYList{{1, 12}, {100, 8}}));
  EXPECT_EQ(laid.View()[0].points, (XYList{{0, 8}, {100, 8}}));
  EXPECT_EQ(laid.View()[2].points, (XYList{{1, 12}, {99, 12}}));
}

TEST(PairPointedRows, RowsWithAGapOrTurnedOddRowsStayAsTheyAre) {
  struct Case {
    INT third;
    BYTE thirdForward;
  };
  for (const Case& c : {Case{7, 1}, Case{6, 0}}) {
    OwnedRuns laid;
    laid.Row(4, 8, 0, 100, 1);
    laid.Row(5, 10, 2, 98, 0);
    laid.Row(c.third, 12, 1, 99, c.thirdForward);
    PairPointedRows(laid.runs);
    EXPECT_EQ(laid.View()[1].points, (XYList{{2, 10}, {98, 10}}));
  }
}

TEST(PairPointedRows, ATravelRunBetweenRowsIsPassedOverWithTheRunAfterIt) {
  OwnedRuns laid;
  laid.Row(0, 0, 0, 100, 1);
  laid.Add(kRunTravel, 1, -1, {{100, 0}, {100, 2}});
  laid.Row(9, 40, 0, 100, 0);  // passed over with the travel run
  laid.Row(1, 2, 0, 100, 0);
  laid.Row(2, 4, 0, 100, 1);
  PairPointedRows(laid.runs);
  EXPECT_EQ(laid.View()[3].points, (XYList{{0, 4}, {100, 0}}));
}

// The tatami values of the row needle tests, with the pointed tip.
struct PointedFill {
  explicit PointedFill(BYTE offset) {
    block.m_Tatami.m_byTipType = kTipPointed;
    block.m_Tatami.m_byOffsetType = offset;
    block.m_Tatami.m_dLength = 4.0;
    block.m_Tatami.m_dMinSpacing = 0.4;
    block.m_Tatami.m_dSpacing = 0.4;
  }
  int Place() { return PlaceRowNeedles(direction.list, outer.list, laid.points, laid.runs, block, 30, references, 0); }

  tagStitchParamBlock block;
  std::array<su_CalcPoint, 3> references{};
  OwnedPoints outer{{0, 0}, {300, 0}, {300, 50}, {0, 50}, {0, 0}};
  OwnedPoints direction{{-5, 0}, {305, 0}};
  OwnedRuns laid;
};

TEST(PlacePointedNeedles, RandomRowsAllRunForward) {
  plat::test::FakeClock clock;
  PointedFill fill(kOffsetRandom);
  fill.block.m_Tatami.m_dRandom = 0.5;
  for (int j = 0; j < 7; ++j) fill.laid.Row(j, 2.0 * j, 0, 200, j % 2 == 0 ? 1 : 0);
  EXPECT_EQ(fill.Place(), 1);
  for (int j = 0; j < 7; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(fill.laid.At(j).forward, 1);
    const XYList points = fill.laid.View()[size_t(j)].points;
    // The row from its first point on, then the way back to the next row's first point, divided.
    for (size_t k = 1; k < points.size(); ++k) {
      const double step = std::hypot(points[k].first - points[k - 1].first, points[k].second - points[k - 1].second);
      EXPECT_LE(step, 40 + 1e-9);
    }
    // Paired odd rows start where the next row starts.
    EXPECT_EQ(points.front(), (std::pair<double, double>{0, 2.0 * (j % 2 == 0 ? j : j + 1)}));
  }
}

TEST(PlacePointedNeedles, SmallSplitAnglesSlantAsOneHundredSeventyDegrees) {
  PointedFill fill(kOffsetSplitLine);
  fill.block.m_Tatami.m_dSplitAngle = 5;
  fill.laid.Row(1, 11, 0, 300, 1);
  fill.laid.Row(2, 13, 0, 300, 1);
  EXPECT_EQ(fill.Place(), 1);
  const std::vector<double> first = fill.laid.Xs(0);
  const std::vector<double> second = fill.laid.Xs(1);
  ASSERT_GT(first.size(), 4u);
  ASSERT_GT(second.size(), 4u);
  // Needles a stitch apart along each row, in order.
  for (size_t k = 2; k + 1 < first.size(); ++k) EXPECT_NEAR(first[k] - first[k - 1], 40, 1e-6);
  // Rows 2 apart are shifted by 2 / tan(10 degrees) against each other (5 degrees would give twice that).
  const double shift = std::fmod(std::fabs(second[1] - first[1]), 40);
  const double expected = 2 / std::tan(10 * kPi / 180);
  EXPECT_TRUE(std::fabs(shift - expected) < 1e-6 || std::fabs(shift - (40 - expected)) < 1e-6) << shift;
}

TEST(PlacePointedNeedles, SplitLineAndPatternNeedTheRegion) {
  for (BYTE offset : {kOffsetSplitLine, kOffsetPattern}) {
    PointedFill fill(offset);
    CalcListDeleteAll(fill.outer.list);
    fill.laid.Row(1, 11, 0, 300, 1);
    EXPECT_EQ(fill.Place(), -1);
    EXPECT_EQ(fill.laid.View()[0].points.size(), 2u);
  }
}

TEST(PlacePointedNeedles, PatternRowsMeetTheDivisionsOfTheirLines) {
  PointedFill fill(kOffsetPattern);
  fill.block.m_Tatami.m_dLength = 0;  // the pattern works with 40 then
  fill.block.m_Tatami.m_byOffsetCount = 2;
  fill.block.m_Tatami.m_dOffsets[0] = 0.25;
  fill.block.m_Tatami.m_dOffsets[1] = 0.5;
  fill.laid.Row(0, 1, 0, 300, 1);
  fill.laid.Row(1, 3, 0, 300, 0);
  EXPECT_EQ(fill.Place(), 1);
  // Pattern lines start 5 before the contour: row j is divided from there at phase 40 P[j mod 2].
  EXPECT_EQ(fill.laid.Xs(0), (std::vector<double>{0, 5, 45, 85, 125, 165, 205, 245, 285, 300}));
  EXPECT_EQ(fill.laid.Xs(1), (std::vector<double>{0, 15, 55, 95, 135, 175, 215, 255, 295, 300}));
}

TEST(PlacePointedNeedles, OddRowsFollowTheNeedlesOfTheRowAfterThem) {
  PointedFill fill(kOffsetParameter);
  fill.block.m_Tatami.m_dOffsetA = fill.block.m_Tatami.m_dOffsetB = 1.0;  // s1 = s2 = 0
  fill.laid.Row(1, 0, 0, 200, 0);
  fill.laid.Row(2, 2, 0, 200, 1);
  fill.Place();
  // Even row: the grid, every needle marked.
  EXPECT_EQ(fill.laid.Xs(1), (std::vector<double>{0, 0, 40, 80, 120, 160, 200, 200}));
  EXPECT_EQ(PointOf(fill.laid.At(1).first->next)->pointKind, kEvenRowNeedleKind);
  // The odd row: from the anchor under row 2's first needle, a stitch apart both ways.
  const std::vector<double> odd = fill.laid.Xs(0);
  ASSERT_GE(odd.size(), 5u);
  for (size_t k = 2; k + 1 < odd.size(); ++k) EXPECT_NEAR(odd[k] - odd[k - 1], 40, 1e-9);
}

TEST(PlacePointedNeedles, AnOddRowAtTheEndOfABlockFollowsTheRowBeforeIt) {
  PointedFill fill(kOffsetParameter);
  fill.block.m_Tatami.m_dOffsetA = fill.block.m_Tatami.m_dOffsetB = 1.0;
  fill.laid.Row(2, 2, 0, 200, 1);
  fill.laid.Row(3, 4, 0, 200, 0);
  fill.laid.Add(kRunTravel, 1, -1, {{0, 4}, {0, 40}});
  fill.Place();
  const std::vector<double> odd = fill.laid.Xs(1);
  ASSERT_GE(odd.size(), 5u);
  for (size_t k = 2; k + 1 < odd.size(); ++k) EXPECT_NEAR(odd[k] - odd[k - 1], 40, 1e-9);
}

}  // namespace
}  // namespace kuv::regionfill
