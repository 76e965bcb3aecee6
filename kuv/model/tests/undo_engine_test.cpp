// The undo and redo engine: empty lists, the 90/55 pair, the edit counter, the kind-35 shortcut, and the atoms of
// the object list (positions, the stitch order tree, copies) with what their release leaves alive.
#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/object_commit.h"
#include "kuv/model/stitch_order.h"
#include "kuv/model/tests/undo_test_util.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"

namespace kuv {
namespace {

using test::UndoDesign;
using test::UndoObject;

std::vector<INT> Kinds(const UndoItemList& list) {
  std::vector<INT> kinds;
  for (const tagUNREDO_ITEM* item : list) kinds.push_back(item->nKind);
  return kinds;
}

// A step of one group-snapshot atom: harmless to apply, of any kind.
void FileGroupStep(CEditBackUp& store, INT kind) {
  auto* atom = new tagUNREDO_ATOM;
  atom->nOperation = kUndoGroups;
  store.AddUndoItem(kind, atom, nullptr);
}

// Objects only in the object list, deleted by the fixture whatever list they end in.
struct ListDesign : UndoDesign {
  ~ListDesign() {
    store.ClearUndoList();
    store.ClearRedoList();
    for (CObject* object : canvas.m_Objects) delete object;
    canvas.m_Objects.RemoveAll();
  }
  std::vector<CDrawObject*> Fill(int count) {
    std::vector<CDrawObject*> made;
    for (int n = 0; n < count; ++n) {
      auto* object = new UndoObject(n + 1, test::Numbered(n + 1, 3));
      object->DocState = &state;
      canvas.m_Objects.AddTail(object);
      made.push_back(object);
    }
    return made;
  }
  std::vector<INT> ListOrder() {
    std::vector<INT> order;
    for (CObject* object : canvas.m_Objects) order.push_back(static_cast<CDrawObject*>(object)->ObjectNumber);
    return order;
  }
  void FileAtom(INT kind, tagUNREDO_ATOM* atom) {
    auto* item = new tagUNREDO_ITEM;
    item->nKind = kind;
    item->Atoms.AddTail(atom);
    store.AddPreparedItem(item);
  }
};

TEST(UndoEngine, EmptyListsChangeNothing) {
  UndoDesign d;
  d.Build(2);
  EXPECT_FALSE(d.store.Undo(d.state, false));
  EXPECT_FALSE(d.store.Redo(d.state, false));
  EXPECT_EQ(d.store.m_nEditCount, 0);
  EXPECT_EQ(test::ChainOrder(d.canvas), (std::vector<INT>{1, 2}));
}

TEST(UndoEngine, AFiftyFiveAfterANinetyTravelsWithIt) {
  UndoDesign d;
  FileGroupStep(d.store, 90);
  FileGroupStep(d.store, 55);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_TRUE(d.store.m_UndoList.IsEmpty());
  EXPECT_EQ(Kinds(d.store.m_RedoList), (std::vector<INT>{55, 90}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_TRUE(d.store.m_RedoList.IsEmpty());
  EXPECT_EQ(Kinds(d.store.m_UndoList), (std::vector<INT>{90, 55}));

  UndoDesign alone;
  FileGroupStep(alone.store, 45);
  FileGroupStep(alone.store, 55);
  ASSERT_TRUE(alone.store.Undo(alone.state, false));
  EXPECT_EQ(Kinds(alone.store.m_UndoList), std::vector<INT>{45});
  EXPECT_EQ(Kinds(alone.store.m_RedoList), std::vector<INT>{55});
}

TEST(UndoEngine, UndoThenRedoRestoresTheDesignAndCountsTheRedo) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(3);
  d.canvas.m_pCurStitchObj = objects[1];
  d.canvas.m_nCurStitchPart = 1;
  d.canvas.m_nCurStitch = 1;
  d.state.m_nStitchCount = 12;
  d.state.m_nCurStitch = 6;
  CommitNewObject(d.canvas, d.state, *d.Fresh(), 1, 0, false);
  const std::vector<INT> committed = test::ChainOrder(d.canvas);
  const INT editCount = d.store.m_nEditCount;
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.store.m_nEditCount, editCount);
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(test::ChainOrder(d.canvas), committed);
  EXPECT_EQ(test::ChainContents(d.canvas), (std::vector<INT>{10, 20, 0, 30}));
  EXPECT_EQ(d.store.m_nEditCount, editCount + 1);
}

TEST(UndoEngine, AKindThirtyFiveStepSkipsTheSecondPass) {
  ListDesign d;
  d.Fill(2);
  bool deleted = false;
  auto* outside = new UndoObject(7, {}, &deleted);
  auto* atom = new tagUNREDO_ATOM;
  atom->nOperation = kUndoObjectsLeave;
  atom->Objects.AddTail(outside);
  atom->Numbers.AddTail(0L);
  d.FileAtom(35, atom);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2}));  // nothing re-inserted
  EXPECT_FALSE(deleted);
  delete outside;  // neither the discarded step nor its inverse owns it now
}

