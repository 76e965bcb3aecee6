// Splicing runs of new objects into the chain: where the run goes for each current stitch, what the insert record
// keeps, and that the chain stays walkable both ways.
#include "kuv/model/chain_splice.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kuv/model/tests/line_test_util.h"
#include "kuv/model/tests/store_test_util.h"

namespace kuv {
namespace {

using test::LineDesign;
using test::LineObject;
using test::Numbered;

// The numbers from the head by pNext; the walk from the tail by pPrev must visit the same nodes reversed.
std::vector<INT> WalkBothWays(const CDesignContent& canvas) {
  std::vector<const CDrawObjectNew*> forward;
  for (const CDrawObjectNew* n = canvas.m_pHead; n != nullptr; n = n->pNext) forward.push_back(n);
  std::vector<const CDrawObjectNew*> backward;
  for (const CDrawObjectNew* n = canvas.m_pTail; n != nullptr; n = n->pPrev) backward.insert(backward.begin(), n);
  EXPECT_EQ(forward, backward);
  std::vector<INT> numbers;
  for (const CDrawObjectNew* n : forward) numbers.push_back(n->pObject->ObjectNumber);
  return numbers;
}

struct SpliceDesign : LineDesign {
  explicit SpliceDesign(int objects = 2) {
    for (int n = 1; n <= objects; ++n) chain.push_back(Add(n, Numbered(n, 6)));
    state.m_nNextNumber = objects + 1;
    state.m_nStitchCount = 100;
  }
  ~SpliceDesign() {
    for (tagChainInsertRecord* record : records) FreeChainInsertRecord(record, false);
  }

  // The current stitch on the object's part at the index, somewhere before the design's last stitch.
  void At(int object, BYTE part, INT index) {
    canvas.m_pCurStitchObj = chain[object - 1];
    canvas.m_nCurStitchPart = part;
    canvas.m_nCurStitch = index;
    canvas.m_ptCurStitch.x = 7.0;
    state.m_nCurStitch = 50;
  }

  // A run of new objects with the next numbers, inserted at the current position.
  tagChainInsertRecord* Paste(int count = 1, BYTE noAttach = 0) {
    BackUpArray carriers;
    BackUpNumberMap byNumber;
    const INT counter = state.m_nNextNumber;
    for (int i = 0; i < count; ++i) {
      auto* carrier = new CDrawObjectNew_Back;
      const INT number = state.m_nNextNumber++;
      carrier->pObject = new LineObject(number, Numbered(number, 3));
      carrier->pObject->DocState = &state;
      byNumber.SetAt(number, carrier);
      carriers.Add(carrier);
    }
    tagChainInsertRecord* record = InsertBackUpsAtPosition(canvas, state, counter, carriers, count, byNumber, noAttach);
    for (INT_PTR i = 0; i < carriers.GetSize(); ++i) {
      carriers[i]->pObject = nullptr;
      FreeBackUpRecord(carriers[i]);
    }
    if (record != nullptr) records.push_back(record);
    return record;
  }

  CDrawObjectNew* NodeOf(int object) { return chain[object - 1]->ChainEntry; }

