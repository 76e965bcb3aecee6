#include "kuv/stitch/columnengine/tatami_rail_needles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kuv/model/parm/fill_records.h"
#include "kuv/stitch/columnengine/tatami_offsets.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"
#include "platform/base/crand.h"

namespace kuv::columnengine {
namespace {

using test::ExpectPoints;
using test::PointsOf;
using test::Pt;
using test::XY;

// Rows 4 apart along y from the first rail (x = 0) to the second (x = width); the outer rails at half spacing.
struct Column {
  Column(int rungs, double width) {
    for (int i = 0; i < rungs; ++i) {
      first.AddTail(Pt(0, 4.0 * i));
      second.AddTail(Pt(width, 4.0 * i));
    }
    for (int j = 0; j <= 2 * (rungs - 1); ++j) {
      outerFirst.AddTail(Pt(0, 2.0 * j));
      outerSecond.AddTail(Pt(width, 2.0 * j));
    }
  }
  DesignPointList first, second, outerFirst, outerSecond;
};

// Stitch length 40, minimum 4, A = 0.5 and B = 0.
void SetTatami(tagStitchParamBlock& block, BYTE tip) {
  block.m_byStitchType = 4;
  block.m_Tatami.m_byTipType = tip;
  block.m_Tatami.m_dLength = 4.0;
  block.m_Tatami.m_dMinSpacing = 0.4;
  block.m_Tatami.m_dOffsetA = 0.5;
  block.m_Tatami.m_dOffsetB = 0;
}

struct Tatami {
  explicit Tatami(BYTE tip) { SetTatami(block, tip); }
  tagStitchParamBlock block;
};

RailEntryExit Entering(int entry, int firstExit, int secondExit = -1) {
  RailEntryExit e;
  e.firstEntry = entry;
  e.firstExit = firstExit;
  e.secondExit = secondExit;
  return e;
}

StitchPointList Fill(const Column& column, const Tatami& param, const RailEntryExit& entryExit,
                     const StitchPointList& travel) {
  StitchPointList out;
  FillTatamiTwoRailColumn(column.first, column.second, column.outerFirst, column.outerSecond, travel, param.block,
                          entryExit, out);
  return out;
}

StitchPointList Fill(const Column& column, const Tatami& param, const RailEntryExit& entryExit) {
  return Fill(column, param, entryExit, StitchPointList());
}

TEST(BuildTatamiOffsetSequence, ValuesByOffsetType) {
  tagTatamiParm tatami;
  TatamiOffsetSequence sequence;
  tatami.m_byOffsetType = 2;
  tatami.m_byOffsetCount = 2;
  tatami.m_dOffsets[0] = 0.25;
  tatami.m_dOffsets[1] = 0.5;
  ASSERT_TRUE(BuildTatamiOffsetSequence(tatami, 40, 4, sequence));
  ASSERT_EQ(sequence.count, 2);
  EXPECT_DOUBLE_EQ(sequence.values[0], 10);
  EXPECT_DOUBLE_EQ(sequence.values[1], -10);

  tatami.m_byOffsetType = 1;  // a dividing line across the rows lies along them
  tatami.m_dSplitAngle = 90;
  ASSERT_TRUE(BuildTatamiOffsetSequence(tatami, 40, 4, sequence));
  EXPECT_DOUBLE_EQ(sequence.values[0], -20);
  tatami.m_dSplitAngle = 165;
  ASSERT_TRUE(BuildTatamiOffsetSequence(tatami, 40, 4, sequence));
  EXPECT_NEAR(sequence.values[0], std::tan(-15 * 0.017453292519943295) * 2 - 20, 1e-12);

  for (BYTE type : {BYTE(3), BYTE(200)}) {
    tatami.m_byOffsetType = type;
    EXPECT_FALSE(BuildTatamiOffsetSequence(tatami, 40, 4, sequence));
  }
}

TEST(FillTatamiTwoRailColumn, ChiselRowsFollowTheOffsetSequence) {
  StitchPointList travel;
  travel.AddTail(StitchPointAt(50, 50));
  const StitchPointList out = Fill(Column(4, 100), Tatami(0), Entering(0, -1, 3), travel);
  // A = 0.5, B = 0: the offset grows by B after a row, by A after its return row, so rows start their needles at
  // 40 and 20 in turn. Return rows (from x = 100 back to 0) never keep their ends with the chisel tip.
  ExpectPoints(PointsOf(out), {{0, 0},  {40, 0},  {80, 0},  {100, 0},  {80, 2},  {40, 2},   //
                               {0, 4},  {20, 4},  {60, 4},  {100, 4},  {60, 6},  {20, 6},   //
                               {0, 8},  {40, 8},  {80, 8},  {100, 8},  {80, 10}, {40, 10},  //
                               {0, 12}, {20, 12}, {60, 12}, {100, 12}, {50, 50}},           //
               1e-9);
  for (const tagSTITCH_PT& s : out) EXPECT_EQ(s.role, s.y == 50 ? 0 : 6);
}

TEST(FillTatamiTwoRailColumn, TheSecondRunFollowsTheTravelRunFromTheFarEndBackToTheExit) {
  StitchPointList travel;
  tagSTITCH_PT stitch = StitchPointAt(50, 50);
  stitch.role = 3;
  travel.AddTail(stitch);
  const StitchPointList out = Fill(Column(5, 100), Tatami(1), Entering(0, 2), travel);
  const std::vector<XY> points = PointsOf(out);
  std::size_t at = 0;
  while (at < points.size() && points[at].y != 50) ++at;
  ASSERT_LT(at + 1, points.size());
  for (std::size_t i = 0; i < at; ++i) EXPECT_LE(points[i].y, 8) << i;  // rows up to the exit rung
  ExpectPoints({points[at - 1], points[at + 1], points.back()}, {{0, 8}, {100, 16}, {0, 8}}, 1e-9);
  for (std::size_t i = at + 1; i < points.size(); ++i) {
    EXPECT_GE(points[i].y, 8) << i;
    if (i > at + 1) {
      EXPECT_LE(points[i].y, points[i - 1].y) << i;  // back down towards the exit
    }
  }
}

TEST(FillTatamiTwoRailColumn, RowsShorterThanTwoMinimumsKeepOnlyTheirEnds) {
  const StitchPointList out = Fill(Column(4, 6), Tatami(2), Entering(0, -1, 3));
  ExpectPoints(PointsOf(out), {{0, 0}, {6, 0}, {0, 4}, {6, 4}, {0, 8}, {6, 8}, {0, 12}, {6, 12}}, 0);
}

TEST(FillTatamiTwoRailColumn, RandomStepsStayBetweenBaseAndStitchLength) {
  plat::SeedRandomForTest(7);
  Tatami param(0);
  param.block.m_Tatami.m_dRandom = 0.1;
  param.block.m_Tatami.m_dMinSpacing = 1.0;  // the span is raised from 4 to the minimum of 10
  const StitchPointList out = Fill(Column(2, 1000), param, Entering(0, -1, 1));
  std::vector<XY> row;
  for (const XY& p : PointsOf(out)) {
    if (p.y == 0 && p.x > 0 && p.x < 1000) row.push_back(p);
  }
  ASSERT_GT(row.size(), 20u);
  bool shortened = false;
  for (std::size_t i = 1; i < row.size(); ++i) {
    const double step = row[i].x - row[i - 1].x;
    EXPECT_GE(step, 30 - 1e-9) << i;
    EXPECT_LE(step, 40 + 1e-9) << i;
    shortened = shortened || step < 39;
  }
  EXPECT_TRUE(shortened);
}

TEST(FillTatamiTwoRailColumn, UnusableInputMakesNothing) {
  const Column column(4, 100);
  StitchPointList travel;
  travel.AddTail(StitchPointAt(50, 50));
  Column uneven(4, 100);
  uneven.second.AddTail(Pt(100, 16));
  EXPECT_TRUE(Fill(uneven, Tatami(0), Entering(0, -1, 3), travel).IsEmpty());

  Tatami pattern(0);
  pattern.block.m_Tatami.m_byOffsetType = 3;
  EXPECT_TRUE(Fill(column, pattern, Entering(0, -1, 3), travel).IsEmpty());
  for (double length : {0.0, -4.0, std::numeric_limits<double>::quiet_NaN()}) {
    Tatami param(0);
    param.block.m_Tatami.m_dLength = length;
    EXPECT_TRUE(Fill(column, param, Entering(0, -1, 3), travel).IsEmpty()) << length;
  }
  Tatami line(0);
  line.block.m_Tatami.m_byOffsetType = 1;
  line.block.m_Tatami.m_dSpacing = 0;
  EXPECT_TRUE(Fill(column, line, Entering(0, -1, 3), travel).IsEmpty());
}

}  // namespace
}  // namespace kuv::columnengine
