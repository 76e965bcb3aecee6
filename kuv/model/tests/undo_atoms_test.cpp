// Structural and stitch-level atoms applied through the engine: nodes put back, insert steps without links,
// group pairs, objects re-created by number, offsets, stitch list replacement, conversions, order exchanges and
// stitch angles.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "kuv/model/chain_splice.h"
#include "kuv/model/store_walks.h"
#include "kuv/model/tests/store_test_util.h"
#include "kuv/model/tests/undo_test_util.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "kuv/model/undo_apply.h"
#include "platform/ui/wnd.h"

namespace kuv {
namespace {

using test::ChainContents;
using test::ChainOrder;
using test::UndoDesign;
using test::UndoObject;

std::vector<double> Xs(const StitchPointList& list) {
  std::vector<double> xs;
  for (const tagSTITCH_PT& s : list) xs.push_back(s.x);
  return xs;
}

TEST(UndoStructural, ANodeWithoutPredecessorAtPositionZeroBecomesTheHead) {
  UndoDesign d;
  d.Build(3);
  auto* node = new CDrawObjectNew;
  node->pObject = new UndoObject(7, {});
  auto* infos = new DeleteInfoList(10);
  auto* info = new tagObjectNew_DelInfo;
  info->bValid = 1;
  info->pNode = node;
  info->nPosition = 0;
  info->nPrevNo = -1;
  infos->AddTail(info);
  d.File(0, kUndoDeleteList, infos);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{7, 1, 2, 3}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3}));
}

TEST(UndoStructural, AnInsertStepWithoutStitchListsNeitherRecalculatesNorNotifies) {
  for (const INT kind : {86, 0}) {
    UndoDesign d;
    std::vector<UndoObject*> objects = d.Build(2);
    auto* record = new tagChainInsertRecord;
    record->nCase = kSpliceAppended;
    auto* node = new CDrawObjectNew;
    node->pObject = d.Fresh();
    node->pObject->ObjectNumber = 3;
    record->pFirst = record->pLast = node;
    record->pAnchor = d.canvas.m_pTail;
    record->nCounterBefore = 3;
    record->nCounterAfter = 4;
    d.canvas.m_pTail->pNext = node;
    node->pPrev = d.canvas.m_pTail;
    d.canvas.m_pTail = node;
    d.File(kind, kUndoInsertRecord, record);
    objects[0]->MarkExitLinkOutdated(1);
    d.state.m_nCurStitch = -7;
    ASSERT_TRUE(d.store.Undo(d.state, false));
    EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2}));
    EXPECT_EQ(d.state.m_nNextNumber, 3);
    EXPECT_EQ(d.state.m_nCurStitch == -7, kind == 86) << kind;
    EXPECT_EQ(objects[0]->IsExitLinkOutdated(), kind == 86) << kind;
    ASSERT_TRUE(d.store.Redo(d.state, false));
    EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3}));
  }
}

TEST(UndoStructural, AGroupStepUndoneAndRedoneLeavesTheGroupsAsBefore) {
  UndoDesign d;
  d.Build(4);
  auto* group = new CCombine;
  group->Members.AddTail(2);
  group->Members.AddTail(3);
  d.canvas.m_Groups.AddTail(group);
  // The grouping took 2 out of its group and put a new node 5 at the end.
  auto* deletes = new DeleteInfoList(10);
  CDrawObjectNew* two = d.canvas.m_pHead->pNext;
  UnlinkNode(&d.canvas, &d.state, deletes, &two, &d.canvas.m_pHead, &d.canvas.m_pTail, true);
  auto* record = new tagChainInsertRecord;
  auto* node = new CDrawObjectNew;
  node->pObject = new UndoObject(5, {});
  record->nCase = kSpliceAppended;
  record->pFirst = record->pLast = node;
  record->pAnchor = d.canvas.m_pTail;
  record->nCounterBefore = 5;
  record->nCounterAfter = 6;
  d.canvas.m_pTail->pNext = node;
  node->pPrev = d.canvas.m_pTail;
  d.canvas.m_pTail = node;
  auto* pair = new tagEditPair;
  pair->pInsert = new tagUNREDO_ATOM;
  pair->pInsert->pPayload = record;
  pair->pDelete = new tagUNREDO_ATOM;
  pair->pDelete->pPayload = deletes;
  d.File(0, kUndoGroupPair, pair);

  auto members = [&d] {
    std::vector<long> numbers;
    for (long n : d.canvas.m_Groups.GetHead()->Members) numbers.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  };
  const std::vector<long> before = members();
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3, 4}));
  EXPECT_EQ(members(), (std::vector<long>{2, 3}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(members(), before);
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 3, 4, 5}));
}

