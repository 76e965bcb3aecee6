#include "kuv/stitch/regionfill/hole_aware_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kuv/stitch/regionfill/block_refs.h"
#include "kuv/stitch/regionfill/hole_contacts.h"
#include "kuv/stitch/regionfill/tests/block_test_util.h"

namespace kuv::regionfill {
namespace {

using test::TestBlocks;
using test::TestOrder;
using test::TestRow;

// A block of `rows` rows along y = 0, 1, ... from x to x + 10; its first row starts on contour `from` (crossing
// number `fromCross`) and ends on contour `to` (`toCross`).
su_CalcNode* AddBlock(TestBlocks& blocks, double x, int rows, INT from, INT to, INT fromCross = -1, INT toCross = -1) {
  std::vector<TestRow> list;
  for (int i = 0; i < rows; ++i) list.push_back({x, double(i), x + 10, double(i), i, from, to});
  su_CalcNode* node = blocks.Add(list);
  su_CalcPoint& start = *PointOf(SpanOf(BlockOf(node).rows.head).first);
  su_CalcPoint& end = *PointOf(SpanOf(BlockOf(node).rows.head).last);
  start.crossIndex = fromCross;
  end.crossIndex = toCross;
  return node;
}

// Contacts and corners, as the driver prepares them before ordering.
void Prepare(TestBlocks& blocks) {
  CollectHoleContacts(blocks.list);
  BuildPairOutlines(blocks.list);
}

struct Item {
  su_CalcNode* block;
  BYTE enterAtStart;
  INT arrivedBy;
  INT leftBy;
};

std::vector<Item> Items(const TestOrder& order) {
  std::vector<Item> items;
  for (const su_CalcNode* node = order.list.head; node; node = node->next) {
    const auto& item = *static_cast<const su_FillOrderItem*>(node->data);
    items.push_back({item.block, item.enterAtStart, item.arrivedBy, item.leftBy});
    EXPECT_EQ(item.blockId, BlockOf(item.block).id);
  }
  return items;
}

su_RowEndChoice StartAt(su_CalcNode* block) {
  su_RowEndChoice start;
  start.block = block;
  return start;
}

TEST(BuildHoleAwareFillOrder, WithoutHolesTheOpenBlocksFollowTheOuterContourFromAfterTheStartBlock) {
  TestBlocks blocks;
  su_CalcNode* b0 = AddBlock(blocks, 0, 1, 0, 0, 30, 31);
  su_CalcNode* b1 = AddBlock(blocks, 20, 1, 0, 0, 10, 11);
  su_CalcNode* b2 = AddBlock(blocks, 40, 1, 0, 0, 20, 21);
  su_CalcNode* b3 = AddBlock(blocks, 60, 1, 0, 0, 5, 6);
  su_CalcNode* b4 = AddBlock(blocks, 80, 1, 0, 0, 20, 22);  // the same key as b2: both are sewn
  Prepare(blocks);
  TestOrder order;
  order.Add(b0);  // emptied first
  BuildHoleAwareFillOrder(blocks.list, order.list, StartAt(b1));
  EXPECT_EQ(order.Blocks(), (std::vector<su_CalcNode*>{b2, b4, b0, b3, b1}));
  for (const Item& item : Items(order)) {
    EXPECT_EQ(item.enterAtStart, 1);
    EXPECT_EQ(item.arrivedBy, 0);
    EXPECT_EQ(item.leftBy, 0);
  }
}

TEST(BuildHoleAwareFillOrder, AStartBlockThatIsNoOpenBlockPutsTheFirstOpenBlockLast) {
  // U reaches hole 1, V hole 2, and the through block T joins the two holes.
  TestBlocks blocks;
  su_CalcNode* u = AddBlock(blocks, 0, 1, 0, 1, 10);
  su_CalcNode* t = AddBlock(blocks, 20, 1, 1, 2);
  su_CalcNode* v = AddBlock(blocks, 40, 1, 0, 2, 20);
  Prepare(blocks);
  ASSERT_TRUE(IsThroughBlock(BlockOf(t)));
  TestOrder order;
  BuildHoleAwareFillOrder(blocks.list, order.list, StartAt(t));
  // From V round hole 2 to T, out of it by hole 1 to U.
  const std::vector<Item> items = Items(order);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(order.Blocks(), (std::vector<su_CalcNode*>{v, t, u}));
  EXPECT_EQ(items[0].arrivedBy, 0);
  EXPECT_EQ(items[0].leftBy, 2);
  EXPECT_EQ(items[1].arrivedBy, 2);
  EXPECT_EQ(items[1].leftBy, 1);
  EXPECT_EQ(items[2].arrivedBy, 1);
  EXPECT_EQ(items[2].leftBy, 0);
}

TEST(BuildHoleAwareFillOrder, AnEvenBlockVisitsTheChainBehindItsHoleOutAndBack) {
  // B (even) touches hole 1; N1 and N2 (even through blocks) lead on by holes 2 and 3 to M.
  TestBlocks blocks;
  su_CalcNode* b = AddBlock(blocks, 0, 2, 0, 1, 10);
  su_CalcNode* n1 = AddBlock(blocks, 20, 2, 1, 2);
  su_CalcNode* n2 = AddBlock(blocks, 40, 2, 2, 3);
  su_CalcNode* m = AddBlock(blocks, 60, 1, 3, 0, -1, 50);
  Prepare(blocks);
  TestOrder order;
  BuildHoleAwareFillOrder(blocks.list, order.list, StartAt(m));

  EXPECT_EQ(order.Blocks(), (std::vector<su_CalcNode*>{b, n1, n2, n1, b, m}));
  const std::vector<Item> items = Items(order);
  ASSERT_EQ(items.size(), 6u);
  // Out: B left by hole 1, N1 from 1 to 2; N2 turns round (the two visits merged, by hole 2 both ways).
  EXPECT_EQ(items[0].enterAtStart, 1);
  EXPECT_EQ(items[0].leftBy, 1);
  EXPECT_EQ(items[1].arrivedBy, 1);
  EXPECT_EQ(items[1].leftBy, 2);
  EXPECT_EQ(items[2].arrivedBy, 2);
  EXPECT_EQ(items[2].leftBy, 2);
  // Back: N1 on its other side from 2 to 1, then B's return, entered at the opposite side, left to the outside.
  EXPECT_EQ(items[3].enterAtStart, !items[1].enterAtStart);
  EXPECT_EQ(items[3].arrivedBy, 2);
  EXPECT_EQ(items[3].leftBy, 1);
  EXPECT_EQ(items[4].enterAtStart, 0);
  EXPECT_EQ(items[4].arrivedBy, 1);
  EXPECT_EQ(items[4].leftBy, 0);
  // M, entered at its start on hole 3 is not on the outer contour: at its end side.
  EXPECT_EQ(items[5].enterAtStart, 0);
  EXPECT_EQ(items[5].leftBy, 3);
}

TEST(BuildHoleAwareFillOrder, EveryBlockOfARingIsSewnOnce) {
  test::TestRegion ring = test::Ring();
  TestBlocks blocks;
  test::BuildNineLineBlocks(ring, blocks.list, PieceRule::kFromCrossings);
  Prepare(blocks);
  ASSERT_EQ(blocks.list.count, 4);  // above, beside on either side, and below the hole
  TestOrder order;
  BuildHoleAwareFillOrder(blocks.list, order.list, StartAt(blocks.list.head));
  std::vector<su_CalcNode*> sewn = order.Blocks();
  ASSERT_EQ(sewn.size(), 4u);
  EXPECT_EQ(sewn.back(), blocks.list.head);
  std::sort(sewn.begin(), sewn.end());
  EXPECT_EQ(std::unique(sewn.begin(), sewn.end()), sewn.end());
  // The two blocks beside the hole follow each other round it.
  const std::vector<Item> items = Items(order);
  int byHole = 0;
  for (const Item& item : items) byHole += item.arrivedBy == 1;
  EXPECT_EQ(byHole, 1);
}

TEST(MergeRepeatedItems, TheLaterItemTakesTheEarliersSideAndHole) {
  TestBlocks blocks;
  su_CalcNode* x = AddBlock(blocks, 0, 2, 1, 2);
  su_CalcNode* y = AddBlock(blocks, 20, 1, 0, 0);
  TestOrder order;
  su_FillOrderItem& first = order.Add(x);
  first.enterAtStart = 1;
  first.arrivedBy = 1;
  first.leftBy = 2;
  AppendPointCopy(first.travel, CalcPointAt(1, 1));  // deleted with its item
  su_FillOrderItem& second = order.Add(x);
  second.enterAtStart = 0;
  second.arrivedBy = 2;
  second.leftBy = 1;
  order.Add(x);
  order.Add(y).blockId = 1;
  MergeRepeatedItems(order.list);
  const std::vector<Item> items = Items(order);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].block, x);
  EXPECT_EQ(items[0].enterAtStart, 1);
  EXPECT_EQ(items[0].arrivedBy, 1);
  EXPECT_EQ(items[0].leftBy, 1);
  EXPECT_EQ(items[1].block, y);
}

