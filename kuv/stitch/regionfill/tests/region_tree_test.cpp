#include "kuv/stitch/regionfill/region_tree.h"

#include <gtest/gtest.h>

#include "kuv/stitch/regionfill/list_release.h"
#include "kuv/stitch/regionfill/tests/block_test_util.h"

namespace kuv::regionfill {
namespace {

using test::TestBlocks;
using test::TestOrder;
using test::TestTree;

using Nodes = std::vector<su_CalcNode*>;

// Builds the tree from `start` and emits the order toward `end`.
Nodes TreeOrder(TestBlocks& blocks, su_CalcNode* start, su_CalcNode* end) {
  TestTree tree(start);
  BuildRegionTree(blocks.list, start, tree.top, tree.top);
  TestOrder order;
  EmitTreeFillOrder(tree.top, end, order.list);
  for (const su_CalcNode* node = order.list.head; node; node = node->next) {
    const auto& item = *static_cast<const su_FillOrderItem*>(node->data);
    EXPECT_EQ(item.enterAtFirst, 1);
    EXPECT_EQ(item.enterAtStart, 1);
    EXPECT_EQ(item.blockId, 0);
    EXPECT_EQ(item.travel.count, 0);
  }
  return order.Blocks();
}

TEST(EmitTreeFillOrder, OrdersFollowTheWayToTheEndBlock) {
  TestBlocks blocks;
  su_CalcNode* upper = blocks.AddStack(0, 1, 0, 10);
  su_CalcNode* start = blocks.AddStack(1, 1, 0, 10);
  su_CalcNode* lower = blocks.AddStack(2, 1, 0, 10);
  su_CalcNode* lowest = blocks.AddStack(3, 1, 0, 10);
  TestBlocks::Link(upper, start);
  TestBlocks::Link(start, lower);
  TestBlocks::Link(lower, lowest);

  EXPECT_EQ(TreeOrder(blocks, start, start), (Nodes{upper, lowest, lower, start}));  // start last, the rest post-order
  EXPECT_EQ(TreeOrder(blocks, start, lower), (Nodes{upper, start, lowest, lower}));
  EXPECT_EQ(TreeOrder(blocks, upper, lowest), (Nodes{upper, start, lower, lowest}));  // a chain in its order
  EXPECT_EQ(TreeOrder(blocks, start, nullptr), Nodes{});

  TestBlocks three;
  su_CalcNode* above = three.AddStack(0, 1, 0, 10);
  su_CalcNode* middle = three.AddStack(1, 1, 0, 10);
  su_CalcNode* below = three.AddStack(2, 1, 0, 10);
  TestBlocks::Link(above, middle);
  TestBlocks::Link(middle, below);
  EXPECT_EQ(TreeOrder(three, middle, below), (Nodes{above, middle, below}));

  TestBlocks single;
  su_CalcNode* only = single.AddStack(0, 3, 0, 10);
  EXPECT_EQ(TreeOrder(single, only, only), (Nodes{only}));
}

TEST(EmitTreeFillOrder, EndBlockOutsideTheTreeGivesThePostOrder) {
  TestBlocks blocks;
  su_CalcNode* start = blocks.AddStack(0, 1, 0, 10);
  su_CalcNode* lower = blocks.AddStack(1, 1, 0, 10);
  su_CalcNode* apart = blocks.AddStack(5, 1, 0, 10);
  TestBlocks::Link(start, lower);
  EXPECT_EQ(TreeOrder(blocks, start, apart), (Nodes{lower, start}));
}

TEST(BuildRegionTree, BlockReachedTwiceHangsUnderTheFirstToReachIt) {
  // start branches into left and right, which join again in `joint`.
  TestBlocks blocks;
  su_CalcNode* start = blocks.AddStack(0, 1, 0, 30);
  su_CalcNode* left = blocks.AddStack(1, 1, 0, 10);
  su_CalcNode* right = blocks.AddStack(1, 1, 20, 30);
  su_CalcNode* joint = blocks.AddStack(2, 1, 0, 30);
  TestBlocks::Link(start, left);
  TestBlocks::Link(start, right);
  TestBlocks::Link(left, joint);
  TestBlocks::Link(right, joint);

  TestTree tree(start);
  BuildRegionTree(blocks.list, start, tree.top, tree.top);
  // Depth first: left, then below it the joint, whose upper neighbour `right` is still free.
  ASSERT_EQ(tree.top.children.GetCount(), 1);
  su_RegionTREE* leftNode = tree.top.children.GetHead();
  EXPECT_EQ(leftNode->region, left);
  EXPECT_EQ(leftNode->parent, start);
  su_RegionTREE* jointNode = nullptr;
  ASSERT_TRUE(FindRegionTreeNode(tree.top, joint, jointNode));
  EXPECT_EQ(jointNode->parent, left);
  su_RegionTREE* rightNode = nullptr;
  ASSERT_TRUE(FindRegionTreeNode(tree.top, right, rightNode));
  EXPECT_EQ(rightNode->parent, joint);
  EXPECT_TRUE(IsInRegionTree(right, jointNode));
  EXPECT_FALSE(IsInRegionTree(joint, rightNode));
  EXPECT_FALSE(IsInRegionTree(nullptr, &tree.top));

  TestOrder order;
  EmitTreeFillOrder(tree.top, joint, order.list);
  EXPECT_EQ(order.Blocks(), (Nodes{start, left, right, joint}));
  EXPECT_TRUE(AreSideBranchesEmitted(*jointNode, joint, order.list));
  TestOrder partial;
  partial.Add(left);
  EXPECT_FALSE(AreSideBranchesEmitted(*jointNode, nullptr, partial.list));
}

TEST(ReleaseLists, EmptyListsStayUsableAndNamedBlocksStay) {
  su_CalcList links;
  su_CalcList contacts;
  EXPECT_EQ(&ReleaseBlockLinks(links), &links);
  ReleaseHoleContacts(contacts);
  EXPECT_EQ(links.head, nullptr);
  EXPECT_EQ(contacts.count, 0);
  EXPECT_EQ(contacts.indexValid, 0);

  TestBlocks blocks;
  su_CalcNode* a = blocks.AddStack(0, 1, 0, 10);
  su_CalcNode* b = blocks.AddStack(1, 1, 0, 10);
  auto* link = new su_BlockLink{a, b, {}};
  AddBlockCell(link->path, a);
  AddBlockCell(link->path, b);
  CalcListAddTail(links, link);
  CalcListBuildIndex(links);
  auto* contact = new su_HoleContact;
  contact->hole = 2;
  AddBlockCell(contact->blocks, b);
  CalcListAddTail(contacts, contact);

  ReleaseBlockLinks(links);
  ReleaseHoleContacts(contacts);
  EXPECT_EQ(links.count, 0);
  EXPECT_EQ(links.tail, nullptr);
  EXPECT_EQ(links.indexValid, 0);
  EXPECT_EQ(contacts.head, nullptr);
  ASSERT_EQ(blocks.list.count, 2);
  EXPECT_EQ(BlockOf(a).rows.count, 1);
  EXPECT_EQ(BlockOf(b).id, 1);
}

}  // namespace
}  // namespace kuv::regionfill
