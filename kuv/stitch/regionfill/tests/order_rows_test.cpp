#include "kuv/stitch/regionfill/order_rows.h"

#include <gtest/gtest.h>

#include "kuv/stitch/regionfill/hole_links.h"
#include "kuv/stitch/regionfill/tests/block_test_util.h"
#include "kuv/stitch/regionfill/tests/run_test_util.h"

namespace kuv::regionfill {
namespace {

using test::Across;
using test::OwnedRuns;
using test::TestBlocks;
using test::TestOrder;
using test::TestRegion;
using test::XYList;

// A square with two holes, each contour closed on its first point.
TestRegion TwoHoles() {
  return TestRegion({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}},
                    {{{10, 70}, {20, 70}, {20, 80}, {10, 80}, {10, 70}},
                     {{40, 40}, {60, 40}, {60, 60}, {40, 60}, {40, 40}}});
}

TEST(LayHoleLinks, ConsecutiveItemsOnOneHoleAreJoinedAlongIt) {
  TestRegion region = TwoHoles();
  TestBlocks blocks;
  su_CalcNode* e = blocks.Add({{0, 30, 42, 39, 3}});    // left at (42, 39), by hole 2
  su_CalcNode* l = blocks.Add({{62, 38, 100, 38, 4}});  // entered at (62, 38), from hole 2
  su_CalcNode* m = blocks.Add({{0, 90, 100, 90, 9}});   // reached from another contour than L was left by
  su_CalcNode* n = blocks.Add({{0, 95, 100, 95, 10}});  // by a hole the region does not have
  BuildPairOutlines(blocks.list);
  TestOrder order;
  order.Add(e).leftBy = 2;
  su_FillOrderItem& later = order.Add(l);
  later.arrivedBy = 2;
  AppendPointCopy(later.travel, CalcPointAt(1, 1));  // replaced
  su_FillOrderItem& other = order.Add(m);
  other.arrivedBy = 1;
  other.leftBy = 3;
  AppendPointCopy(other.travel, CalcPointAt(5, 5));
  su_FillOrderItem& missing = order.Add(n);
  missing.arrivedBy = 3;
  su_RowEndChoice start;
  start.point = CalcPointAt(0, 10);

  LayHoleLinks(start, order.list, region.outer, region.Holes(), blocks.list);
  EXPECT_EQ(test::XYs(order.At(0).travel), (XYList{{0, 0}}));  // along the outline from the start
  EXPECT_EQ(test::XYs(later.travel), (XYList{{40, 40}, {60, 40}}));
  EXPECT_EQ(test::XYs(other.travel), (XYList{{5, 5}}));
  EXPECT_EQ(missing.travel.head, nullptr);
}

TEST(LayHoleLinks, ASplitBlockIsLeftAndReachedAtTheEndsOfItsPartRows) {
  TestBlocks blocks;
  su_CalcNode* x = blocks.AddStack(0, 4, 0, 10);  // rows at y = 0, 10, 20, 30
  su_CalcNode* y = blocks.AddStack(5, 1, 50, 60);
  BuildPairOutlines(blocks.list);
  TestOrder order;
  order.Add(x);  // entered at its first row's start: rows 0 to 2, ending at row 2's end
  order.Add(y);
  order.Add(x);  // the last row alone, sewn from its end back to its start
  const BlockVisits visits(order.list);
  EXPECT_EQ(visits.CountItemsOfBlock(x), 2);
  EXPECT_EQ(visits.FindEarlierItem(order.At(2)), &order.At(0));
  EXPECT_EQ(visits.FindEarlierItem(order.At(0)), nullptr);
  const su_CalcPoint firstExit = HoleLinkExitPoint(order.At(0), visits);
  EXPECT_EQ(std::make_pair(firstExit.x, firstExit.y), std::make_pair(10.0, 20.0));
  const su_CalcPoint secondEntry = HoleLinkEntryPoint(order.At(2), visits);
  EXPECT_EQ(std::make_pair(secondEntry.x, secondEntry.y), std::make_pair(10.0, 30.0));
  const su_CalcPoint secondExit = HoleLinkExitPoint(order.At(2), visits);
  EXPECT_EQ(std::make_pair(secondExit.x, secondExit.y), std::make_pair(0.0, 30.0));
}

TEST(LayOrderRows, AnEvenBlockVisitedTwiceIsSewnInTwoParts) {
  TestBlocks blocks;
  su_CalcNode* x = blocks.AddStack(0, 4, 0, 10);
  su_CalcNode* y = blocks.AddStack(5, 1, 50, 60);
  BuildPairOutlines(blocks.list);
  TestOrder order;
  su_FillOrderItem& out = order.Add(x);
  out.blockId = 7;
  out.leftBy = 1;
  su_FillOrderItem& between = order.Add(y);
  AppendPointCopy(between.travel, CalcPointAt(30, 30));
  order.Add(x).blockId = 7;

  for (const bool motif : {false, true}) {
    SCOPED_TRACE(motif);
    OwnedRuns laid;
    (motif ? LayOrderRowsMotif : LayOrderRows)(order.list, laid.points, laid.runs);
    const std::vector<test::RunView> runs = laid.View();
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(test::Kinds(runs), (std::vector<INT>{kRunRow, kRunRow, kRunRow, kRunTravel, kRunRow, kRunRow}));
    EXPECT_EQ(test::Forwards(runs), (std::vector<BYTE>{1, 0, 1, 1, 1, 0}));
    EXPECT_EQ(runs[0].points, (XYList{{0, 0}, {10, 0}}));
    EXPECT_EQ(runs[2].points, (XYList{{0, 20}, {10, 20}}));
    EXPECT_EQ(runs[5].points, (XYList{{0, 30}, {10, 30}}));
    EXPECT_EQ(runs[5].blockId, 7);
    EXPECT_EQ(runs[3].blockId, -1);
    test::ExpectPointsInRunOrder(laid);
    if (!motif) {
      EXPECT_EQ(test::RowIndexes(runs), (std::vector<INT>{-1, -1, -1, -1, -1, -1}));
      continue;
    }
    EXPECT_EQ(test::RowIndexes(runs), (std::vector<INT>{0, 1, 2, -1, 5, 3}));
    // Out by hole 1 and back, row by row; the last row from hole 1 to the outside.
    const INT holes[6][2] = {{0, 1}, {1, 0}, {0, 1}, {0, 0}, {0, 0}, {1, 0}};
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(laid.At(int(i)).startHole, holes[i][0]) << i;
      EXPECT_EQ(laid.At(int(i)).endHole, holes[i][1]) << i;
    }
  }
}

