#include "kuv/stitch/regionfill/satin_rows.h"

#include <gtest/gtest.h>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/satin_finishing.h"
#include "kuv/stitch/regionfill/tests/block_test_util.h"
#include "kuv/stitch/regionfill/tests/run_test_util.h"

namespace kuv::regionfill {
namespace {

using test::ExpectPointsInRunOrder;
using test::Forwards;
using test::Kinds;
using test::OwnedRuns;
using test::RowIndexes;
using test::RunView;
using test::TestBlocks;
using test::TestOrder;
using test::XYList;

TEST(LaySatinRows, EveryRowRunsForwardAndALaterBlockIsReachedFromTheLastPoint) {
  TestBlocks blocks;
  su_CalcNode* upper = blocks.AddStack(0, 2, 0, 50);
  su_CalcNode* lower = blocks.AddStack(2, 2, 10, 60);
  TestOrder order;
  order.Add(upper).blockId = 4;
  order.Add(lower).blockId = 5;
  OwnedRuns laid;
  LaySatinRows(su_RowEndChoice{}, order.list, laid.points, laid.runs);

  const std::vector<RunView> runs = laid.View();
  EXPECT_EQ(Kinds(runs), (std::vector<INT>{kRunRow, kRunRow, kRunTravel, kRunRow, kRunRow}));
  EXPECT_EQ(Forwards(runs), (std::vector<BYTE>(5, 1)));
  EXPECT_EQ(RowIndexes(runs), (std::vector<INT>{0, 1, -1, 2, 3}));
  EXPECT_EQ(runs[1].blockId, 4);
  EXPECT_EQ(runs[2].blockId, -1);
  EXPECT_EQ(runs[3].blockId, 5);
  // From the first block's last point to the first point of the second block's first row.
  EXPECT_EQ(runs[2].points, (XYList{{50, 10}, {10, 20}}));
  EXPECT_EQ(runs[3].points, (XYList{{10, 20}, {60, 20}}));
  EXPECT_EQ(laid.points.count, 10);
  ExpectPointsInRunOrder(laid);
}

TEST(LaySatinRows, SingleRowBlockIsOneRowFromItsFirstPointToItsLast) {
  TestBlocks blocks;
  su_CalcNode* only = blocks.AddStack(3, 1, 0, 50);
  TestOrder order;
  order.Add(only).enterAtStart = 0;  // satin rows ignore the side of entry
  OwnedRuns laid;
  LaySatinRows(su_RowEndChoice{only, BlockOf(only).rows.head}, order.list, laid.points, laid.runs);

  const std::vector<RunView> runs = laid.View();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].kind, kRunRow);
  EXPECT_EQ(runs[0].forward, 1);
  EXPECT_EQ(runs[0].rowIndex, 3);
  EXPECT_EQ(runs[0].points, (XYList{{0, 30}, {50, 30}}));
}

TEST(LaySatinRows, EndRowFirstCrossesTheOtherRowsAndSewsThemBackwards) {
  TestBlocks blocks;
  su_CalcNode* only = blocks.AddStack(0, 4, 0, 40);
  TestOrder order;
  order.Add(only);
  OwnedRuns laid;
  LaySatinRows(su_RowEndChoice{only, BlockOf(only).rows.head}, order.list, laid.points, laid.runs);

  const std::vector<RunView> runs = laid.View();
  EXPECT_EQ(Kinds(runs), (std::vector<INT>{kRunRow, kRunTravel, kRunRow, kRunRow, kRunRow}));
  EXPECT_EQ(RowIndexes(runs), (std::vector<INT>{0, -1, 3, 2, 1}));
  EXPECT_EQ(Forwards(runs), (std::vector<BYTE>(5, 1)));
  // Rows 1, 2 and 3 at shares 0, 1/4 and 2/4 of their length, then the final row's first point.
  EXPECT_EQ(runs[1].points, (XYList{{0, 10}, {10, 20}, {20, 30}, {0, 30}}));
  ExpectPointsInRunOrder(laid);
  // The end row being the final row lays no travel.
  OwnedRuns last;
  LaySatinRows(su_RowEndChoice{only, BlockOf(only).rows.tail}, order.list, last.points, last.runs);
  EXPECT_EQ(Kinds(last.View()), (std::vector<INT>(4, kRunRow)));
}

TEST(LaySatinRowsWithReturns, ThreeRowsEnteredAtTheFirstGiveRowReturnRowReturnRow) {
  TestBlocks blocks;
  su_CalcNode* only = blocks.AddStack(0, 3, 0, 50);
  TestOrder order;
  order.Add(only).blockId = 2;
  OwnedRuns laid;
  LaySatinRowsWithReturns(su_RowEndChoice{}, order.list, laid.points, laid.runs);

  const std::vector<RunView> runs = laid.View();
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(Kinds(runs), (std::vector<INT>(5, kRunRow)));
  EXPECT_EQ(RowIndexes(runs), (std::vector<INT>{0, 0, 1, 1, 2}));
  EXPECT_EQ(Forwards(runs), (std::vector<BYTE>(5, 1)));
  EXPECT_EQ(runs[1].blockId, 2);
  EXPECT_EQ(runs[1].points, (XYList{{50, 0}, {0, 10}}));  // R then S
  EXPECT_EQ(runs[3].points, (XYList{{50, 10}, {0, 20}}));
}

