#include "kuv/stitch/regionfill/block_links.h"

#include <gtest/gtest.h>

#include "kuv/stitch/regionfill/travel_runs.h"
#include "kuv/stitch/regionfill/tests/block_test_util.h"

namespace kuv::regionfill {
namespace {

using test::Across;
using test::Named;
using test::TestBlocks;
using test::TestLinks;
using test::TestOrder;
using test::TestTree;

using Nodes = std::vector<su_CalcNode*>;

// Orders the blocks as the tree does from `start` to `end` and links them in the given form.
struct LinkedOrder {
  TestTree tree;
  TestOrder order;
  TestLinks links;
  su_RowEndChoice start;

  LinkedOrder(TestBlocks& blocks, su_CalcNode* first, su_CalcNode* end, TreeLinkForm form) : tree(first) {
    BuildPairOutlines(blocks.list);
    BuildRegionTree(blocks.list, first, tree.top, tree.top);
    EmitTreeFillOrder(tree.top, end, order.list);
    LinkTreeOrder(form, tree.top, start, links.list, blocks.list, order.list);
  }
};

TEST(LinkTreeOrder, OneItemMakesNoLink) {
  TestBlocks blocks;
  su_CalcNode* only = blocks.AddStack(0, 3, 0, 10);
  LinkedOrder linked(blocks, only, only, TreeLinkForm::kPlain);
  EXPECT_EQ(linked.links.list.count, 0);
  EXPECT_EQ(linked.order.At(0).enterAtFirst, 1);
  EXPECT_EQ(linked.order.At(0).enterAtStart, 1);
}

TEST(LinkTreeOrder, NeighboursAreEnteredTowardEachOther) {
  for (bool laterBelow : {true, false}) {
    SCOPED_TRACE(laterBelow);
    TestBlocks blocks;
    su_CalcNode* upper = blocks.AddStack(0, 3, 0, 10);
    su_CalcNode* lower = blocks.AddStack(3, 2, 0, 10);
    TestBlocks::Link(upper, lower);
    su_CalcNode* earlier = laterBelow ? upper : lower;
    su_CalcNode* later = laterBelow ? lower : upper;
    LinkedOrder linked(blocks, earlier, later, TreeLinkForm::kPlain);

    ASSERT_EQ(linked.order.Blocks(), (Nodes{earlier, later}));
    const BYTE expected = laterBelow ? 1 : 0;
    EXPECT_EQ(linked.order.At(0).enterAtFirst, expected);
    EXPECT_EQ(linked.order.At(1).enterAtFirst, expected);
    ASSERT_EQ(linked.links.list.count, 1);
    const auto& link = *static_cast<const su_BlockLink*>(linked.links.list.head->data);
    EXPECT_EQ(link.from, earlier);
    EXPECT_EQ(link.to, later);
    EXPECT_EQ(Named(link.path), (Nodes{earlier, later}));
  }
}

TEST(LinkTreeOrder, LaterBlockIsEnteredAtItsNearerEndAndTheEarlierLeavesTowardIt) {
  struct Case {
    double laterX1, laterX2;  // the later block's row under the earlier block's rows from 0 to 10
    int earlierRows;
    BYTE laterStart, earlierStart;
    double exitX;
  };
  const Case cases[] = {
      {-20, 2, 3, 0, 1, 10},  // the end point lies nearer: both at the end side
      {-20, 2, 2, 0, 0, 10},
      {-5, 15, 3, 1, 0, 0},  // equally near: the start side
      {-5, 15, 2, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.laterX1 << " " << c.earlierRows);
    TestBlocks blocks;
    su_CalcNode* earlier = blocks.AddStack(0, c.earlierRows, 0, 10);
    su_CalcNode* later = blocks.Add({Across(10.0 * c.earlierRows, c.laterX1, c.laterX2, c.earlierRows)});
    TestBlocks::Link(earlier, later);
    LinkedOrder linked(blocks, earlier, later, TreeLinkForm::kPlain);
    EXPECT_EQ(linked.order.At(1).enterAtStart, c.laterStart);
    EXPECT_EQ(linked.order.At(0).enterAtStart, c.earlierStart);
    EXPECT_EQ(ExitCorner(linked.order.At(0)).x, c.exitX);
  }
}

TEST(LinkTreeOrder, ItemsNoDecisionReachesAreEnteredAtTheStartSide) {
  // A chain of four one-row blocks; every row end is equally near, so a deciding link sets its earlier item to 0.
  TestBlocks blocks;
  Nodes chain;
  for (INT i = 0; i < 4; ++i) chain.push_back(blocks.AddStack(i, 1, 0, 10));
  for (size_t i = 0; i + 1 < chain.size(); ++i) TestBlocks::Link(chain[i], chain[i + 1]);

  // From the end: the plain form decides at the first and third link, the texture form at the first only.
  LinkedOrder plain(blocks, chain[0], chain[3], TreeLinkForm::kPlain);
  EXPECT_EQ(plain.order.At(0).enterAtStart, 0);
  EXPECT_EQ(plain.order.At(1).enterAtStart, 1);
  LinkedOrder texture(blocks, chain[0], chain[3], TreeLinkForm::kTexture);
  EXPECT_EQ(texture.order.At(0).enterAtStart, 1);
  EXPECT_EQ(texture.order.At(1).enterAtStart, 1);
  EXPECT_EQ(texture.order.At(2).enterAtStart, 0);
}

TEST(FindTreePath, RunsUpToTheCommonAncestorAndDown) {
  TestBlocks blocks;
  su_CalcNode* start = blocks.AddStack(0, 1, 0, 30);
  su_CalcNode* left = blocks.AddStack(1, 1, 0, 10);
  su_CalcNode* right = blocks.AddStack(1, 1, 20, 30);
  su_CalcNode* leftLow = blocks.AddStack(2, 1, 0, 10);
  TestBlocks::Link(start, left);
  TestBlocks::Link(start, right);
  TestBlocks::Link(left, leftLow);
  TestTree tree(start);
  BuildRegionTree(blocks.list, start, tree.top, tree.top);

  su_RegionTREE* from = nullptr;
  ASSERT_TRUE(FindRegionTreeNode(tree.top, leftLow, from));
  TestLinks holder;
  auto* link = new su_BlockLink{leftLow, right, {}};
  CalcListAddTail(holder.list, link);
  ASSERT_TRUE(FindTreePath(tree.top, *from, right, link->path));
  EXPECT_EQ(Named(link->path), (Nodes{leftLow, left, start, right}));
  EXPECT_EQ(FirstStepDirection(link->path), 0);

  su_CalcNode* apart = blocks.AddStack(9, 1, 0, 10);
  DeleteBlockCells(link->path);
  EXPECT_FALSE(FindTreePath(tree.top, *from, apart, link->path));
  EXPECT_EQ(link->path.count, 0);
  EXPECT_EQ(FirstStepDirection(link->path), -1);
}

TEST(LinkHoleAwareOrder, EntryRowsFollowTheBlockNumbers) {
  TestBlocks blocks;
  su_CalcNode* b0 = blocks.AddStack(0, 1, 0, 10);
  su_CalcNode* b1 = blocks.AddStack(3, 1, 0, 10);
  su_CalcNode* b2 = blocks.AddStack(6, 1, 0, 10);
  TestOrder order;
  for (su_CalcNode* block : {b1, b0, b2}) order.Add(block);
  su_RowEndChoice start;
  start.block = b1;
  LinkHoleAwareOrder(blocks.list, start, order.list);
  EXPECT_EQ(order.At(0).enterAtFirst, 0);  // the next block has a lower number
  EXPECT_EQ(order.At(1).enterAtFirst, 1);
  EXPECT_EQ(order.At(2).enterAtFirst, 0);  // the last item the other way from the one before

  // The grid form links the contours afterwards; with no contours nothing more changes.
  su_CalcList outline;
  LinkHoleAwareOrderGrid(blocks.list, start, order.list, outline, {});
  EXPECT_EQ(order.At(1).enterAtFirst, 1);
  EXPECT_EQ(order.At(1).travel.count, 0);
}

}  // namespace
}  // namespace kuv::regionfill
