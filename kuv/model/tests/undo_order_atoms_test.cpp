// Undo atoms of the object order, replaced objects and pieces, applied through the undo engine: each application
// records what it replaces, so applying a step twice restores the design, and every object the steps hold out of
// the design is freed with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kuv/model/globals.h"
#include "kuv/model/stitch_order.h"
#include "kuv/model/tests/undo_test_util.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"
#include "kuv/model/undo_order_records.h"

namespace kuv {
namespace {

using test::UndoObject;

// Objects only in the object list, each with a top-level node of the stitch order tree; the fixture deletes them
// whatever list they end in.
struct OrderDesign : test::UndoDesign {
  OrderDesign() { g_bObjectKindSwitch = 0; }
  ~OrderDesign() {
    g_bObjectKindSwitch = 1;
    store.ClearUndoList();
    store.ClearRedoList();
    for (CObject* object : canvas.m_Objects) delete object;
    canvas.m_Objects.RemoveAll();
  }
  UndoObject* Make(INT number, bool* deleted = nullptr) {
    auto* object = new UndoObject(number, test::Numbered(number, 3), deleted);
    object->DocState = &state;
    object->content = 10 * number;
    return object;
  }
  void Fill(int count) {
    for (INT n = 1; n <= count; ++n) {
      canvas.m_Objects.AddTail(Make(n));
      AddNode(n);
    }
  }
  void AddNode(INT number) {
    auto* node = new CStitch;
    node->nObjectNo = number;
    canvas.m_StitchOrder.AddTail(node);
  }
  std::vector<INT> ListOrder() {
    std::vector<INT> order;
    for (CObject* object : canvas.m_Objects) order.push_back(static_cast<CDrawObject*>(object)->ObjectNumber);
    return order;
  }
  std::vector<INT> TreeOrder() {
    std::vector<INT> order;
    for (CStitch* node : canvas.m_StitchOrder) order.push_back(node->nObjectNo);
    return order;
  }
  std::vector<INT> Contents() {
    std::vector<INT> contents;
    for (CObject* object : canvas.m_Objects) contents.push_back(static_cast<UndoObject*>(object)->content);
    return contents;
  }
  UndoObject* At(INT index) { return static_cast<UndoObject*>(canvas.m_Objects.GetAt(canvas.m_Objects.FindIndex(index))); }
  // Files a step of one atom with the payload.
  tagUNREDO_ATOM* FileAtom(INT operation, void* payload) {
    auto* atom = new tagUNREDO_ATOM;
    atom->nOperation = operation;
    atom->pPayload = payload;
    auto* item = new tagUNREDO_ITEM;
    item->Atoms.AddTail(atom);
    store.AddPreparedItem(item);
    return atom;
  }
};

tagObjectOrderRecord* OrderRecord(std::vector<long> numbers) {
  auto* record = new tagObjectOrderRecord;
  for (long n : numbers) record->Numbers.AddTail(n);
  return record;
}

TEST(UndoOrderAtoms, ObjectOrderIsRestoredWithTheTreeAndRecordsTheOrderItReplaces) {
  OrderDesign d;
  d.Fill(3);
  d.FileAtom(kUndoObjectOrder, OrderRecord({3, 1, 2}));
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{3, 1, 2}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{3, 1, 2}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 3}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 2, 3}));
}

TEST(UndoOrderAtoms, ObjectOrderChangesNothingItCannotMatch) {
  struct Case {
    const char* what;
    std::vector<long> numbers;
    BYTE displaySwitch;
  };
  const Case cases[] = {
      {"one number short", {2, 1}, 0},
      {"a number of no object", {3, 9, 1}, 0},
      {"the first display switch set", {3, 2, 1}, 1},
  };
  for (const Case& c : cases) {
    OrderDesign d;
    d.Fill(3);
    g_bObjectKindSwitch = c.displaySwitch;
    d.FileAtom(kUndoObjectOrder, OrderRecord(c.numbers));
    ASSERT_TRUE(d.store.Undo(d.state, false)) << c.what;
    EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 3})) << c.what;
    EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 2, 3})) << c.what;
  }
}

