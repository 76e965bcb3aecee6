#include "kuv/stitch/regionfill/block_merging.h"

#include <gtest/gtest.h>

#include "kuv/stitch/regionfill/hole_contacts.h"
#include "kuv/stitch/regionfill/start_end_rows.h"
#include "kuv/stitch/regionfill/tests/block_test_util.h"

namespace kuv::regionfill {
namespace {

using test::Named;
using test::TestBlocks;

using Nodes = std::vector<su_CalcNode*>;

std::vector<double> RowHeights(const su_FillBlock& block) {
  std::vector<double> ys;
  for (const su_CalcNode* row = block.rows.head; row; row = row->next) ys.push_back(RowStart(SpanOf(row)).y);
  return ys;
}

TEST(MergeStackedBlocks, SimpleStackCollapsesIntoItsTopBlock) {
  TestBlocks blocks;
  su_CalcNode* top = blocks.AddStack(0, 2, 0, 10);
  su_CalcNode* middle = blocks.AddStack(2, 2, 0, 10);
  su_CalcNode* aside = blocks.AddStack(3, 2, 20, 30);
  su_CalcNode* low = blocks.AddStack(4, 1, 0, 10);
  su_CalcNode* joined = blocks.AddStack(6, 1, 0, 30);  // below `low` and `aside`: it stays apart
  TestBlocks::Link(top, middle);
  TestBlocks::Link(middle, low);
  TestBlocks::Link(low, joined);
  TestBlocks::Link(aside, joined);

  MergeStackedBlocks(blocks.list);
  EXPECT_EQ(blocks.list.count, 3);
  EXPECT_EQ(blocks.list.head, top);
  EXPECT_EQ(RowHeights(BlockOf(top)), (std::vector<double>{0, 10, 20, 30, 40}));
  EXPECT_EQ(BlockOf(top).points.count, 10);
  EXPECT_EQ(SpanOf(BlockOf(top).rows.tail).index, 4);
  // The neighbour below now names the merged block in place of the one that went.
  EXPECT_EQ(Named(BlockOf(top).below), (Nodes{joined}));
  EXPECT_EQ(Named(BlockOf(joined).above), (Nodes{top, aside}));
}

TEST(MergeStackedBlocks, BlockUnderABranchingPartnerStaysApart) {
  TestBlocks blocks;
  su_CalcNode* top = blocks.AddStack(0, 2, 0, 30);
  su_CalcNode* left = blocks.AddStack(2, 2, 0, 10);
  su_CalcNode* right = blocks.AddStack(2, 2, 20, 30);
  TestBlocks::Link(top, left);
  TestBlocks::Link(top, right);
  MergeStackedBlocks(blocks.list);
  MergeStackedBlocksAny(blocks.list);
  EXPECT_EQ(blocks.list.count, 3);
}

TEST(MergeStackedBlocks, FirstRowsMustEndOnTheSameTwoContours) {
  struct Case {
    INT upperStart, upperEnd, lowerStart, lowerEnd;
    int blocksLeft, blocksLeftAny;
  };
  const Case cases[] = {
      {0, 2, 2, 0, 1, 1},  // the same pair in the other order
      {0, 2, 0, 2, 1, 1},
      {0, 2, 2, 3, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lowerStart << "-" << c.lowerEnd);
    for (bool any : {false, true}) {
      TestBlocks blocks;
      su_CalcNode* upper = blocks.Add({{0, 0, 10, 0, 0, c.upperStart, c.upperEnd}});
      su_CalcNode* lower = blocks.Add({{0, 10, 10, 10, 1, c.lowerStart, c.lowerEnd}});
      TestBlocks::Link(upper, lower);
      if (any)
        MergeStackedBlocksAny(blocks.list);
      else
        MergeStackedBlocks(blocks.list);
      EXPECT_EQ(blocks.list.count, any ? c.blocksLeftAny : c.blocksLeft);
    }
  }
}

TEST(FindStartEndRows, NearestRowEndsWithTheFirstMetWinningTies) {
  TestBlocks blocks;
  su_CalcNode* block = blocks.Add({{0, 0, 10, 0, 0}, {10, 2, 20, 2, 1}});
  su_RowEndChoice start;
  su_RowEndChoice end;
  // (10, 1) lies 1 from row 0's last point and 1 from row 1's first point.
  FindStartEndRows(blocks.list, CalcPointAt(10, 1), CalcPointAt(21, 2), start, end);
  EXPECT_EQ(start.block, block);
  EXPECT_EQ(start.row, BlockOf(block).rows.head);
  EXPECT_EQ(start.rowNumber, 0);
  EXPECT_EQ(start.atFirst, 0);
  EXPECT_EQ(start.point.x, 10);
  EXPECT_EQ(start.point.y, 0);
  EXPECT_EQ(end.rowNumber, 1);
  EXPECT_EQ(end.atFirst, 0);
  EXPECT_EQ(end.point.x, 20);
  EXPECT_EQ(end.point.lineIndex, 1);  // a full copy of the row end
}

TEST(FindStartEndRows, ThroughBlocksArePassedOver) {
  TestBlocks blocks;
  su_CalcNode* through = blocks.Add({{0, 0, 10, 0, 0, 1, 2}});
  su_CalcNode* other = blocks.Add({{0, 50, 10, 50, 5, 1, 0}});
  su_CalcNode* third = blocks.Add({{0, 90, 10, 90, 9, 0, 2}});
  CollectHoleContacts(blocks.list);
  ASSERT_TRUE(IsThroughBlock(BlockOf(through)));

  su_RowEndChoice start;
  su_RowEndChoice end;
  FindStartEndRows(blocks.list, CalcPointAt(0, 0), CalcPointAt(0, 0), start, end);
  EXPECT_EQ(start.block, other);
  EXPECT_EQ(end.block, other);
  FindStartEndRowsAny(blocks.list, CalcPointAt(0, 0), CalcPointAt(0, 100), start, end);
  EXPECT_EQ(start.block, through);
  EXPECT_EQ(end.block, third);

  TestBlocks empty;
  su_RowEndChoice untouched;
  untouched.rowNumber = 7;
  FindStartEndRowsAny(empty.list, CalcPointAt(0, 0), CalcPointAt(0, 0), untouched, untouched);
  EXPECT_EQ(untouched.rowNumber, 7);
  EXPECT_EQ(untouched.block, nullptr);
}

}  // namespace
}  // namespace kuv::regionfill
