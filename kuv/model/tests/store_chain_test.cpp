#include <gtest/gtest.h>

#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/store.h"
#include "kuv/model/tests/store_test_util.h"
#include "kuv/model/undo.h"

namespace kuv {
namespace {

using test::Chain;

struct Unlinker {
  void Unlink(Chain& chain, CDrawObjectNew* node, bool groups = false) {
    UnlinkNode(&canvas, &state, &infos, &node, &chain.head, &chain.tail, groups);
  }
  ~Unlinker() {
    canvas.Shutdown();
    for (tagObjectNew_DelInfo* info : infos) delete info;
  }
  CDesignContent canvas;
  tagDocEditState state;
  DeleteInfoList infos;
};

TEST(StoreChain, UnlinkingRecordsThePositionAndKeepsHeadAndTailRight) {
  struct Case {
    int removed;  // index into the chain 1, 2, 3
    BYTE position;
    std::vector<INT> left;
    INT prevNo;
  };
  for (const Case& c : {Case{0, 1, {2, 3}, -1}, Case{1, 2, {1, 3}, 1}, Case{2, 3, {1, 2}, 2}}) {
    Chain chain({1, 2, 3});
    Unlinker u;
    CDrawObjectNew* node = chain.nodes[c.removed];
    u.Unlink(chain, node);
    ASSERT_EQ(u.infos.GetCount(), 1);
    const tagObjectNew_DelInfo& info = *u.infos.GetHead();
    EXPECT_EQ(info.nPosition, c.position);
    EXPECT_EQ(info.bValid, 1);
    EXPECT_EQ(info.pNode, node);
    EXPECT_EQ(info.nPrevNo, c.prevNo);
    EXPECT_EQ(chain.Numbers(), c.left);
    FreeChainNode(node);
  }
}

TEST(StoreChain, UnlinkingTheOnlyNodeEmptiesTheChain) {
  Chain chain({1});
  Unlinker u;
  CDrawObjectNew* node = chain.head;
  u.Unlink(chain, node);
  EXPECT_EQ(chain.head, nullptr);
  EXPECT_EQ(chain.tail, nullptr);
  EXPECT_EQ(u.infos.GetHead()->nPosition, 0);
  FreeChainNode(node);
}

TEST(StoreChain, AFirstBranchGoesBackFirstEvenAfterOtherBranchesWereAdded) {
  Chain chain({1, 2, 3});
  CDrawObjectNew* parent = chain.nodes[0];
  Chain::AddBranch(parent, chain.nodes[1], 5);
  Unlinker u;
  CDrawObjectNew* branch = chain.nodes[1];
  u.Unlink(chain, branch);
  const tagObjectNew_DelInfo& info = *u.infos.GetHead();
  EXPECT_EQ(info.bInPrevBranches, 1);
  EXPECT_EQ(info.nPrevBranchNo, -1);
  EXPECT_EQ(info.pParentNode, parent);
  EXPECT_TRUE(Chain::BranchNumbers(parent).empty());

  CDrawObjectNew* later = chain.Append(new CDrawObjectNew, 4, true);
  Chain::AddBranch(parent, later, 7);
  EXPECT_EQ(RelinkNodeAfter(&chain.head, &info, &u.canvas, &branch, &chain.tail), 1);
  EXPECT_EQ(Chain::BranchNumbers(parent), (std::vector<INT>{2, 4}));
  EXPECT_EQ(chain.Numbers(), (std::vector<INT>{1, 2, 3, 4}));
}

TEST(StoreChain, RelinkingAfterANumberThatLeftTheChainChangesNothing) {
  Chain chain({1, 2, 3});
  Unlinker u;
  CDrawObjectNew* second = chain.nodes[1];
  CDrawObjectNew* third = chain.nodes[2];
  u.Unlink(chain, third);   // its predecessor is 2
  u.Unlink(chain, second);  // and 2 is gone too
  EXPECT_EQ(RelinkNodeAfter(&chain.head, u.infos.GetHead(), &u.canvas, &third, &chain.tail), 0);
  EXPECT_EQ(chain.Numbers(), (std::vector<INT>{1}));
  // Back in the order they left, both return.
  EXPECT_EQ(RelinkNodeAfter(&chain.head, u.infos.GetTail(), &u.canvas, &second, &chain.tail), 1);
  EXPECT_EQ(RelinkNodeAfter(&chain.head, u.infos.GetHead(), &u.canvas, &third, &chain.tail), 1);
  EXPECT_EQ(chain.Numbers(), (std::vector<INT>{1, 2, 3}));
}

TEST(StoreChain, UnlinkingWithGroupsTakesTheNumberOutOfItsGroup) {
  Chain chain({1, 2});
  Unlinker u;
  auto* group = new CCombine;
  group->Members.AddTail(2L);
  u.canvas.m_Groups.AddTail(group);
  CDrawObjectNew* node = chain.nodes[1];
  u.Unlink(chain, node, true);
  EXPECT_EQ(u.infos.GetHead()->pGroup, group);
  EXPECT_TRUE(group->Members.IsEmpty());
  EXPECT_EQ(u.canvas.m_Groups.GetCount(), 1);  // an emptied group stays
  FreeChainNode(node);
}

TEST(StoreChain, UnlinkByNumberSplicesOutWithoutARecord) {
  Chain chain({1, 2, 3});
  tagDocEditState state;
  INT number = 2;
  CDrawObjectNew* node = chain.nodes[1];
  EXPECT_EQ(UnlinkNodeByNumber(chain.head, &number, &state, &chain.head, &chain.tail), 1);
  EXPECT_EQ(chain.Numbers(), (std::vector<INT>{1, 3}));
  EXPECT_EQ(state.m_LinkMarkOrder.GetSize(), 2);  // its stitched neighbours
  number = 9;
  EXPECT_EQ(UnlinkNodeByNumber(chain.head, &number, &state, &chain.head, &chain.tail), 0);
  FreeChainNode(node);
}

TEST(StoreChain, BackUpRecordsNameNeighboursAndBranchesByNumber) {
  Chain chain({1, 2, 3});
  Chain::AddBranch(chain.nodes[1], chain.nodes[2], 4);
  CDrawObjectNew_Back back;
  MakeBackUpRecord(chain.nodes[1], &back);
  EXPECT_EQ(back.nPrevNo, 1);
  EXPECT_EQ(back.nNextNo, 3);
  ASSERT_NE(back.pBranchNos, nullptr);
  EXPECT_EQ(back.pBranchNos->GetHead(), 3);

  CDrawObjectNew_Back copy;
  CopyBackUpRecord(&back, &copy);
  EXPECT_EQ(copy.nNextNo, 3);
  ASSERT_NE(copy.pBranchNos, nullptr);
  EXPECT_NE(copy.pBranchNos, back.pBranchNos);
  EXPECT_EQ(copy.pBranchNos->GetCount(), 1);
  delete back.pBranchNos;
  delete copy.pBranchNos;

  Chain alone({5});
  CDrawObjectNew_Back single;
  MakeBackUpRecord(alone.head, &single);
  EXPECT_EQ(single.nPrevNo, 0);
  EXPECT_EQ(single.nNextNo, 0);
  EXPECT_EQ(single.pBranchNos, nullptr);
}

TEST(StoreChain, FreeingUpToANodeStopsThere) {
  Chain chain({1, 2, 3});
  bool deleted[3] = {};
  for (int i = 0; i < 3; ++i) {
    delete chain.nodes[i]->pObject;
    chain.nodes[i]->pObject = new test::ChainObject(i + 1, true, &deleted[i]);
  }
  CDrawObjectNew* third = chain.nodes[2];
  third->pPrev = nullptr;
  chain.nodes[1]->pNext = nullptr;
  chain.head = third;
  FreeObjectChainUpTo(chain.nodes[0], chain.nodes[1]);
  EXPECT_TRUE(deleted[0]);
  EXPECT_TRUE(deleted[1]);
  EXPECT_FALSE(deleted[2]);
}

TEST(StoreChain, QueriesFindSelectedObjectsAndNumbers) {
  Chain chain({4, 5});
  bool found = false;
  EXPECT_FALSE(HasSelectedObject(chain.head, &found));
  chain.nodes[1]->pObject->SetSelected(true);
  EXPECT_TRUE(HasSelectedObject(chain.head, &found));
  EXPECT_TRUE(found);
  CDrawObjectNew* node = nullptr;
  EXPECT_EQ(FindNodeByNumber(chain.head, 5, &node), 1);
  EXPECT_EQ(node, chain.nodes[1]);
  EXPECT_EQ(FindNodeByNumber(chain.head, 6, &node), 0);
}

}  // namespace
}  // namespace kuv

namespace kuv {
namespace {

TEST(StoreChain, UnlinkByNumberMarkedMarksTheNodeAndItsStitchedNeighbours) {
  test::Chain chain({1, 2, 3});
  std::unordered_map<CDrawObjectNew*, BYTE> marks;
  INT number = 2;
  CDrawObjectNew* node = chain.nodes[1];
  EXPECT_EQ(UnlinkNodeByNumberMarked(chain.head, &number, marks, &chain.head, &chain.tail), 1);
  EXPECT_EQ(marks.size(), 3u);
  EXPECT_TRUE(marks.contains(node));
  EXPECT_EQ(chain.Numbers(), (std::vector<INT>{1, 3}));
  FreeChainNode(node);
}

}  // namespace
}  // namespace kuv
