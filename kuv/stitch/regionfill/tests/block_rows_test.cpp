#include "kuv/stitch/regionfill/block_rows.h"

#include <gtest/gtest.h>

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

TEST(LayBlockRows, WithoutTravelOnlyRowsComeOutAlternatingWithinEachBlock) {
  TestBlocks blocks;
  su_CalcNode* upper = blocks.AddStack(0, 3, 0, 50);
  su_CalcNode* lower = blocks.AddStack(3, 4, 0, 50);
  TestOrder order;
  su_FillOrderItem& first = order.Add(upper);
  first.blockId = 7;
  su_FillOrderItem& second = order.Add(lower);
  second.blockId = 8;
  second.enterAtStart = 0;
  second.enterAtFirst = 0;
  OwnedRuns laid;
  LayBlockRows(blocks.list, su_RowEndChoice{}, order.list, laid.points, laid.runs);

  const std::vector<RunView> runs = laid.View();
  EXPECT_EQ(Kinds(runs), (std::vector<INT>(7, kRunRow)));
  EXPECT_EQ(Forwards(runs), (std::vector<BYTE>{1, 0, 1, 0, 1, 0, 1}));
  // The second block is entered at its last row.
  EXPECT_EQ(RowIndexes(runs), (std::vector<INT>{0, 1, 2, 6, 5, 4, 3}));
  EXPECT_EQ(runs[0].blockId, 7);
  EXPECT_EQ(runs[3].blockId, 8);
  // Outside the end block the first and last rows of a block are its edge rows.
  std::vector<BYTE> edges;
  for (const RunView& run : runs) edges.push_back(run.edgeRow);
  EXPECT_EQ(edges, (std::vector<BYTE>{1, 0, 1, 1, 0, 0, 1}));
  // Rows keep their points in list order and own copies of them.
  EXPECT_EQ(runs[3].points, (XYList{{0, 60}, {50, 60}}));
  EXPECT_NE(laid.At(0).first->data, BlockOf(upper).points.head->data);
  ExpectPointsInRunOrder(laid);
}

TEST(LayBlockRows, TravelOfAnItemComesBeforeItsRows) {
  TestBlocks blocks;
  su_CalcNode* only = blocks.AddStack(0, 2, 0, 50);
  TestOrder order;
  su_FillOrderItem& item = order.Add(only);
  AppendPointCopy(item.travel, CalcPointAt(-5, -5));
  AppendPointCopy(item.travel, CalcPointAt(-1, 0));
  OwnedRuns laid;
  LayBlockRows(blocks.list, su_RowEndChoice{}, order.list, laid.points, laid.runs);

  const std::vector<RunView> runs = laid.View();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].kind, kRunTravel);
  EXPECT_EQ(runs[0].forward, 1);
  EXPECT_EQ(runs[0].rowIndex, -1);
  EXPECT_EQ(runs[0].blockId, -1);
  EXPECT_EQ(runs[0].points, (XYList{{-5, -5}, {-1, 0}}));
  EXPECT_EQ(item.travel.count, 2);  // the order keeps its travel
}

TEST(LayBlockRows, EndRowLastVisitedGetsASinglePointTravelAndNothingTurns) {
  TestBlocks blocks;
  su_CalcNode* only = blocks.AddStack(0, 3, 0, 50);
  TestOrder order;
  order.Add(only);
  const su_RowEndChoice end{only, BlockOf(only).rows.tail};
  OwnedRuns laid;
  LayBlockRows(blocks.list, end, order.list, laid.points, laid.runs);

  const std::vector<RunView> runs = laid.View();
  EXPECT_EQ(Kinds(runs), (std::vector<INT>{kRunRow, kRunRow, kRunRow, kRunTravel}));
  EXPECT_EQ(RowIndexes(runs), (std::vector<INT>{0, 1, 2, -1}));
  // The end row runs forward and stops at its last point.
  EXPECT_EQ(runs[3].points, (XYList{{50, 20}}));
  ExpectPointsInRunOrder(laid);
}

TEST(LayBlockRows, EndRowFirstVisitedTurnsEveryOtherRowAndTravelCrossesThem) {
  TestBlocks blocks;
  su_CalcNode* only = blocks.AddStack(0, 4, 0, 40);
  TestOrder order;
  order.Add(only);
  const su_RowEndChoice end{only, BlockOf(only).rows.head};
  OwnedRuns laid;
  LayBlockRows(blocks.list, end, order.list, laid.points, laid.runs);

  const std::vector<RunView> runs = laid.View();
  EXPECT_EQ(Kinds(runs), (std::vector<INT>{kRunRow, kRunTravel, kRunRow, kRunRow, kRunRow}));
  EXPECT_EQ(RowIndexes(runs), (std::vector<INT>{0, -1, 3, 2, 1}));
  // The rows keep the directions they were laid with.
  EXPECT_EQ(Forwards(runs), (std::vector<BYTE>{1, 1, 0, 1, 0}));
  // From row 0's end over row 1 at its start and row 2 at a quarter, to row 3's stitching start.
  EXPECT_EQ(runs[1].points, (XYList{{40, 0}, {0, 10}, {10, 20}, {40, 30}}));
  ExpectPointsInRunOrder(laid);
}

TEST(LayBlockRows, EdgeRowsOfASingleBlockFillFollowItsEntry) {
  for (BYTE atFirst : {1, 0}) {
    SCOPED_TRACE(int(atFirst));
    TestBlocks blocks;
    su_CalcNode* only = blocks.AddStack(0, 3, 0, 50);
    TestOrder order;
    order.Add(only).enterAtFirst = atFirst;
    const su_RowEndChoice end{only, atFirst ? BlockOf(only).rows.tail : BlockOf(only).rows.head};
    OwnedRuns laid;
    LayBlockRows(blocks.list, end, order.list, laid.points, laid.runs);

    const std::vector<RunView> runs = laid.View();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].rowIndex, atFirst ? 0 : 2);
    const BYTE first = atFirst ? 0 : 1;
    const BYTE others = atFirst ? 1 : 0;
    EXPECT_EQ((std::vector<BYTE>{runs[0].edgeRow, runs[1].edgeRow, runs[2].edgeRow}),
              (std::vector<BYTE>{first, others, others}));
    EXPECT_EQ(runs[3].edgeRow, 0);  // the travel run
  }
}

TEST(LayBlockRows, OneRowBlockRunsTheWayItIsEntered) {
  for (BYTE atStart : {1, 0}) {
    TestBlocks blocks;
    su_CalcNode* only = blocks.AddStack(5, 1, 0, 50);
    TestOrder order;
    order.Add(only).enterAtStart = atStart;
    OwnedRuns laid;
    LayBlockRows(blocks.list, su_RowEndChoice{}, order.list, laid.points, laid.runs);
    ASSERT_EQ(laid.runs.count, 1);
    EXPECT_EQ(laid.At(0).forward, atStart);
    EXPECT_EQ(laid.At(0).rowIndex, 5);
  }
}

}  // namespace
}  // namespace kuv::regionfill