TEST(UndoOrderAtoms, ListOrderAppliedTwiceRestoresTheFirstInstances) {
  OrderDesign d;
  d.Fill(3);
  std::vector<CDrawObject*> first;
  for (CObject* object : d.canvas.m_Objects) first.push_back(static_cast<CDrawObject*>(object));
  // The step holds other instances in another order.
  auto* stored = new UndoObjectCopies;
  for (INT n : {2, 3, 1}) stored->Add(d.Make(n));
  d.FileAtom(kUndoListOrder, stored);

  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{2, 3, 1}));
  for (CObject* object : d.canvas.m_Objects) {
    EXPECT_EQ(std::count(first.begin(), first.end(), object), 0);
  }
  ASSERT_TRUE(d.store.Redo(d.state, false));
  std::vector<CDrawObject*> now;
  for (CObject* object : d.canvas.m_Objects) now.push_back(static_cast<CDrawObject*>(object));
  EXPECT_EQ(now, first);
}

TEST(UndoOrderAtoms, ReplaceByNumberSwapsInstancesEachWay) {
  for (INT code : {kUndoReplaceByNumber, kUndoReplaceByNumberRenumber}) {
    OrderDesign d;
    d.Fill(3);
    CObject* original = d.canvas.m_Objects.GetAt(d.canvas.m_Objects.FindIndex(1));
    auto* copies = new UndoObjectCopies;
    UndoObject* copy = d.Make(2);
    copy->content = 99;
    copies->Add(copy);
    d.FileAtom(code, copies);
    ASSERT_TRUE(d.store.Undo(d.state, false));
    EXPECT_EQ(d.Contents(), (std::vector<INT>{10, 99, 30})) << code;
    ASSERT_TRUE(d.store.Redo(d.state, false));
    EXPECT_EQ(d.canvas.m_Objects.GetAt(d.canvas.m_Objects.FindIndex(1)), original) << code;
  }
}

TEST(UndoOrderAtoms, StitchOrderSwapExchangesTheWholeTree) {
  OrderDesign d;
  d.Fill(2);
  auto* stored = new StitchOrderList(10);
  auto* node = new CStitch;
  node->nObjectNo = 7;
  stored->AddTail(node);
  d.FileAtom(kUndoStitchOrderTree, stored);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{7}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 2}));
}

// Object 2 was split into pieces 4 and 5 (adjust lines, so with nodes of their own): the step holds the stored
// whole object and the pieces; its flag set puts the pieces in.
TEST(UndoOrderAtoms, PiecesEnterBehindTheirObjectInGroupOrderAndLeaveAgain) {
  OrderDesign d;
  d.Fill(3);
  bool pieceFreed = false;
  auto* record = new tagObjectPiecesRecord;
  record->bFlag = 1;
  auto* group = new UndoObjectCopies;
  UndoObject* whole = d.Make(2);
  whole->content = 77;
  group->Add(whole);
  group->Add(d.Make(4, &pieceFreed));
  group->Add(d.Make(5));
  record->Groups.Add(group);
  d.FileAtom(kUndoObjectPieces, record);

  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 4, 5, 3}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 2, 4, 5, 3}));
  EXPECT_EQ(d.At(1)->content, 77);

  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 3}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 2, 3}));
  EXPECT_EQ(d.At(1)->content, 20);
  EXPECT_FALSE(pieceFreed);
  // The pieces wait in the step on the undo list; a new edit does not touch them, clearing the lists frees them.
  d.store.ClearUndoList();
  EXPECT_TRUE(pieceFreed);
}

// Which pieces a released step frees follows its flag, not the caller's ownership: pieces in the design stay alive
// even when the store releases everything, as it does when it is destroyed.
TEST(UndoOrderAtoms, ReleasingPiecesFreesOnlyThoseOutOfTheDesign) {
  OrderDesign d;
  d.Fill(1);
  bool pieceFreed = false;
  bool storedFreed = false;
  UndoObject* piece = d.Make(4, &pieceFreed);
  d.canvas.m_Objects.AddTail(piece);
  auto* record = new tagObjectPiecesRecord;  // flag clear: the next application takes the piece out
  auto* group = new UndoObjectCopies;
  group->Add(d.Make(1, &storedFreed));
  group->Add(piece);
  record->Groups.Add(group);
  d.FileAtom(kUndoObjectPieces, record);
  d.store.ClearUndoList();
  EXPECT_TRUE(storedFreed);
  EXPECT_FALSE(pieceFreed);
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 4}));
}

