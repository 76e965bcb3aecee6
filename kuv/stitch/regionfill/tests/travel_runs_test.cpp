#include "kuv/stitch/regionfill/travel_runs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "kuv/stitch/regionfill/block_links.h"
#include "kuv/stitch/regionfill/block_merging.h"
#include "kuv/stitch/regionfill/motif_clipping.h"
#include "kuv/stitch/regionfill/start_end_rows.h"
#include "kuv/stitch/regionfill/tests/block_test_util.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::Across;
using test::RoundedXYs;
using test::TestBlocks;
using test::TestLinks;
using test::TestOrder;
using test::TestRegion;
using test::TestRow;
using test::TestTree;
using test::XYList;

TEST(TravelDirect, CloseCornersNeedNoTravelAndNeighbouringLinesAStraightOne) {
  struct Case {
    TestRow laterRow;
    XYList travel;
  };
  const Case cases[] = {
      {{10, 25, 50, 25, 1}, {}},                            // 25 apart
      {{70, 0, 90, 0, 1}, {{10, 0}, {30, 0}, {50, 0}}},     // 60 apart: three steps of 20, the entry corner not
      {{10, 20, 50, 20, 9}, {}},                            // 20 apart, though lines apart: nothing either
      {{85, 0, 95, 0, 0}, {{10, 0}, {28.75, 0}, {47.5, 0}, {66.25, 0}}},  // 75 apart: 1 + 3 steps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.laterRow.x1);
    TestBlocks blocks;
    su_CalcNode* earlier = blocks.Add({Across(0, 0, 10, 0)});  // left at its end: (10, 0)
    su_CalcNode* later = blocks.Add({c.laterRow});
    BuildPairOutlines(blocks.list);
    TestOrder order;
    order.Add(earlier);
    su_FillOrderItem& item = order.Add(later);
    TravelDirect(order.At(0), item);
    EXPECT_EQ(RoundedXYs(item.travel), c.travel);
  }
}

TEST(TravelDirect, FarLinesRunInsideTheLaterBlockAndAlongItsSpine) {
  struct Case {
    std::vector<double> laterRows;  // heights of the later block's rows, x from 0 to 100
    double inside;                  // 5 in, or a fifth of a low block's height
  };
  const Case cases[] = {{{30, 40, 50, 60}, 35}, {{30, 34, 38}, 31.6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inside);
    TestBlocks blocks;
    su_CalcNode* earlier = blocks.Add({Across(0, 40, 60, 0)});
    std::vector<TestRow> rows;
    for (size_t i = 0; i < c.laterRows.size(); ++i) rows.push_back(Across(c.laterRows[i], 0, 100, INT(3 + i)));
    su_CalcNode* later = blocks.Add(rows);
    BuildPairOutlines(blocks.list);
    TestOrder order;
    order.Add(earlier);
    su_FillOrderItem& item = order.Add(later);
    item.enterAtFirst = 0;  // entered at its last row's start

    TravelDirect(order.At(0), item);
    XYList expected{{60, 0}, {50, c.inside}};
    for (double y : c.laterRows) expected.emplace_back(50, y);
    expected.emplace_back(0, c.laterRows.back());
    EXPECT_EQ(RoundedXYs(item.travel), expected);
  }
}

TEST(InsideRowPoint, StaysInTheBlockWhereItsRowEndsShortOfThePoint) {
  TestBlocks blocks;
  // A wedge: rows 10 apart narrowing to the right, all ending on the slanted side x + y = 100.
  su_CalcNode* wedge = blocks.Add({Across(40, 0, 60, 4), Across(50, 0, 50, 5), Across(60, 0, 40, 6)});
  BuildPairOutlines(blocks.list);
  const su_FillBlock& block = BlockOf(wedge);
  // Below the first row and beyond its end: the point is found 5 from the row's end, inside the block.
  const su_CalcPoint beyond = InsideRowPoint(block, CalcPointAt(90, 20));
  EXPECT_NEAR(std::hypot(beyond.x - 60, beyond.y - 40), 5, 1e-9);
  EXPECT_GE(IsPointInCalcPolygon(block.outline, beyond), 0);
  // Where even that leaves the block (at the wedge's tip), the point stays on the row's end.
  const su_CalcPoint tip = InsideRowPoint(block, CalcPointAt(61, -100));
  EXPECT_EQ(std::make_pair(test::Rounded(tip.x), test::Rounded(tip.y)), std::make_pair(60.0, 40.0));
}