TEST(UndoStructural, ObjectsByNumberAreRecreatedAsFreshCopies) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(3);
  auto* list = new NumberedObjectList(10);
  auto* entry = new tagNumberedObject;
  entry->nKind = 3;
  auto* stored = new UndoObject(3, {});
  stored->content = 30;
  entry->pObject = stored;
  list->AddTail(entry);
  auto* branch = new tagNumberedObject;  // sewn inside object 1, listed after it
  auto* storedBranch = new UndoObject(2, {});
  storedBranch->content = 20;
  branch->pObject = storedBranch;
  branch->nAfterNo = 1;
  branch->nParentNo = 1;
  branch->nInsertIndex = 2;
  list->AddTail(branch);
  d.File(0, kUndoNumberedObjects, list);

  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), std::vector<INT>{1});
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3}));
  EXPECT_EQ(ChainContents(d.canvas), (std::vector<INT>{10, 20, 30}));
  EXPECT_NE(d.canvas.m_pTail->pObject, stored);
  EXPECT_EQ(test::Chain::BranchNumbers(d.canvas.m_pHead), std::vector<INT>{2});
  EXPECT_EQ(d.canvas.m_pHead->pNext->nInsertIndex, 2);
  // The stored versions stay with the record, unchanged.
  const auto& kept = *static_cast<NumberedObjectList*>(d.store.m_UndoList.GetTail()->Atoms.GetHead()->pPayload);
  EXPECT_EQ(kept.GetHead()->pObject, stored);
  EXPECT_EQ(stored->content, 30);
  (void)objects;
}

TEST(UndoStructural, ALayerTableStepExchangesTheTableAndPutsItsNodesBack) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(3);
  auto layer = [](const char16_t* name) {
    auto* made = new tagLayerInfo;
    made->strName = name;
    return made;
  };
  LayerArray layers;
  layers.Add(layer(u"A"));
  d.state.m_aLayers = &layers;
  auto* record = new tagLayerTableSwap;
  record->Layers.Add(layer(u"B"));
  record->Layers.Add(layer(u"C"));
  record->pDelete = new tagUNREDO_ATOM;
  auto* deletes = new DeleteInfoList(10);
  CDrawObjectNew* two = objects[1]->ChainEntry;
  UnlinkNode(&d.canvas, &d.state, deletes, &two, &d.canvas.m_pHead, &d.canvas.m_pTail, false);
  record->pDelete->pPayload = deletes;
  d.File(0, kUndoLayerTable, record);
  auto names = [&layers] {
    std::vector<CString> out;
    for (INT_PTR i = 0; i < layers.GetSize(); ++i) out.push_back(layers[i]->strName);
    return out;
  };
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(names(), (std::vector<CString>{u"B", u"C"}));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(names(), std::vector<CString>{u"A"});
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 3}));
  d.store.ClearUndoList();
  for (INT_PTR i = 0; i < layers.GetSize(); ++i) delete layers[i];
  d.state.m_aLayers = nullptr;
}

TEST(UndoStructural, TrackedPairListsKeepTheMovedStitches) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(3);
  auto* deletes = new DeleteInfoList(10);
  CDrawObjectNew* three = objects[2]->ChainEntry;
  UnlinkNode(&d.canvas, &d.state, deletes, &three, &d.canvas.m_pHead, &d.canvas.m_pTail, false);
  auto* moved = new tagChainInsertRecord;  // 3 moved to the front
  moved->nCase = kSpliceNoAnchor;
  moved->pFirst = moved->pLast = three;
  three->pPrev = nullptr;
  three->pNext = d.canvas.m_pHead;
  d.canvas.m_pHead->pPrev = three;
  d.canvas.m_pHead = three;
  auto* pair = new tagEditPair;
  pair->pDelete = new tagUNREDO_ATOM;
  pair->pDelete->pPayload = deletes;
  pair->pInsert = new tagUNREDO_ATOM;
  pair->pInsert->pPayload = moved;
  auto* sub = new tagUNREDO_ATOM;
  sub->pPayload = pair;
  auto* pairs = new AtomList(10);
  pairs->AddTail(sub);
  d.File(94, kUndoPairList, pairs);
  ASSERT_EQ(ChainOrder(d.canvas), (std::vector<INT>{3, 1, 2}));
  objects[2]->storedFlag = 1;
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3}));
  EXPECT_EQ(objects[2]->generateMode, 1);  // the next generation keeps the stitches
  EXPECT_EQ(objects[2]->storedFlag, 0);
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{3, 1, 2}));
}