TEST(UndoOrderAtoms, ObjectSetReplaceWithAnchorMinusOnePutsTheCopyFirst) {
  OrderDesign d;
  d.Fill(2);
  auto* record = new tagObjectSetReplaceRecord;
  record->bFlag = 1;
  UndoObject* entry = d.Make(5);
  record->PutInPlace.Add(entry);
  record->ListAnchors.Add(-1);
  d.FileAtom(kUndoObjectSetReplace, record);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{5, 1, 2}));
  EXPECT_NE(d.canvas.m_Objects.GetHead(), entry);  // a copy: the step keeps its own
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 5, 2}));
}

TEST(UndoOrderAtoms, ObjectSetReplaceRemovesWhatItsPositionsName) {
  OrderDesign d;
  d.Fill(2);
  bool removedFreed = false;
  d.canvas.m_Objects.AddTail(d.Make(3, &removedFreed));
  d.AddNode(3);
  auto* record = new tagObjectSetReplaceRecord;
  record->bFlag = 1;
  tagUNREDO_ATOM* atom = d.FileAtom(kUndoObjectSetReplace, record);
  atom->Numbers.AddTail(2);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 2}));
  EXPECT_TRUE(removedFreed);
}

TEST(UndoOrderAtoms, AnchoredPiecesLeaveOnUndoAndFreshCopiesReturnOnRedo) {
  OrderDesign d;
  d.Fill(2);
  // Piece 4 of object 1 is in the design; the step holds a copy of it.
  d.canvas.m_Objects.InsertAfter(d.canvas.m_Objects.GetHeadPosition(), d.Make(4));
  d.AddNode(4);
  tagUNREDO_ATOM* atom = d.FileAtom(kUndoObjectCopies27, nullptr);
  atom->Objects.AddTail(d.Make(4));
  atom->Numbers.AddTail(1);

  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 2}));
  EXPECT_FALSE(d.At(0)->IsSelected());
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 4, 2}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 4, 2}));
}

TEST(UndoOrderAtoms, ExchangeLetsObjectsEnterAndLeaveAndBack) {
  OrderDesign d;
  d.Fill(2);
  auto* record = new tagObjectExchangeRecord;
  record->bFlag = 1;
  // Object 2 leaves; object 3 enters after object 1, its node at the tree's head.
  record->Leaving.AddTail(d.At(1));
  record->LeavingListAnchors.AddTail(1);
  record->LeavingTreeAnchors.AddTail(1);
  record->Entering.AddTail(d.Make(3));
  auto* node = new CStitch;
  node->nObjectNo = 3;
  record->EnteringNodes.AddTail(node);
  record->EnteringListAnchors.AddTail(1);
  record->EnteringTreeAnchors.AddTail(-1);
  d.FileAtom(kUndoObjectExchange, record);

  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 3}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{3, 1}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 2}));
}

TEST(UndoOrderAtoms, RangeOrderMovesTheRangeByEachDirection) {
  OrderDesign d;
  d.Fill(4);
  auto* record = new tagRangeOrderRecord;
  record->nFirst = 1;
  record->nLast = 2;
  record->bUndo = 1;
  for (long n : {3, 2}) {
    record->Undo.Numbers.Add(n);
    record->Undo.StartPoints.Add(tagsu_dPOINT{});
    record->Undo.EndPoints.Add(tagsu_dPOINT{});
  }
  for (long n : {2, 3}) {
    record->Redo.Numbers.Add(n);
    record->Redo.StartPoints.Add(tagsu_dPOINT{});
    record->Redo.EndPoints.Add(tagsu_dPOINT{});
  }
  d.FileAtom(kUndoRangeOrderAndPoints, record);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 3, 2, 4}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 3, 2, 4}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(d.ListOrder(), (std::vector<INT>{1, 2, 3, 4}));
  EXPECT_EQ(d.TreeOrder(), (std::vector<INT>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace kuv