TEST(TravelFromStart, StartBlockSewnFirstRunsFromTheStartRowAlongItsSpine) {
  struct Case {
    int rows;
    StartRunForm form;
    XYList travel;
  };
  const Case cases[] = {
      {1, StartRunForm::kTatami, {}},  // the start row is the block's only row
      {1, StartRunForm::kPlain, {}},
      {3, StartRunForm::kTatami, {{10, 20}, {5, 10}, {5, 0}, {0, 0}}},
      {3, StartRunForm::kPlain, {{10, 20}, {5, 20}, {5, 10}, {5, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " " << int(c.form));
    TestBlocks blocks;
    su_CalcNode* block = blocks.AddStack(0, c.rows, 0, 10);
    BuildPairOutlines(blocks.list);
    TestOrder order;
    order.Add(block);
    TestTree tree(block);
    su_RowEndChoice start;
    start.block = block;
    start.row = BlockOf(block).rows.tail;
    start.rowNumber = c.rows - 1;
    start.point = RowEnd(SpanOf(start.row));
    TravelFromStart(c.form, start, tree.top, order.list);
    EXPECT_EQ(RoundedXYs(order.At(0).travel), c.travel);
  }
}

TEST(LayTravelRuns, RingIsLinkedAroundItsHole) {
  TestRegion ring = test::Ring();
  TestBlocks blocks;
  test::BuildNineLineBlocks(ring, blocks.list);
  MergeStackedBlocks(blocks.list);
  DropIsolatedBlocks(blocks.list);
  BuildPairOutlines(blocks.list);
  su_RowEndChoice start;
  su_RowEndChoice end;
  FindStartEndRows(blocks.list, CalcPointAt(0, 0), CalcPointAt(100, 100), start, end);
  ASSERT_EQ(blocks.list.count, 4);
  su_CalcNode* top = test::NodeAt(blocks.list, 0);
  su_CalcNode* right = test::NodeAt(blocks.list, 2);
  su_CalcNode* bottom = test::NodeAt(blocks.list, 3);
  ASSERT_EQ(start.block, top);
  ASSERT_EQ(end.block, bottom);

  TestTree tree(start.block);
  BuildRegionTree(blocks.list, start.block, tree.top, tree.top);
  TestOrder order;
  EmitTreeFillOrder(tree.top, end.block, order.list);
  TestLinks links;
  LinkTreeOrder(TreeLinkForm::kSatin, tree.top, start, links.list, blocks.list, order.list);

  // The right block hangs below the bottom one: it is reached around the hole, turning inside the bottom block.
  ASSERT_EQ(order.Blocks(), (std::vector<su_CalcNode*>{top, test::NodeAt(blocks.list, 1), right, bottom}));
  std::vector<INT> pathLengths;
  for (const su_CalcNode* node = links.list.head; node; node = node->next)
    pathLengths.push_back(static_cast<const su_BlockLink*>(node->data)->path.count);
  EXPECT_EQ(pathLengths, (std::vector<INT>{2, 3, 2}));

  const su_CalcList& aroundHole = order.At(2).travel;
  ASSERT_GE(aroundHole.count, 3);
  EXPECT_EQ(GetFirst(aroundHole)->pointKind, kTurnTravelKind);
  EXPECT_EQ(PointOf(aroundHole.head->next)->pointKind, kTurnTravelKind);
  EXPECT_GT(PointOf(aroundHole.head->next)->y, 70);  // just inside the bottom block
  const su_CalcPoint& first = *GetFirst(order.At(0).travel);
  EXPECT_EQ(first.x, start.point.x);
  EXPECT_EQ(first.y, start.point.y);
}

}  // namespace
}  // namespace kuv::regionfill
