#include "kuv/stitch/regionfill/row_needles.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/needle_values.h"
#include "kuv/stitch/regionfill/tests/run_test_util.h"
#include "platform/testkit/fake_clock.h"

namespace kuv::regionfill {
namespace {

using test::OwnedRuns;
using test::XYList;

// Tatami values in millimetres: stitch length 4 (L = 40), shortest stitch 0.4 (Lmin = 4), row spacing 0.4 (x = 2);
// the grid origin at (0, 0).
struct NeedleFill {
  NeedleFill(BYTE tip, BYTE offset) {
    block.m_Tatami.m_byTipType = tip;
    block.m_Tatami.m_byOffsetType = offset;
    block.m_Tatami.m_dLength = 4.0;
    block.m_Tatami.m_dMinSpacing = 0.4;
    block.m_Tatami.m_dSpacing = 0.4;
  }
  int Place(double travel = 30) {
    const su_CalcList none;
    return PlaceRowNeedles(none, none, laid.points, laid.runs, block, travel, references, 0);
  }
  // Rows 0 ... count - 1 across y = 2 j from x1 to x2, alternating from forward.
  void Rows(int count, double x1, double x2) {
    for (int j = 0; j < count; ++j) laid.Row(j, 2.0 * j, x1, x2, j % 2 == 0 ? 1 : 0);
  }