TEST(LaySatinRowsWithReturns, EnteredAtTheLastRowReturnsAreStoredBackwards) {
  TestBlocks blocks;
  su_CalcNode* only = blocks.AddStack(0, 2, 0, 50);
  TestOrder order;
  order.Add(only).enterAtFirst = 0;
  OwnedRuns laid;
  LaySatinRowsWithReturns(su_RowEndChoice{}, order.list, laid.points, laid.runs);

  const std::vector<RunView> runs = laid.View();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(RowIndexes(runs), (std::vector<INT>{1, 1, 0}));
  // S (row 0's first point) then R (row 1's last point), sewn backwards: still from R to S.
  EXPECT_EQ(runs[1].points, (XYList{{0, 0}, {50, 10}}));
  EXPECT_EQ(runs[1].forward, 0);
}

TEST(LaySatinRowsWithReturns, EndRowTravelCrossesTheMidpointsAfterTheReturn) {
  TestBlocks blocks;
  su_CalcNode* only = blocks.AddStack(0, 3, 0, 40);
  TestOrder order;
  order.Add(only);
  OwnedRuns laid;
  LaySatinRowsWithReturns(su_RowEndChoice{only, BlockOf(only).rows.head}, order.list, laid.points, laid.runs);

  const std::vector<RunView> runs = laid.View();
  EXPECT_EQ(Kinds(runs), (std::vector<INT>{kRunRow, kRunRow, kRunTravel, kRunRow, kRunRow, kRunRow}));
  EXPECT_EQ(RowIndexes(runs), (std::vector<INT>{0, 0, -1, 2, 1, 1}));
  EXPECT_EQ(runs[2].points, (XYList{{20, 10}, {20, 20}, {0, 20}}));
  ExpectPointsInRunOrder(laid);
}

// Rows of two blocks for the finishing modes: block 0 has rows at y 0 and 10, block 1 one row at y 20.
struct FinishFixture {
  OwnedRuns runs;
  tagStitchParamBlock block;
  FinishFixture() {
    runs.Add(kRunRow, 1, 0, {{0, 0}, {50, 0}}, 0);
    runs.Add(kRunRow, 1, 1, {{0, 10}, {40, 10}}, 0);
    runs.Add(kRunTravel, 1, -1, {{40, 10}, {0, 20}}, -1);
    runs.Add(kRunRow, 1, 2, {{0, 20}, {30, 20}}, 1);
  }
  void Finish(BYTE mode) {
    block.m_Satin.m_byTipType = mode;
    EXPECT_EQ(FinishSatinRuns(block, runs.runs, runs.points), 1);
  }
};

TEST(FinishSatinRuns, StaggeredEndsLeaveTheLastRowOfEveryBlock) {
  FinishFixture f;
  f.Finish(kSatinFinishStaggered);
  const std::vector<RunView> runs = f.runs.View();
  EXPECT_EQ(runs[0].points, (XYList{{0, 0}, {45, 5}}));
  EXPECT_EQ(runs[1].points, (XYList{{0, 10}, {40, 10}}));
  EXPECT_EQ(runs[3].points, (XYList{{0, 20}, {30, 20}}));
}

TEST(FinishSatinRuns, MiddleRowsLongerThanFiveRunInTheRowsDirection) {
  FinishFixture f;
  f.Finish(kSatinFinishMiddleRows);
  const std::vector<RunView> runs = f.runs.View();
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[1].kind, kRunRow);
  EXPECT_EQ(runs[1].forward, 0);
  EXPECT_EQ(runs[1].blockId, -1);
  // On the line through the midpoints (0, 5) and (45, 5): first under row 0's last point, last under its first.
  EXPECT_EQ(runs[1].points, (XYList{{50, 5}, {0, 5}}));
  // Its points follow the earlier row's last point.
  EXPECT_EQ(f.runs.At(0).last->next, f.runs.At(1).first);
  EXPECT_EQ(f.runs.At(1).last->next, f.runs.At(2).first);
}

TEST(FinishSatinRuns, ShortMiddleRowJoinsTheMidpointsAndIsSewnBackwards) {
  OwnedRuns runs;
  runs.Add(kRunRow, 1, 0, {{0, 0}, {4, 0}}, 3);
  runs.Add(kRunRow, 1, 1, {{0, 2}, {4, 2}}, 3);
  InsertSatinMiddleRows(runs.points, runs.runs);
  const std::vector<RunView> views = runs.View();
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[1].points, (XYList{{0, 1}, {4, 1}}));
  EXPECT_EQ(views[1].forward, 0);
}

TEST(FinishSatinRuns, AlternatingRowsStartBackwardsAndSkipTravel) {
  FinishFixture f;
  f.Finish(kSatinFinishAlternating);
  EXPECT_EQ(Forwards(f.runs.View()), (std::vector<BYTE>{0, 1, 1, 0}));
}

TEST(FinishSatinRuns, OtherModesFinishNothingAndTravelIsResampledToTheTravelLength) {
  for (BYTE mode : {BYTE(kSatinFinishNone), BYTE(7)}) {
    OwnedRuns runs;
    runs.Add(kRunRow, 1, 0, {{0, 0}, {50, 0}}, 0);
    runs.Add(kRunRow, 1, 1, {{0, 10}, {40, 10}}, 0);
    runs.Add(kRunTravel, 1, -1, {{40, 10}, {40, 40}, {40, 100}}, -1);
    tagStitchParamBlock block;
    block.m_Satin.m_byTipType = mode;
    block.m_InnerLine.m_dRunLength = 1.0;  // a step of 10
    FinishSatinRuns(block, runs.runs, runs.points);
    const std::vector<RunView> views = runs.View();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0].points, (XYList{{0, 0}, {50, 0}}));
    EXPECT_EQ(Forwards(views), (std::vector<BYTE>{1, 1, 1}));
    // The gap into the run's last point is left as it is.
    EXPECT_EQ(views[2].points, (XYList{{40, 10}, {40, 20}, {40, 30}, {40, 40}, {40, 100}}));
  }
}

}  // namespace
}  // namespace kuv::regionfill