TEST(IsSameTurnAroundHole, SquareAnglesOrRowEndsOnOppositeSides) {
  struct Case {
    TestRow n;
    bool same;
  };
  // B's first row runs from (0, 0) to the hole at (10, 0).
  const Case cases[] = {
      {{12, 5, 20, 5, 0, 1, 0}, true},   // N's far end across the line through the two hole ends
      {{0, 5, 12, 5, 0, 0, 1}, false},   // on the same side
      {{0, 7, 10, 7, 0, 0, 1}, true},    // N's end straight above B's: a right angle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n.x1);
    TestBlocks blocks;
    su_CalcNode* b = blocks.Add({{0, 0, 10, 0, 0, 0, 1}});
    su_CalcNode* n = blocks.Add({c.n});
    BuildPairOutlines(blocks.list);
    EXPECT_EQ(IsSameTurnAroundHole(BlockOf(n), BlockOf(b), 1), c.same);
  }
}

TEST(OtherHoleOfBlock, TheFirstContactForAnotherHole) {
  TestBlocks blocks;
  su_CalcNode* a = AddBlock(blocks, 0, 1, 1, 2);
  AddBlock(blocks, 20, 1, 1, 0);
  AddBlock(blocks, 40, 1, 2, 0);
  su_CalcNode* twice = AddBlock(blocks, 60, 1, 3, 3);
  su_CalcNode* open = AddBlock(blocks, 80, 1, 0, 0);
  Prepare(blocks);
  EXPECT_EQ(OtherHoleOfBlock(BlockOf(a), 1), 2);
  EXPECT_EQ(OtherHoleOfBlock(BlockOf(a), 2), 1);
  EXPECT_EQ(OtherHoleOfBlock(BlockOf(twice), 3), 0);
  EXPECT_EQ(OtherHoleOfBlockPair(BlockOf(twice), 3), 3);
  EXPECT_EQ(OtherHoleOfBlockPair(BlockOf(a), 1), 2);
  EXPECT_EQ(OtherHoleOfBlock(BlockOf(open), 0), 0);
}

}  // namespace
}  // namespace kuv::regionfill
