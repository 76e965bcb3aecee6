#include "kuv/model/undo.h"

#include <gtest/gtest.h>

#include "kuv/model/tests/live_allocations.h"
#include "kuv/model/tests/store_test_util.h"

namespace kuv {
namespace {

using test::ChainObject;

tagUNREDO_ATOM* AtomWithObject(INT operation, bool* deleted) {
  auto* atom = new tagUNREDO_ATOM;
  atom->nOperation = operation;
  atom->Objects.AddTail(new ChainObject(1, false, deleted));
  atom->Numbers.AddTail(0L);
  return atom;
}

// A node out of the chain with an object that reports its deletion.
CDrawObjectNew* LooseNode(INT number, bool* deleted) {
  auto* node = new CDrawObjectNew;
  node->pObject = new ChainObject(number, true, deleted);
  return node;
}

TEST(UndoStore, FilingCountsStepsAndDropsTheOldestBeyondForty) {
  CEditBackUp store;
  for (int i = 0; i < 41; ++i) store.AddUndoItem(7, new tagUNREDO_ATOM, i == 0 ? new tagUNREDO_ATOM : nullptr);
  EXPECT_EQ(store.m_nNextId, 42);
  EXPECT_EQ(store.m_nEditCount, 41);
  ASSERT_EQ(store.m_UndoList.GetCount(), 40);
  EXPECT_EQ(store.m_UndoList.GetHead()->nId, 2);
  EXPECT_EQ(store.m_UndoList.GetTail()->nId, 41);
  EXPECT_EQ(store.m_UndoList.GetTail()->nKind, 7);
  EXPECT_EQ(store.m_UndoList.GetTail()->Atoms.GetCount(), 1);

  auto* prepared = new tagUNREDO_ITEM;
  prepared->nKind = 45;
  store.AddPreparedItem(prepared);
  EXPECT_EQ(prepared->nId, 42);
  EXPECT_EQ(store.m_nEditCount, 42);
}

TEST(UndoStore, TheLeadingAtomComesFirst) {
  CEditBackUp store;
  auto* leading = new tagUNREDO_ATOM;
  auto* atom = new tagUNREDO_ATOM;
  store.AddUndoItem(3, atom, leading);
  const tagUNREDO_ITEM& item = *store.m_UndoList.GetHead();
  EXPECT_EQ(item.Atoms.GetHead(), leading);
  EXPECT_EQ(item.Atoms.GetTail(), atom);
}

TEST(UndoStore, ANewStepEmptiesTheRedoListAndItsOperationOneObjectsDie) {
  CEditBackUp store;
  bool deleted = false;
  auto* undone = new tagUNREDO_ITEM;
  undone->Atoms.AddTail(AtomWithObject(kUndoObjectsLeave, &deleted));
  store.m_RedoList.AddTail(undone);
  store.AddUndoItem(0, new tagUNREDO_ATOM, nullptr);
  EXPECT_TRUE(store.m_RedoList.IsEmpty());
  EXPECT_TRUE(deleted);
}

TEST(UndoStore, ReleasingWithTheFlagClearKeepsOperationOneObjectsButNotReplacedCopies) {
  struct Case {
    INT operation;
    bool owns;
    bool deleted;
  };
  const Case cases[] = {{kUndoObjectsLeave, false, false},         {kUndoObjectsLeave, true, true},
                        {kUndoObjectsEnterWithGroups, false, false}, {kUndoObjectsEnterWithGroups, true, true},
                        {kUndoReplaceByCopies, false, true},       {kUndoReplaceByCopiesNumbered, false, true},
                        {kUndoObjectCopies23, false, true},        {kUndoObjectsEnter, true, false}};
  for (const Case& c : cases) {
    CEditBackUp store;
    bool deleted = false;
    ChainObject* object = nullptr;
    tagUNREDO_ATOM* atom = AtomWithObject(c.operation, &deleted);
    object = static_cast<ChainObject*>(atom->Objects.GetHead());
    DeleteUndoAtom(&store, atom, c.owns);
    EXPECT_EQ(deleted, c.deleted) << "operation " << c.operation << " owns " << c.owns;
    if (!deleted) delete object;
  }
}

TEST(UndoStore, TheFortyStepLimitDropsTheOldestWithoutItsObjects) {
  CEditBackUp store;
  bool deleted = false;
  ChainObject* object = nullptr;
  for (int i = 0; i < 41; ++i) {
    tagUNREDO_ATOM* atom = i == 0 ? AtomWithObject(kUndoObjectsLeave, &deleted) : new tagUNREDO_ATOM;
    if (i == 0) object = static_cast<ChainObject*>(atom->Objects.GetHead());
    store.AddUndoItem(0, atom, nullptr);
  }
  EXPECT_FALSE(deleted);  // the design still holds it
  delete object;
}

// An operation-116 pair: the insert part spliced a run of two nodes, the delete part took one node out.
struct GroupPair {
  GroupPair() {
    run1 = LooseNode(1, &runDeleted[0]);
    run2 = LooseNode(2, &runDeleted[1]);
    run1->pNext = run2;
    run2->pPrev = run1;
    auto* record = new tagChainInsertRecord;
    record->pFirst = run1;
    record->pLast = run2;
    record->pBranchPos = new CArray<tagBranchPosition*, tagBranchPosition*>;
    record->pBranchPos->Add(new tagBranchPosition);
    auto* infos = new DeleteInfoList;
    auto* info = new tagObjectNew_DelInfo;
    info->bValid = 1;
    info->pNode = LooseNode(3, &removedDeleted);
    infos->AddTail(info);
    pair = new tagEditPair;
    pair->pInsert = new tagUNREDO_ATOM;
    pair->pInsert->pPayload = record;
    pair->pDelete = new tagUNREDO_ATOM;
    pair->pDelete->pPayload = infos;
    atom = new tagUNREDO_ATOM;
    atom->nOperation = kUndoGroupPair;
    atom->pPayload = pair;
  }
  tagChainInsertRecord& record() { return *static_cast<tagChainInsertRecord*>(pair->pInsert->pPayload); }

