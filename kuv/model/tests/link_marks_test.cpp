#include "kuv/model/link_marks.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/tests/store_test_util.h"

namespace kuv {
namespace {

using test::Chain;

std::vector<CDrawObjectNew*> MarkOrder(const tagDocEditState& state) {
  std::vector<CDrawObjectNew*> order;
  for (INT_PTR i = 0; i < state.m_LinkMarkOrder.GetSize(); ++i) order.push_back(state.m_LinkMarkOrder[i]);
  return order;
}

TEST(LinkMarks, ANodeMarkedTwiceIsListedOnce) {
  Chain chain({1, 2});
  tagDocEditState state;
  EXPECT_NE(MarkNodeForLinks(chain.nodes[1], state), nullptr);
  MarkNodeForLinks(chain.nodes[0], state);
  MarkNodeForLinks(chain.nodes[1], state);
  EXPECT_EQ(MarkOrder(state), (std::vector<CDrawObjectNew*>{chain.nodes[1], chain.nodes[0]}));
  EXPECT_EQ(state.m_LinkMarkSet.size(), 2u);
  EXPECT_EQ(MarkNodeForLinks(nullptr, state), nullptr);
}

TEST(LinkMarks, AMarkedNodeKeepsItsBranchesUnvisited) {
  Chain chain({1, 2, 3});
  Chain::AddBranch(chain.nodes[0], chain.nodes[1], 2);
  Chain::AddBranch(chain.nodes[0], chain.nodes[2], 3);
  tagDocEditState state;
  MarkNodeForLinks(chain.nodes[1], state);
  MarkObjectAndChildren(chain.nodes[0], state);
  EXPECT_EQ(MarkOrder(state), (std::vector<CDrawObjectNew*>{chain.nodes[1], chain.nodes[0], chain.nodes[2]}));

  tagDocEditState again;
  MarkNodeForLinks(chain.nodes[0], again);
  MarkObjectAndChildren(chain.nodes[0], again);
  EXPECT_EQ(MarkOrder(again), (std::vector<CDrawObjectNew*>{chain.nodes[0]}));
}

TEST(LinkMarks, AnObjectWithoutStitchDataOnlySetsBitZero) {
  Chain chain({1}, false);
  tagDocEditState state;
  EXPECT_EQ(MarkObjectForLinks(chain.head, chain.head->pObject, state, 0), 0);
  EXPECT_EQ(state.m_nLinkMarkFlags, kLinkMarkWithoutStitches);
  EXPECT_TRUE(state.m_LinkMarkSet.empty());
  EXPECT_EQ(MarkObjectForLinks(chain.head, nullptr, state, 0), 0);
}

TEST(LinkMarks, AStitchedObjectMarksItsOwnNodeOrForRemovalItsNeighbours) {
  Chain chain({1, 2, 3});
  tagDocEditState state;
  EXPECT_EQ(MarkObjectForLinks(nullptr, chain.nodes[1]->pObject, state, 0), 1);  // found through its node
  EXPECT_EQ(state.m_nLinkMarkFlags, kLinkMarkWithStitches);
  EXPECT_EQ(MarkOrder(state), (std::vector<CDrawObjectNew*>{chain.nodes[1]}));

  tagDocEditState removal;
  EXPECT_EQ(MarkObjectForLinks(chain.nodes[1], chain.nodes[1]->pObject, removal, kMarkRemovedNode), 1);
  EXPECT_EQ(MarkOrder(removal), (std::vector<CDrawObjectNew*>{chain.nodes[0], chain.nodes[2]}));
}

TEST(LinkMarks, WhenThePreviousStitchedNodeIsABranchItsParentIsMarked) {
  Chain chain({1, 2, 3});
  Chain::AddBranch(chain.nodes[0], chain.nodes[1], 4);
  tagDocEditState state;
  EXPECT_EQ(MarkNeighboursForLinks(state, chain.nodes[2]), chain.nodes[0]);
  EXPECT_EQ(MarkOrder(state), (std::vector<CDrawObjectNew*>{chain.nodes[0]}));

  // Unstitched nodes in between are passed over on both sides.
  Chain gaps({1, 2, 3, 4, 5});
  for (const int i : {1, 3}) {
    gaps.nodes[i]->pObject->SetHasStitchData(false);
  }
  tagDocEditState around;
  EXPECT_EQ(MarkNeighboursForLinks(around, gaps.nodes[2]), gaps.nodes[0]);
  EXPECT_EQ(MarkOrder(around), (std::vector<CDrawObjectNew*>{gaps.nodes[0], gaps.nodes[4]}));
}

TEST(LinkMarks, RemovingTheOnlyObjectMarksNothing) {
  for (const bool stitched : {true, false}) {
    Chain chain({1}, stitched);
    tagDocEditState state;
    MarkNeighboursForLinks(state, chain.head);
    EXPECT_TRUE(state.m_LinkMarkSet.empty());
    EXPECT_EQ(state.m_LinkMarkOrder.GetSize(), 0);
    EXPECT_EQ(state.m_nLinkMarkFlags, stitched ? kLinkMarkWithStitches : kLinkMarkWithoutStitches);
  }
}

TEST(LinkMarks, MarkObjectNodeFindsTheNodeAndLeavesTheOrderAlone) {
  Chain chain({1, 2});
  chain.nodes[1]->pObject->ChainEntry = nullptr;
  tagDocEditState state;
  EXPECT_EQ(MarkObjectNode(chain.nodes[1]->pObject, state, chain.head), 1);
  EXPECT_EQ(chain.nodes[1]->pObject->ChainEntry, chain.nodes[1]);
  EXPECT_TRUE(state.m_LinkMarkSet.contains(chain.nodes[1]));
  EXPECT_EQ(state.m_LinkMarkOrder.GetSize(), 0);
}

}  // namespace
}  // namespace kuv