  std::vector<LineObject*> chain;
  std::vector<tagChainInsertRecord*> records;
};

TEST(ChainSplice, AnInnerOwnStitchMakesTheRunABranchAtThatIndex) {
  struct Case {
    int object;
    INT expectedCase;
    std::vector<INT> order;
  };
  // Object 1 has a next node (case 11); object 2 is the chain's last (case 10).
  for (const Case& c : {Case{1, 11, {1, 3, 2}}, Case{2, 10, {1, 2, 3}}}) {
    SpliceDesign d;
    d.At(c.object, 1, 3);
    const tagChainInsertRecord& r = *d.Paste();
    EXPECT_EQ(r.nCase, c.expectedCase);
    EXPECT_EQ(r.bAttached, 1);
    EXPECT_EQ(WalkBothWays(d.canvas), c.order);
    EXPECT_EQ(r.pFirst->nInsertIndex, 3);
    EXPECT_EQ(r.pFirst->nParentNo, c.object);
    EXPECT_EQ(r.pFirst->ptInsert.x, 7.0);
    EXPECT_EQ(r.nInsertIndex, 3);
    EXPECT_EQ(r.nParentNo, c.object);
    EXPECT_EQ(r.nAfterNo, c.object);
    EXPECT_EQ(r.pSaved1, d.NodeOf(c.object));
    EXPECT_EQ(test::Chain::BranchNumbers(d.NodeOf(c.object)), std::vector<INT>{3});
    EXPECT_EQ(r.nCounterBefore, 3);
    EXPECT_EQ(r.nCounterAfter, 4);
    if (c.expectedCase == 10) {
      EXPECT_EQ(d.canvas.m_pTail, r.pLast);
      EXPECT_EQ(r.pSaved3, d.NodeOf(2));
    }
  }
}

TEST(ChainSplice, TheLastOwnStitchPutsTheRunAfterTheObject) {
  SpliceDesign d;
  d.At(1, 1, 5);
  const tagChainInsertRecord& r = *d.Paste();
  EXPECT_EQ(r.nCase, 16);
  EXPECT_EQ(r.pAnchor, d.NodeOf(1));
  EXPECT_EQ(r.pFirst->nParentNo, -1);
  EXPECT_EQ(d.NodeOf(1)->pBranches, nullptr);
  EXPECT_EQ(WalkBothWays(d.canvas), (std::vector<INT>{1, 3, 2}));
}

TEST(ChainSplice, TheAfterPlacementFollowsTheObjectsLastBranchAndMayBecomeTheTail) {
  SpliceDesign d;
  d.At(2, 1, 3);
  d.Paste();  // object 3, a branch of object 2 and the new tail
  d.At(2, 2, 1);
  const tagChainInsertRecord& r = *d.Paste();
  EXPECT_EQ(r.nCase, 16);
  EXPECT_EQ(r.pAnchor->pObject->ObjectNumber, 3);
  EXPECT_EQ(r.pSaved1, r.pAnchor);
  EXPECT_EQ(d.canvas.m_pTail, r.pLast);
  EXPECT_EQ(WalkBothWays(d.canvas), (std::vector<INT>{1, 2, 3, 4}));
}

TEST(ChainSplice, IndexZeroGoesBeforeOrAfterTheChainsFirstNode) {
  struct Case {
    BYTE part;
    INT expectedCase;
    std::vector<INT> order;
  };
  for (const Case& c : {Case{0, 1, {3, 1, 2}}, Case{1, 1, {3, 1, 2}}, Case{2, 2, {1, 3, 2}}}) {
    SpliceDesign d;
    d.At(2, c.part, 0);  // the lead-in of the second object, yet the chain's first node is the reference
    const tagChainInsertRecord& r = *d.Paste();
    EXPECT_EQ(r.nCase, c.expectedCase);
    EXPECT_EQ(r.pAnchor, d.NodeOf(1));
    EXPECT_EQ(WalkBothWays(d.canvas), c.order);
  }
}

TEST(ChainSplice, TheLeadInOfAnObjectPutsTheRunBeforeIt) {
  SpliceDesign d;
  d.At(2, 0, 1);
  const tagChainInsertRecord& r = *d.Paste(2);
  EXPECT_EQ(r.nCase, 4);
  EXPECT_EQ(r.pAnchor, d.NodeOf(2));
  EXPECT_EQ(WalkBothWays(d.canvas), (std::vector<INT>{1, 3, 4, 2}));
}

TEST(ChainSplice, ASecondPasteAtTheSameIndexGoesBeforeTheFirst) {
  SpliceDesign d;
  d.At(1, 1, 3);
  const tagChainInsertRecord& first = *d.Paste();
  const tagChainInsertRecord& second = *d.Paste();
  EXPECT_EQ(second.nCase, 9);
  EXPECT_EQ(second.pSaved1, first.pFirst);
  EXPECT_EQ(second.pSaved2, second.pFirst);
  EXPECT_EQ(second.pSaved3, d.NodeOf(1));
  EXPECT_EQ(WalkBothWays(d.canvas), (std::vector<INT>{1, 4, 3, 2}));
  EXPECT_EQ(test::Chain::BranchNumbers(d.NodeOf(1)), (std::vector<INT>{4, 3}));
}

TEST(ChainSplice, AnEmptyDesignTakesTheRunAsItsWholeChain) {
  SpliceDesign d(0);
  const tagChainInsertRecord& r = *d.Paste(2);
  EXPECT_EQ(r.nCase, 15);
  EXPECT_EQ(r.bAttached, 0);
  EXPECT_EQ(d.canvas.m_pHead, r.pFirst);
  EXPECT_EQ(d.canvas.m_pTail, r.pLast);
  EXPECT_EQ(WalkBothWays(d.canvas), (std::vector<INT>{1, 2}));
}

TEST(ChainSplice, TheDesignsLastStitchOrNoAttachAppendsAtTheEnd) {
  for (const bool byLastStitch : {true, false}) {
    SpliceDesign d;
    d.At(1, 1, 3);
    if (byLastStitch) d.state.m_nCurStitch = d.state.m_nStitchCount;
    const tagChainInsertRecord& r = *d.Paste(1, byLastStitch ? 0 : 1);
    EXPECT_EQ(r.nCase, 3);
    EXPECT_EQ(r.bAttached, 0);
    EXPECT_EQ(r.pAnchor, d.NodeOf(2));
    EXPECT_EQ(d.canvas.m_pTail, r.pLast);
    EXPECT_EQ(WalkBothWays(d.canvas), (std::vector<INT>{1, 2, 3}));
  }
}

TEST(ChainSplice, TheRunsFirstObjectAndItsNeighboursAreMarkedForRelinking) {
  SpliceDesign d;
  d.At(1, 1, 5);
  d.chain[0]->SetStitchesOutdated(1);
  const tagChainInsertRecord& r = *d.Paste();
  auto& pasted = static_cast<LineObject&>(*r.pFirst->pObject);
  EXPECT_TRUE(pasted.IsEntryLinkOutdated());
  EXPECT_EQ(pasted.entry.GetLinkMark(), 1);
  EXPECT_TRUE(d.chain[1]->IsEntryLinkOutdated() || d.chain[0]->IsExitLinkOutdated());
  // The anchor's object is kept from regenerating but its links are recomputed.
  EXPECT_FALSE(d.chain[0]->AreStitchesOutdated());
  EXPECT_TRUE(d.chain[0]->IsExitLinkOutdated());
}

TEST(ChainSplice, BranchNumbersOfTheRecordsBecomeBranchListsOfTheRun) {
  BackUpArray records;
  BackUpNumberMap byNumber;
  std::vector<std::unique_ptr<LineObject>> objects;
  for (INT n = 10; n <= 12; ++n) {
    objects.push_back(std::make_unique<LineObject>(n, Numbered(n, 2)));
    auto* record = new CDrawObjectNew_Back;
    record->pObject = objects.back().get();
    byNumber.SetAt(n, record);
    records.Add(record);
  }
  records[0]->pBranchNos = new CList<long, long>(10);
  records[0]->pBranchNos->AddTail(12);
  records[0]->pBranchNos->AddTail(99);  // not among the records: skipped
  CDrawObjectNew* first = nullptr;
  CDrawObjectNew* last = nullptr;
  EXPECT_EQ(BuildNodesFromBackUps(records, 3, byNumber, &first, &last, nullptr), 3);
  EXPECT_EQ(test::Chain::BranchNumbers(first), std::vector<INT>{12});
  EXPECT_EQ(last->pObject, objects[2].get());
  EXPECT_EQ(objects[1]->ChainEntry, first->pNext);
  for (CDrawObjectNew* node = first; node != nullptr;) {
    CDrawObjectNew* next = node->pNext;
    delete node->pBranches;
    delete node;
    node = next;
  }
  for (INT_PTR i = 0; i < records.GetSize(); ++i) {
    records[i]->pObject = nullptr;
    FreeBackUpRecord(records[i]);
  }
}

TEST(ChainSplice, InsertingAfterAGivenNodeNamesTheAnchorsPlace) {
  struct Case {
    int objects;
    int anchor;  // 0: none
    INT expectedCase;
    std::vector<INT> order;
  };
  for (const Case& c : {Case{1, 1, 17, {1, 9}}, Case{3, 1, 18, {1, 9, 2, 3}}, Case{3, 2, 19, {1, 2, 9, 3}},
                        Case{3, 3, 20, {1, 2, 3, 9}}, Case{3, 0, 21, {9, 1, 2, 3}}, Case{0, 0, 15, {9}}}) {
    SpliceDesign d(c.objects);
    BackUpArray records;
    BackUpNumberMap byNumber;
    auto* carrier = new CDrawObjectNew_Back;
    carrier->pObject = new LineObject(9, Numbered(9, 2));
    carrier->nParentNo = 1;
    carrier->nInsertIndex = 4;
    byNumber.SetAt(9, carrier);
    records.Add(carrier);
    tagChainInsertRecord record;
    CDrawObjectNew* anchor = c.anchor != 0 ? d.NodeOf(c.anchor) : nullptr;
    InsertBackUpsAfterNode(d.canvas, d.state, 9, records, byNumber, record, anchor, nullptr, 1, 0);
    EXPECT_EQ(record.nCase, c.expectedCase);
    EXPECT_EQ(WalkBothWays(d.canvas), c.order);
    ASSERT_NE(record.pBranchPos, nullptr);
    EXPECT_EQ(record.pBranchPos->GetAt(0)->nParentNo, 1);
    EXPECT_EQ(record.pBranchPos->GetAt(0)->nInsertIndex, 4);
    EXPECT_EQ(record.pFirst->nParentNo, -1);
    if (c.expectedCase == 17 || c.expectedCase == 20) {
      EXPECT_EQ(record.pSaved2, anchor);
    }
    for (INT_PTR i = 0; i < record.pBranchPos->GetSize(); ++i) delete record.pBranchPos->GetAt(i);
    delete record.pBranchPos;
    carrier->pObject = nullptr;
    FreeBackUpRecord(carrier);
  }
}

// The undo step an insertion files: its kind by stitch lists and link marks, and nothing kept when not filed.
struct FilingDesign : SpliceDesign {
  FilingDesign() { state.m_pBackUp = &store; }
  // One object of the next number, inserted as a set.
  INT Insert(CDrawObject* object, tagUNREDO_ATOM* atom, INT undoMode, BYTE mark) {
    BackUpArray carriers;
    BackUpNumberMap byNumber;
    auto* carrier = new CDrawObjectNew_Back;
    carrier->pObject = object;
    object->ObjectNumber = state.m_nNextNumber;
    byNumber.SetAt(object->ObjectNumber, carrier);
    carriers.Add(carrier);
    const INT counter = state.m_nNextNumber++;
    const INT result = InsertBackUpSet(canvas, state, byNumber, atom, 1, undoMode, mark, carriers, &counter, 0);
    carrier->pObject = nullptr;
    FreeBackUpRecord(carrier);
    return result;
  }
  CEditBackUp store;
};

TEST(ChainSplice, TheFiledKindFollowsStitchListsAndMarks) {
  struct Case {
    bool stitched;
    bool listless;
    BYTE mark;
    INT kind;
  };
  for (const Case& c : {Case{true, false, 1, 87}, Case{true, false, 0, 0}, Case{false, true, 1, 86}}) {
    FilingDesign d;
    d.state.m_nLinkMarkFlags = 0;
    CDrawObject* object = c.listless ? static_cast<CDrawObject*>(new test::ChainObject(0, false))
                                     : new LineObject(0, c.stitched ? Numbered(3, 2) : test::Points{});
    auto* atom = new tagUNREDO_ATOM;
    EXPECT_EQ(d.Insert(object, atom, 1, c.mark), 1);
    ASSERT_EQ(d.store.m_UndoList.GetCount(), 1);
    const tagUNREDO_ITEM& item = *d.store.m_UndoList.GetTail();
    EXPECT_EQ(item.nKind, c.kind);
    EXPECT_EQ(item.Atoms.GetHead()->nOperation, kUndoInsertRecord);
    EXPECT_EQ(static_cast<tagChainInsertRecord*>(item.Atoms.GetHead()->pPayload)->pFirst, object->ChainEntry);
    EXPECT_EQ(d.state.m_ChangedObjects.contains(object->ChainEntry), c.mark != 0);
  }
}

TEST(ChainSplice, UnfiledInsertionsKeepNoRecord) {
  FilingDesign d;
  tagUNREDO_ATOM prepared;
  EXPECT_EQ(d.Insert(new LineObject(0, Numbered(3, 2)), &prepared, 10, 1), 10);
  EXPECT_EQ(prepared.nOperation, kUndoInsertRecord);
  EXPECT_NE(prepared.pPayload, nullptr);
  FreeChainInsertRecord(static_cast<tagChainInsertRecord*>(prepared.pPayload), false);

  EXPECT_EQ(d.Insert(new LineObject(0, Numbered(4, 2)), nullptr, 0, 1), 0);
  d.state.m_pBackUp = nullptr;
  tagUNREDO_ATOM orphan;
  EXPECT_EQ(d.Insert(new LineObject(0, Numbered(5, 2)), &orphan, 1, 1), 0);
  EXPECT_EQ(orphan.pPayload, nullptr);
  EXPECT_TRUE(d.store.m_UndoList.IsEmpty());
  EXPECT_EQ(WalkBothWays(d.canvas), (std::vector<INT>{1, 2, 3, 4, 5}));
}

TEST(ChainSplice, DuplicatesAreGatheredThenSplicedAsOneRun) {
  FilingDesign d;
  tagUNREDO_ATOM* atom = new tagUNREDO_ATOM;
  auto insert = [&d, atom](INT number, INT mode) {
    BackUpArray carriers;
    BackUpNumberMap byNumber;
    auto* carrier = new CDrawObjectNew_Back;
    carrier->pObject = new LineObject(number, Numbered(number, 2));
    byNumber.SetAt(number, carrier);
    carriers.Add(carrier);
    const INT result = InsertBackUpArray(byNumber, d.canvas, d.state, 3, carriers, atom, 1, mode);
    carrier->pObject = nullptr;
    FreeBackUpRecord(carrier);
    return result;
  };
  EXPECT_EQ(insert(3, 1), 0);
  EXPECT_EQ(WalkBothWays(d.canvas), (std::vector<INT>{1, 2}));
  EXPECT_EQ(insert(4, 2), 1);
  EXPECT_EQ(WalkBothWays(d.canvas), (std::vector<INT>{1, 2, 3, 4}));
  const auto& record = *static_cast<tagChainInsertRecord*>(atom->pPayload);
  EXPECT_EQ(record.nCase, 3);
  EXPECT_EQ(record.pFirst->pObject->ObjectNumber, 3);
  EXPECT_EQ(record.pLast->pObject->ObjectNumber, 4);
  EXPECT_EQ(d.store.m_UndoList.GetCount(), 1);
}

}  // namespace
}  // namespace kuv