  bool runDeleted[2] = {};
  bool removedDeleted = false;
  CDrawObjectNew* run1;
  CDrawObjectNew* run2;
  tagEditPair* pair;
  tagUNREDO_ATOM* atom;
};

TEST(UndoRelease, AnAppliedGroupPairFreesItsDeletedNodesAndNoneOfItsInsertedRun) {
  CEditBackUp store;
  GroupPair edit;
  DeleteUndoAtom(&store, edit.atom, false);
  EXPECT_TRUE(edit.removedDeleted);
  EXPECT_FALSE(edit.runDeleted[0]);
  EXPECT_FALSE(edit.runDeleted[1]);
  FreeObjectChain(edit.run1);  // the design's
}

TEST(UndoRelease, AnUndoneInsertFreesItsRun) {
  CEditBackUp store;
  GroupPair edit;
  edit.pair->bApplied = 0;
  edit.record().bApplied = 0;
  DeleteUndoAtom(&store, edit.atom, true);
  EXPECT_TRUE(edit.runDeleted[0]);
  EXPECT_TRUE(edit.runDeleted[1]);
  EXPECT_TRUE(edit.removedDeleted);
}

TEST(UndoRelease, ReorderPairsNeverFreeADesignNode) {
  for (const INT operation : {kUndoReorderPair, kUndoPairList}) {
    CEditBackUp store;
    GroupPair edit;
    edit.record().bApplied = 0;  // whichever way it was last applied
    edit.atom->nOperation = operation;
    CDrawObjectNew* removed = static_cast<DeleteInfoList*>(edit.pair->pDelete->pPayload)->GetHead()->pNode;
    if (operation == kUndoPairList) {
      auto* sub = new tagUNREDO_ATOM;
      sub->nOperation = kUndoReorderPair;
      sub->pPayload = edit.pair;
      auto* pairs = new AtomList;
      pairs->AddTail(sub);
      edit.atom->pPayload = pairs;
    }
    DeleteUndoAtom(&store, edit.atom, true);
    EXPECT_FALSE(edit.runDeleted[0]) << operation;
    EXPECT_FALSE(edit.removedDeleted) << operation;
    FreeObjectChain(edit.run1);
    FreeChainNode(removed);
  }
}

TEST(UndoRelease, DeleteListsFreeTheirNodesOnlyWhenOwning) {
  for (const bool owning : {true, false}) {
    bool deleted[2] = {};
    auto* list = new DeleteInfoList;
    CDrawObjectNew* nodes[2] = {LooseNode(1, &deleted[0]), LooseNode(2, &deleted[1])};
    for (int i = 0; i < 2; ++i) {
      auto* info = new tagObjectNew_DelInfo;
      info->pNode = nodes[i];
      info->bValid = i == 0 ? 1 : 0;  // the second is back in the design
      list->AddTail(info);
    }
    FreeDeleteInfoList(list, owning);
    EXPECT_EQ(deleted[0], owning);
    EXPECT_FALSE(deleted[1]);
    if (!owning) FreeChainNode(nodes[0]);
    FreeChainNode(nodes[1]);
  }
}

TEST(UndoRelease, AtomCopiesOfTheOrderTreeAndGroupsAreFreed) {
  const long long before = test::LiveAllocations();
  {
    CEditBackUp store;
    auto* atom = new tagUNREDO_ATOM;
    auto* node = new CStitch;
    node->InsertPoints.AddTail(new CStitch);
    node->InsertPoints.GetHead()->Sequence.AddTail(new CStitch);
    atom->StitchOrder.AddTail(node);
    auto* group = new CCombine;
    group->Members.AddTail(3L);
    atom->Groups.AddTail(group);
    auto* orderCopy = new StitchOrderList;
    orderCopy->AddTail(new CStitch);
    store.RecordStitchOrderStep(orderCopy);
    store.AddUndoItem(0, atom, nullptr);
    auto* extra = new tagUNREDO_ITEM;
    extra->pExtra = new tagStitchSwapBlock;
    store.m_RedoList.AddTail(extra);
    EXPECT_EQ(store.m_UndoList.GetHead()->nKind, 45);
    EXPECT_EQ(store.m_UndoList.GetHead()->Atoms.GetHead()->nOperation, kUndoStitchOrderTree);
  }
  EXPECT_EQ(test::LiveAllocations(), before);
}

}  // namespace
}  // namespace kuv
