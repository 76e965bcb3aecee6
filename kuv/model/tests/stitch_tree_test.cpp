// The sewing-order tree nodes: deep copies and the ownership rule of the two free routines.
#include <gtest/gtest.h>

#include "kuv/model/stitch_tree.h"
#include "kuv/model/tests/live_allocations.h"

namespace kuv {
namespace {

CStitch* Node(INT first, INT second = 0) {
  auto* node = new CStitch;
  node->nObjectNo = first;
  node->nInsertIndex = second;
  return node;
}

TEST(StitchTree, FreeingAKeptTopNodeFreesItsOwnedSubtreesAndEmptiesItsLists) {
  CStitch top;
  top.nObjectNo = -1;
  const long long before = test::LiveAllocations();
  CStitch* owned = Node(0);
  owned->Sequence.AddTail(Node(1));
  owned->InsertPoints.AddTail(Node(2));
  top.Sequence.AddTail(owned);
  top.InsertPoints.AddTail(Node(3));

  FreeStitchTree(&top);

  EXPECT_EQ(test::LiveAllocations(), before);
  EXPECT_TRUE(top.Sequence.IsEmpty());
  EXPECT_TRUE(top.InsertPoints.IsEmpty());
}

TEST(StitchTree, AReferredChildIsSkippedWithItsWholeSubtree) {
  CStitch* referred = Node(-2);
  CStitch* below = Node(5);  // owned, but under a referred node
  referred->Sequence.AddTail(below);
  CStitch* top = Node(0);
  top->Sequence.AddTail(referred);

  FreeStitchTree(top);

  // Both survive and stay intact; their owner frees them.
  EXPECT_EQ(referred->Sequence.GetCount(), 1);
  EXPECT_EQ(referred->Sequence.GetHead(), below);
  delete below;
  delete referred;
}

TEST(StitchTree, CloneCopiesValuesAndMakesEveryNodeNew) {
  CStitch source;
  source.nObjectNo = -1;
  int cached = 0;  // stands for an object; never dereferenced
  source.pObject = reinterpret_cast<CDrawObject*>(&cached);
  source.nInsertIndex = -1;
  source.ptInsert = {1.5, -2.5, {1, 2}};
  CStitch* a = Node(-3, 11);
  a->InsertPoints.AddTail(Node(4, 12));
  source.Sequence.AddTail(a);
  source.InsertPoints.AddTail(Node(6, 13));

  CStitch copy;
  CloneStitchTree(copy, source);

  EXPECT_EQ(copy.nObjectNo, -1);
  EXPECT_EQ(copy.pObject, reinterpret_cast<CDrawObject*>(&cached));
  EXPECT_EQ(copy.nInsertIndex, -1);
  EXPECT_EQ(copy.ptInsert.y, -2.5);
  EXPECT_EQ(copy.ptInsert.flags[1], 2);
  ASSERT_EQ(copy.Sequence.GetCount(), 1);
  const CStitch* ca = copy.Sequence.GetHead();
  EXPECT_NE(ca, a);
  EXPECT_EQ(ca->nObjectNo, -3);  // the first values come along, so the copy keeps the same ownership
  EXPECT_EQ(ca->nInsertIndex, 11);
  ASSERT_EQ(ca->InsertPoints.GetCount(), 1);
  EXPECT_EQ(ca->InsertPoints.GetHead()->nInsertIndex, 12);
  EXPECT_EQ(copy.InsertPoints.GetHead()->nInsertIndex, 13);

  // Freeing releases the owned copy nodes only: the referred copy and its subtree stay.
  CStitch* keptCopy = copy.Sequence.GetHead();
  FreeStitchTree(&copy);
  EXPECT_EQ(keptCopy->InsertPoints.GetCount(), 1);
  FreeStitchTree(keptCopy->InsertPoints.GetHead());
  delete keptCopy;
  FreeStitchTree(a->InsertPoints.GetHead());
  delete a;
  FreeStitchTree(source.InsertPoints.GetHead());
}

TEST(StitchTree, FreeListReleasesOwnedTreesAndEmptiesTheList) {
  CStitch* referred = Node(-1);
  referred->Sequence.AddTail(Node(2));
  const long long before = test::LiveAllocations();
  {
    StitchNodeList list;
    CStitch* owned = Node(0);
    owned->Sequence.AddTail(Node(1));
    list.AddTail(owned);
    list.AddTail(referred);
    FreeStitchTreeList(list);
    EXPECT_TRUE(list.IsEmpty());
  }
  EXPECT_EQ(test::LiveAllocations(), before);
  EXPECT_EQ(referred->Sequence.GetCount(), 1);  // untouched, subtree and all
  FreeStitchTree(referred->Sequence.GetHead());
  delete referred;
}

}  // namespace
}  // namespace kuv
