// The commands built so far, undone and redone: the chain comes back exactly, walked from either end, and the
// objects by number and content.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "kuv/model/object_commit.h"
#include "kuv/model/tests/live_allocations.h"
#include "kuv/model/tests/undo_test_util.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"

namespace kuv {
namespace {

using test::ChainContents;
using test::ChainOrder;
using test::UndoDesign;
using test::UndoObject;

void CurrentStitchOn(UndoDesign& d, UndoObject* object, INT index) {
  d.canvas.m_pCurStitchObj = object;
  d.canvas.m_nCurStitchPart = 1;
  d.canvas.m_nCurStitch = index;
  d.state.m_nStitchCount = 100;
  d.state.m_nCurStitch = 2;
}

TEST(UndoCommands, ACommitIsUndoneAndRedoneWithTheNumberCounter) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(3);
  CurrentStitchOn(d, objects[0], 3);  // the last own stitch: after object 1
  CommitNewObject(d.canvas, d.state, *d.Fresh(), 1, 0, false);
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 4, 2, 3}));
  EXPECT_EQ(d.state.m_nNextNumber, 5);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3}));
  EXPECT_EQ(d.state.m_nNextNumber, 4);
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 4, 2, 3}));
  EXPECT_EQ(d.state.m_nNextNumber, 5);
}

TEST(UndoCommands, DeletedNodesComeBackWhereTheyStood) {
  const std::vector<std::vector<int>> deletions = {{0}, {2}, {1}, {0, 1, 2}, {0, 2}};
  for (const std::vector<int>& selected : deletions) {
    UndoDesign d;
    std::vector<UndoObject*> objects = d.Build(3);
    for (int i : selected) objects[i]->Selected = true;
    DeleteSelectedObjects(d.canvas, d.state);
    const std::vector<INT> deleted = ChainOrder(d.canvas);
    ASSERT_TRUE(d.store.Undo(d.state, false));
    EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3})) << selected.size();
    EXPECT_EQ(ChainContents(d.canvas), (std::vector<INT>{10, 20, 30}));
    ASSERT_TRUE(d.store.Redo(d.state, false));
    EXPECT_EQ(ChainOrder(d.canvas), deleted);
    ASSERT_TRUE(d.store.Undo(d.state, false));
    EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3}));
  }
}

TEST(UndoCommands, AMiddleNodeComesBackBetweenTheSameNodesAfterInsertionsAroundThem) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(3);
  objects[1]->Selected = true;
  DeleteSelectedObjects(d.canvas, d.state);
  CurrentStitchOn(d, objects[0], 3);
  CommitNewObject(d.canvas, d.state, *d.Fresh(), 1, 0, false);  // 4 between 1 and 3
  CommitNewObject(d.canvas, d.state, *d.Fresh(), 1, 1, false);  // 5 at the end
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 4, 3, 5}));
  ASSERT_TRUE(d.store.Undo(d.state, false));
  ASSERT_TRUE(d.store.Undo(d.state, false));
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3}));

  // A node inserted meanwhile without a step: the deleted one still returns between its old neighbours.
  UndoDesign m;
  std::vector<UndoObject*> middle = m.Build(3);
  middle[1]->Selected = true;
  DeleteSelectedObjects(m.canvas, m.state);
  UndoObject* stranger = m.Adopt(new UndoObject(9, {}));
  m.canvas.m_pTail = stranger->ChainEntry->pPrev;  // unlink 9 from the end and put it between 1 and 3
  m.canvas.m_pTail->pNext = nullptr;
  CDrawObjectNew* one = middle[0]->ChainEntry;
  stranger->ChainEntry->pPrev = one;
  stranger->ChainEntry->pNext = one->pNext;
  one->pNext->pPrev = stranger->ChainEntry;
  one->pNext = stranger->ChainEntry;
  ASSERT_EQ(ChainOrder(m.canvas), (std::vector<INT>{1, 9, 3}));
  ASSERT_TRUE(m.store.Undo(m.state, false));
  const std::vector<INT> order = ChainOrder(m.canvas);
  EXPECT_EQ(order.front(), 1);
  EXPECT_EQ(order.back(), 3);
  EXPECT_EQ(order.size(), 4u);
  EXPECT_NE(std::find(order.begin(), order.end(), 2), order.end());
}

TEST(UndoCommands, AnEditOfSelectedObjectsIsUndoneAndRedoneByContent) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(3);
  for (UndoObject* object : {objects[0], objects[2]}) {
    object->TakeBackUpCopy(d.state);
    object->content += 5;
  }
  ASSERT_TRUE(RecordSelectionUndo(&d.store, d.state, 25, nullptr));
  EXPECT_EQ(d.store.m_UndoList.GetTail()->Atoms.GetHead()->nOperation, kUndoObjectVersions);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3}));
  EXPECT_EQ(ChainContents(d.canvas), (std::vector<INT>{10, 20, 30}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3}));
  EXPECT_EQ(ChainContents(d.canvas), (std::vector<INT>{15, 20, 35}));
  for (const CDrawObjectNew* node = d.canvas.m_pHead; node != nullptr; node = node->pNext) {
    EXPECT_EQ(node->pObject->ChainEntry, node);
  }
}

// Commit, delete, undo, redo and a new edit, then the design goes: everything built is given back.
void RunEditSequence() {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(3);
  CurrentStitchOn(d, objects[1], 1);
  CommitNewObject(d.canvas, d.state, *d.Fresh(), 1, 0, false);
  objects[0]->Selected = true;
  DeleteSelectedObjects(d.canvas, d.state);
  d.store.Undo(d.state, false);
  d.store.Undo(d.state, false);
  d.store.Redo(d.state, false);
  objects[2]->TakeBackUpCopy(d.state);
  objects[2]->content = 1;
  RecordSelectionUndo(&d.store, d.state, 25, nullptr);
  d.store.Undo(d.state, false);
  objects[1]->Selected = true;
  DeleteSelectedObjects(d.canvas, d.state);  // empties the redo list
}

TEST(UndoRelease, AFullEditSequenceGivesBackEverything) {
  RunEditSequence();  // first use of lazily made statics
  const long long before = test::LiveAllocations();
  RunEditSequence();
  EXPECT_EQ(test::LiveAllocations(), before);
}

}  // namespace
}  // namespace kuv