  tagStitchParamBlock block;
  std::array<su_CalcPoint, 3> references{};
  OwnedRuns laid;
};

void ExpectXs(const std::vector<double>& got, const std::vector<double>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-6) << "at " << i;
}

// The stitch lengths of run i in its stitching order.
std::vector<double> StitchLengths(const OwnedRuns& laid, int i) {
  XYList points = laid.View()[size_t(i)].points;
  if (!laid.At(i).forward) std::reverse(points.begin(), points.end());
  std::vector<double> lengths;
  for (size_t k = 1; k < points.size(); ++k)
    lengths.push_back(std::hypot(points[k].first - points[k - 1].first, points[k].second - points[k - 1].second));
  return lengths;
}

TEST(PlaceRowNeedles, ParameterOffsetShiftsRowsByTheOffsetShares) {
  struct Case {
    double share;
    std::vector<double> even;
    std::vector<double> odd;
  };
  // Square tip, forward rows: every candidate stays.
  for (const Case& c : {Case{0.5, {0, 0, 40, 80, 120, 160, 200, 200}, {0, 20, 60, 100, 140, 180, 200}},
                        Case{1.0, {0, 0, 40, 80, 120, 160, 200, 200}, {0, 0, 40, 80, 120, 160, 200, 200}}}) {
    SCOPED_TRACE(c.share);
    NeedleFill fill(kTipSquare, kOffsetParameter);
    fill.block.m_Tatami.m_dOffsetA = fill.block.m_Tatami.m_dOffsetB = c.share;
    for (int j = 0; j < 4; ++j) fill.laid.Row(j, 2.0 * j, 0, 200, 1);
    EXPECT_EQ(fill.Place(), 1);
    for (int j = 0; j < 4; ++j) ExpectXs(fill.laid.Xs(j), j % 2 ? c.odd : c.even);
  }
}

TEST(PlaceRowNeedles, NotchParameterOffsetLeavesShortRowsBare) {
  NeedleFill fill(kTipNotch, kOffsetParameter);
  fill.block.m_Tatami.m_dLength = 0.2;  // candidates every 2 units
  fill.block.m_Tatami.m_dOffsetA = fill.block.m_Tatami.m_dOffsetB = 1.0;
  fill.laid.Row(0, 0, 0, 9.9, 1);
  fill.laid.Row(1, 2, 0, 12, 1);
  fill.Place();
  ExpectXs(fill.laid.Xs(0), {0, 9.9});
  ExpectXs(fill.laid.Xs(1), {0, 6, 12});
}

TEST(PlaceRowNeedles, NotchParameterOffsetBackwardRowsGiveUpTheEndsBesideTheirNeedles) {
  struct Case {
    double length;
    std::vector<double> xs;
  };
  // Between two rows of its block: no needle keeps both ends, one keeps E, two or more keep neither.
  for (const Case& c : {Case{8, {0, 8}}, Case{50, {40, 50}}, Case{100, {40, 80}}}) {
    SCOPED_TRACE(c.length);
    NeedleFill fill(kTipNotch, kOffsetParameter);
    fill.block.m_Tatami.m_dOffsetA = fill.block.m_Tatami.m_dOffsetB = 1.0;
    fill.laid.Row(0, 0, 0, 100, 1);
    fill.laid.Row(1, 2, 0, c.length, 0);
    fill.laid.Row(2, 4, 0, 100, 1);
    fill.Place();
    ExpectXs(fill.laid.Xs(1), c.xs);
    // Forward rows keep their ends.
    ExpectXs(fill.laid.Xs(0), {0, 40, 80, 100});
  }
}

TEST(PlaceRowNeedles, NotchParameterOffsetKeepsARowEndWhoseStitchWouldCrossAHole) {
  // Row 1 runs above a hole; row 0 is the piece left of it, row 2 the row above.
  NeedleFill fill(kTipNotch, kOffsetParameter);
  fill.block.m_Tatami.m_dOffsetA = fill.block.m_Tatami.m_dOffsetB = 1.0;
  test::OwnedPoints outer{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  std::array<su_CalcList, 1> holes;
  for (const auto& [x, y] : {std::pair{15.0, 20.0}, {35.0, 20.0}, {35.0, 40.0}, {15.0, 40.0}})
    AppendPointCopy(holes[0], CalcPointAt(x, y));
  fill.laid.Row(2, 42.4, 0, 100, 1);
  fill.laid.Row(1, 40.4, 0, 100, 0);
  fill.laid.Row(0, 38.4, 0, 15, 1);
  const su_CalcList none;
  PlaceRowNeedles(none, outer.list, fill.laid.points, fill.laid.runs, fill.block, 30, fill.references, 0, holes);
  // Its end E goes: the stitch from row 2's end comes down to the needle at 80. F stays: from the needle at 40 a
  // stitch to row 0 would cross the hole's corner.
  ExpectXs(fill.laid.Xs(1), {0, 40, 80});
  CalcListDeleteAll(holes[0]);
}

TEST(PlaceRowNeedles, SplitLineAtRightAnglesAlignsRowsAndMovesOddRowsBackHalfAStitch) {
  for (double degrees : {0.0, 90.0}) {
    SCOPED_TRACE(degrees);
    NeedleFill fill(kTipSquare, kOffsetSplitLine);
    fill.block.m_Tatami.m_dSplitAngle = degrees;
    fill.Rows(4, 0, 200);
    fill.Place();
    for (int j : {0, 2}) ExpectXs(fill.laid.Xs(j), {0, 0, 40, 80, 120, 160, 200, 200});
    for (int j : {1, 3}) ExpectXs(fill.laid.Xs(j), {0, 20, 60, 100, 140, 180, 200});
  }
}

TEST(PlaceRowNeedles, SplitLineShiftsEachRowByTheSlant) {
  // At 45 degrees each row moves back by the row spacing (2), and odd rows by 0.4 of a stitch more.
  NeedleFill fill(kTipSquare, kOffsetSplitLine);
  fill.block.m_Tatami.m_dSplitAngle = 45;
  fill.Rows(2, 0, 100);
  fill.Place();
  ExpectXs(fill.laid.Xs(0), {0, 0, 40, 80, 100});
  ExpectXs(fill.laid.Xs(1), {0, 22, 62, 100});
}

TEST(PlaceRowNeedles, NotchSplitLineDropsTheEndsOfEvenRowsAndOnlyTheStartOfEdgeRows) {
  NeedleFill fill(kTipNotch, kOffsetSplitLine);
  fill.block.m_Tatami.m_dSplitAngle = 90;
  fill.Rows(4, 0, 200);
  fill.laid.At(2).edgeRow = 1;
  fill.Place();
  // Row 0's first candidate stands on F itself; no candidate stays within 5 of E.
  ExpectXs(fill.laid.Xs(0), {0, 40, 80, 120, 160});
  ExpectXs(fill.laid.Xs(1), {0, 20, 60, 100, 140, 180, 200});
  ExpectXs(fill.laid.Xs(2), {0, 40, 80, 120, 160, 200});
  // The last row has no run after it.
  ExpectXs(fill.laid.Xs(3), {0, 20, 60, 100, 140, 180, 200});
}

TEST(PlaceRowNeedles, PatternRowsTakeThePatternValueBeforeTheirPlace) {
  NeedleFill fill(kTipSquare, kOffsetPattern);
  fill.block.m_Tatami.m_byOffsetCount = 2;
  fill.block.m_Tatami.m_dOffsets[0] = 0.25;
  fill.block.m_Tatami.m_dOffsets[1] = 0.5;
  fill.Rows(3, 0, 100);
  fill.Place();
  // Row 0 takes the last value (shift 20), row 1 the first (10), row 2 the last again.
  ExpectXs(fill.laid.Xs(0), {0, 20, 60, 100, 100});
  ExpectXs(fill.laid.Xs(1), {0, 30, 70, 100});
  ExpectXs(fill.laid.Xs(2), {0, 20, 60, 100, 100});
}

TEST(PlaceRowNeedles, NotchPatternDropsTheEndsOfRowsWithAnOddPatternIndex) {
  NeedleFill fill(kTipNotch, kOffsetPattern);
  fill.block.m_Tatami.m_byOffsetCount = 2;
  fill.block.m_Tatami.m_dOffsets[0] = 0.25;
  fill.block.m_Tatami.m_dOffsets[1] = 0.5;
  for (int j = 0; j < 4; ++j) fill.laid.Row(j, 2.0 * j, 0, 100, 1);
  fill.Place();
  // Even rows take pattern index 1; the last row has no run after it and still counts.
  ExpectXs(fill.laid.Xs(0), {20, 60});
  ExpectXs(fill.laid.Xs(1), {0, 30, 70, 100});
  ExpectXs(fill.laid.Xs(2), {20, 60});
}

TEST(PlaceRowNeedles, RandomWithoutShareIsTheParameterOffset) {
  NeedleFill random(kTipNotch, kOffsetRandom);
  NeedleFill parameter(kTipNotch, kOffsetParameter);
  for (NeedleFill* fill : {&random, &parameter}) {
    fill->block.m_Tatami.m_dRandom = 0;
    fill->Rows(5, 3, 180);
    fill->Place();
  }
  EXPECT_EQ(random.laid.View().size(), 5u);
  for (int j = 0; j < 5; ++j) EXPECT_EQ(random.laid.View()[size_t(j)].points, parameter.laid.View()[size_t(j)].points);
}

TEST(PlaceRowNeedles, RandomStitchesLieBetweenTheShortestAndTheStitchLength) {
  plat::test::FakeClock clock;
  clock.SetTime(1300000000);
  const auto place = [](NeedleFill& fill) {
    fill.block.m_Tatami.m_dRandom = 0.5;
    fill.Rows(60, 0, 333);
    fill.Place();
  };
  NeedleFill fill(kTipNotch, kOffsetRandom);
  place(fill);
  int corrected = 0;
  for (int j = 0; j < 60; ++j) {
    const std::vector<double> lengths = StitchLengths(fill.laid, j);
    ASSERT_GE(lengths.size(), 9u);
    for (double length : lengths) {
      EXPECT_GE(length, 4 - 1e-9);
      EXPECT_LE(length, 40 + 1e-9);
    }
    if (std::fabs(lengths.back() - 4) < 1e-9) ++corrected;
  }
  EXPECT_GT(corrected, 0);

  // The same second gives the same fill; another second another one.
  NeedleFill again(kTipNotch, kOffsetRandom);
  place(again);
  EXPECT_EQ(again.laid.View()[7].points, fill.laid.View()[7].points);
  clock.Advance(1000);
  NeedleFill later(kTipNotch, kOffsetRandom);
  place(later);
  EXPECT_NE(later.laid.View()[7].points, fill.laid.View()[7].points);
}

TEST(PlaceRowNeedles, UnknownTipAnswersItsTypeLessTwoAndChangesNothing) {
  NeedleFill fill(3, kOffsetParameter);
  fill.Rows(2, 0, 200);
  fill.laid.Add(kRunTravel, 1, -1, {{200, 2}, {0, 100}});
  EXPECT_EQ(fill.Place(), 1);
  for (int j = 0; j < 2; ++j) ExpectXs(fill.laid.Xs(j), {0, 200});
  EXPECT_EQ(fill.laid.View()[2].points.size(), 2u);
}

TEST(PlaceRowNeedles, WithoutAStitchLengthRowsKeepTheirEndsAndTravelIsStillDivided) {
  for (double length : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    for (BYTE tip : {kTipNotch, kTipSquare, kTipPointed}) {
      for (BYTE offset : {kOffsetParameter, kOffsetSplitLine, kOffsetPattern, kOffsetRandom}) {
        if (tip == kTipPointed && offset != kOffsetRandom) continue;  // they need the region's contour
        SCOPED_TRACE(testing::Message() << length << " " << int(tip) << " " << int(offset));
        plat::test::FakeClock clock;
        NeedleFill fill(tip, offset);
        fill.block.m_Tatami.m_dLength = length;
        fill.block.m_Tatami.m_dRandom = 0.5;
        fill.laid.Row(0, 0, 0, 200, 1);
        fill.laid.Add(kRunTravel, 1, -1, {{200, 0}, {200, 1}, {200, 90}, {200, 91}});
        fill.laid.Row(1, 2, 0, 200, 0);
        fill.Place(30);
        ExpectXs(fill.laid.Xs(0), {0, 200});
        ExpectXs(fill.laid.Xs(2), {0, 200});
        // The travel run's first and last gaps are kept, the long one divided into steps of at most 30.
        EXPECT_EQ(StitchLengths(fill.laid, 1).size(), 4u);
      }
    }
  }
}

}  // namespace
}  // namespace kuv::regionfill