TEST(UndoStitchAtoms, AnOffsetMovesBackAndForthByExactlyTheOffset) {
  for (const double dx : {3.0, 0.0}) {
    UndoDesign d;
    std::vector<UndoObject*> objects = d.Build(1);
    const std::vector<double> start = Xs(objects[0]->stitches);
    auto* record = new tagStitchOffsetRecord;
    record->Entries.Add({objects[0], nullptr, nullptr});
    record->dx = dx;
    record->dy = -dx;
    d.File(0, kUndoStitchOffset, record);
    ASSERT_TRUE(d.store.Undo(d.state, false));
    std::vector<double> moved = start;
    for (double& x : moved) x += dx;
    EXPECT_EQ(Xs(objects[0]->stitches), moved);
    EXPECT_EQ(objects[0]->stitches.GetHead().y, 1.0 - dx);
    ASSERT_TRUE(d.store.Redo(d.state, false));
    EXPECT_EQ(Xs(objects[0]->stitches), start);
    EXPECT_EQ(objects[0]->stitches.GetHead().y, 1.0);
  }
}

TEST(UndoStitchAtoms, StitchPositionsOnlyReplaceListsOfTheSameCount) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(2);
  for (tagSTITCH_PT& s : objects[0]->stitches) s.funcCode = 4;
  auto* entries = new StitchMoveArray;
  auto stored = [](int count, double x) {
    auto* list = new StitchPointList(10);
    for (int i = 0; i < count; ++i) list->AddTail(StitchPointAt(x + i, 0));
    return list;
  };
  entries->Add(new tagStitchMoveInfoNew{&objects[0]->ChainEntry->pObject, stored(4, 50)});
  entries->Add(new tagStitchMoveInfoNew{&objects[1]->ChainEntry->pObject, stored(2, 70)});
  d.File(50, kUndoStitchListReplace, entries);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(Xs(objects[0]->stitches), (std::vector<double>{50, 51, 52, 53}));
  EXPECT_EQ(objects[0]->stitches.GetHead().funcCode, 4);  // only x and y change
  EXPECT_EQ(Xs(objects[1]->stitches), (std::vector<double>{200, 201, 202, 203}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(Xs(objects[0]->stitches), (std::vector<double>{100, 101, 102, 103}));
}

TEST(UndoStitchAtoms, UndoingAConversionTakesItsFollowerOutAndRedoPutsItBack) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(4);  // 3 is the follower the conversion added after 2
  auto* record = new tagObjectConversion;
  auto* entry = new tagObjectExchTo;
  entry->pNode = objects[1]->ChainEntry;
  auto* before = new UndoObject(2, {});
  before->content = 99;
  entry->pBefore = before;
  entry->pAfter = objects[1];
  entry->pFollower = objects[2]->ChainEntry;
  record->Entries.Add(entry);
  record->nCount = 1;
  d.File(0, kUndoObjectConversion, record);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 4}));
  EXPECT_EQ(ChainContents(d.canvas), (std::vector<INT>{10, 99, 40}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3, 4}));
  EXPECT_EQ(ChainContents(d.canvas), (std::vector<INT>{10, 20, 30, 40}));

  // The follower at the chain's end.
  UndoDesign end;
  std::vector<UndoObject*> last = end.Build(2);
  auto* tail = new tagObjectConversion;
  auto* atEnd = new tagObjectExchTo;
  atEnd->pNode = last[0]->ChainEntry;
  atEnd->pBefore = new UndoObject(1, {});
  atEnd->pFollower = last[1]->ChainEntry;
  tail->Entries.Add(atEnd);
  end.File(0, kUndoObjectConversion, tail);
  ASSERT_TRUE(end.store.Undo(end.state, false));
  EXPECT_EQ(ChainOrder(end.canvas), std::vector<INT>{1});
  ASSERT_TRUE(end.store.Redo(end.state, false));
  EXPECT_EQ(ChainOrder(end.canvas), (std::vector<INT>{1, 2}));
}