TEST(LayOrderRows, RowsAlternateFromTheEntrySide) {
  struct Case {
    BYTE enterAtFirst;
    BYTE enterAtStart;
    std::vector<BYTE> forwards;
    double firstY;
  };
  const Case cases[] = {{1, 1, {1, 0, 1}, 0}, {1, 0, {0, 1, 0}, 0}, {0, 1, {1, 0, 1}, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.enterAtFirst) * 2 + c.enterAtStart);
    TestBlocks blocks;
    su_CalcNode* x = blocks.AddStack(0, 3, 0, 10);
    TestOrder order;
    su_FillOrderItem& item = order.Add(x);
    item.enterAtFirst = c.enterAtFirst;
    item.enterAtStart = c.enterAtStart;
    OwnedRuns laid;
    LayOrderRows(order.list, laid.points, laid.runs);
    const std::vector<test::RunView> runs = laid.View();
    EXPECT_EQ(test::Forwards(runs), c.forwards);
    EXPECT_EQ(runs[0].points.front().second, c.firstY);
  }
}

TEST(RunToEndPoint, AnEdgeRunToTheOuterVertexNearestTheLastRowsEnd) {
  TestRegion region = TwoHoles();
  OwnedRuns laid;
  laid.Row(0, 10, 20, 90, 1);
  su_RowEndChoice end;
  end.point = CalcPointAt(0, 100);
  RunToEndPoint(region.outer, laid.runs, region.holes, end, laid.points);
  const std::vector<test::RunView> runs = laid.View();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].points, (XYList{{100, 0}}));
  EXPECT_EQ(runs[1].kind, kRunTravel);
  EXPECT_EQ(runs[1].edgeRow, 1);
  EXPECT_EQ(runs[1].blockId, 0);
  test::ExpectPointsInRunOrder(laid);
}

}  // namespace
}  // namespace kuv::regionfill