TEST(UndoObjectList, RemovalGoesFromTheLastPositionAndItsInversePutsBackFromTheFirst) {
  ListDesign d;
  std::vector<CDrawObject*> objects = d.Fill(7);
  auto* atom = new tagUNREDO_ATOM;
  atom->nOperation = kUndoObjectsEnter;
  atom->Objects.AddTail(objects[2]);
  atom->Numbers.AddTail(2L);
  atom->Objects.AddTail(objects[5]);
  atom->Numbers.AddTail(5L);
  d.FileAtom(0, atom);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 4, 5, 7}));
  ASSERT_EQ(d.store.m_RedoList.GetTail()->Atoms.GetHead()->nOperation, kUndoObjectsLeave);
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(UndoObjectList, APositionPastTheEndAppends) {
  ListDesign d;
  d.Fill(2);
  auto* atom = new tagUNREDO_ATOM;
  atom->nOperation = kUndoObjectsLeave;
  atom->Objects.AddTail(new UndoObject(9, {}));
  atom->Numbers.AddTail(99L);
  d.FileAtom(0, atom);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 9}));
}

// The tree as nested numbers: each insertion point follows its node in brackets with its index and the nodes
// sewn there.
void Describe(const StitchOrderList& list, std::vector<INT>& out) {
  for (const CStitch* node : list) {
    out.push_back(node->nObjectNo);
    for (const CStitch* point : node->InsertPoints) {
      out.push_back(-1);
      out.push_back(point->nInsertIndex);
      Describe(point->Sequence, out);
      out.push_back(-2);
    }
  }
}

TEST(UndoObjectList, UndoingARemovalRestoresTheStitchOrderTreeExactly) {
  ListDesign d;
  std::vector<CDrawObject*> objects = d.Fill(4);
  // 1, then 2 with 3 sewn at its stitch 1 and 4 sewn at 3's stitch 0.
  auto node = [](INT number) {
    auto* made = new CStitch;
    made->nObjectNo = number;
    return made;
  };
  auto insertAt = [](CStitch* host, INT index, CStitch* sewn) {
    auto* point = new CStitch;
    point->nInsertIndex = index;
    point->Sequence.AddTail(sewn);
    host->InsertPoints.AddTail(point);
  };
  CStitch* two = node(2);
  CStitch* three = node(3);
  insertAt(three, 0, node(4));
  insertAt(two, 1, three);
  d.canvas.m_StitchOrder.AddTail(node(1));
  d.canvas.m_StitchOrder.AddTail(two);
  std::vector<INT> before;
  Describe(d.canvas.m_StitchOrder, before);

  auto* atom = new tagUNREDO_ATOM;  // a step whose undo takes object 2 out
  atom->nOperation = kUndoObjectsEnter;
  atom->Objects.AddTail(objects[1]);
  atom->Numbers.AddTail(1L);
  d.FileAtom(0, atom);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  std::vector<INT> without;
  Describe(d.canvas.m_StitchOrder, without);
  EXPECT_NE(without, before);
  ASSERT_TRUE(d.store.Redo(d.state, false));  // the removal undone
  std::vector<INT> after;
  Describe(d.canvas.m_StitchOrder, after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 3, 4}));
}

TEST(UndoObjectList, ACopyOfAnotherKindOnlyRefreshesTheLinks) {
  for (const INT copyKind : {8, 7}) {
    ListDesign d;
    std::vector<CDrawObject*> objects = d.Fill(1);
    auto* object = static_cast<UndoObject*>(objects[0]);
    object->content = 1;
    auto* copy = new UndoObject(1, {});
    copy->Kind = copyKind;
    copy->content = 2;
    auto* atom = new tagUNREDO_ATOM;
    atom->nOperation = kUndoReplaceByCopies;
    atom->Objects.AddTail(copy);
    atom->Numbers.AddTail(0L);
    d.FileAtom(0, atom);
    ASSERT_TRUE(d.store.Undo(d.state, false));
    EXPECT_EQ(object->content, copyKind == 8 ? 2 : 1) << copyKind;
    EXPECT_TRUE(object->IsExitLinkOutdated());  // the copy has no stitches: the links are redone
    // The inverse keeps the content the object had, for redo.
    const auto* kept = static_cast<const UndoObject*>(d.store.m_RedoList.GetTail()->Atoms.GetHead()->Objects.GetHead());
    EXPECT_EQ(kept->content, 1);
  }
}

TEST(UndoRelease, TheDiscardedStepLeavesWhatItPutBackAliveAndANewEditDeletesTheRedoOnlyObjects) {
  ListDesign d;
  d.Fill(1);
  bool putBackDeleted = false;
  auto* atom = new tagUNREDO_ATOM;
  atom->nOperation = kUndoObjectsLeave;
  atom->Objects.AddTail(new UndoObject(5, {}, &putBackDeleted));
  atom->Numbers.AddTail(1L);
  d.FileAtom(0, atom);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_FALSE(putBackDeleted);
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 5}));

  UndoDesign chain;
  chain.Build(2);
  bool committedDeleted = false;
  CommitNewObject(chain.canvas, chain.state, *chain.Fresh(&committedDeleted), 1, 1, false);
  ASSERT_TRUE(chain.store.Undo(chain.state, false));
  EXPECT_FALSE(committedDeleted);  // held by the redo list
  CommitNewObject(chain.canvas, chain.state, *chain.Fresh(), 1, 1, false);
  EXPECT_TRUE(committedDeleted);
  EXPECT_TRUE(chain.store.m_RedoList.IsEmpty());
}

}  // namespace
}  // namespace kuv