TEST(UndoStitchAtoms, AnOrderRecordAppliedTwiceRestoresTheOrder) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(4);
  auto* record = new tagNodeOrderRecord;
  record->Leave.Add(objects[0]->ChainEntry);
  record->Leave.Add(objects[1]->ChainEntry);
  record->Take.Add(objects[1]->ChainEntry);  // overlapping exchanges
  record->Take.Add(objects[2]->ChainEntry);
  d.File(0, kUndoNodeOrder, record);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{2, 3, 1, 4}));
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3, 4}));
}

TEST(UndoStitchAtoms, APositionPairExchangesNeighboursInEitherOrder) {
  struct Case {
    int a;
    int b;
    std::vector<INT> undone;
  };
  const Case cases[] = {
      {1, 2, {1, 3, 2, 4}},
      {2, 1, {1, 3, 2, 4}},
      {0, 3, {4, 2, 3, 1}},  // head and tail, apart
      {1, 1, {1, 2, 3, 4}},  // the same node: nothing
  };
  for (const Case& c : cases) {
    UndoDesign d;
    std::vector<UndoObject*> objects = d.Build(4);
    d.File(0, kUndoNodePair, new tagStoreEntryPair{objects[c.a]->ChainEntry, objects[c.b]->ChainEntry});
    ASSERT_TRUE(d.store.Undo(d.state, false));
    EXPECT_EQ(ChainOrder(d.canvas), c.undone) << c.a << c.b;
    ASSERT_TRUE(d.store.Redo(d.state, false));
    EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3, 4}));
  }
}

struct AngleWindow : IViewNotify {
  LRESULT SendToView(CWnd&, UINT, WPARAM, LPARAM) override { return 0; }
  bool HasStitchAngleWindow(CWnd&) override { return true; }
  void SetStitchAngleRow(CWnd&, INT row, double angle) override { rows.emplace_back(row, angle); }
  void RefreshStitchAngleWindow(CWnd&) override { ++refreshes; }
  std::vector<std::pair<INT, double>> rows;
  int refreshes = 0;
};

TEST(UndoStitchAtoms, SelectedOnlyAnglesChangeOnlyTheSelectedStitches) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(1);
  CWnd view;
  AngleWindow window;
  d.state.m_pView = &view;
  InstallViewNotifySink(&window);
  double angle = 10;
  for (tagSTITCH_PT& s : objects[0]->stitches) s.angle = angle++;
  auto* stored = new StitchPointList(10);
  for (int i = 0; i < 4; ++i) {
    tagSTITCH_PT s = StitchPointAt(0, 0);
    s.angle = i;
    s.mark = i == 1 || i == 3 ? 1 : 0;
    stored->AddTail(s);
  }
  auto* entries = new StitchAngleArray;
  auto* entry = new tagStitchAngleEntry;
  entry->ppObject = &objects[0]->ChainEntry->pObject;
  entry->pLists[1] = stored;
  entry->pIndexes[1] = new CArray<INT, INT>;
  entry->pIndexes[1]->Add(7);
  entry->pIndexes[1]->Add(9);
  entry->bSelectedOnly = 1;
  entries->Add(entry);
  d.File(0, kUndoStitchAngles, entries);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  InstallViewNotifySink(nullptr);
  std::vector<double> angles;
  for (const tagSTITCH_PT& s : objects[0]->stitches) angles.push_back(s.angle);
  EXPECT_EQ(angles, (std::vector<double>{10, 1, 12, 3}));
  std::vector<double> kept;
  for (const tagSTITCH_PT& s : *stored) kept.push_back(s.angle);
  EXPECT_EQ(kept, (std::vector<double>{0, 11, 2, 13}));
  EXPECT_EQ(window.rows, (std::vector<std::pair<INT, double>>{{7, 1.0}, {9, 3.0}}));
  EXPECT_EQ(window.refreshes, 1);
  EXPECT_EQ(d.state.m_nOneShotRefresh, 12);
}

}  // namespace
}  // namespace kuv
