// Committing new objects and deleting the selected ones: numbers, where the object is sewn, the undo step, the
// link recalculation and the colour bar and colour window refreshes.
#include "kuv/model/object_commit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kuv/model/chain_splice.h"
#include "kuv/model/tests/line_test_util.h"
#include "kuv/model/tests/store_test_util.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/undo.h"
#include "platform/ui/wnd.h"

namespace kuv {
namespace {

using test::LineDesign;
using test::LineObject;
using test::Numbered;

std::vector<INT> ChainNumbers(const CDesignContent& canvas) {
  std::vector<INT> numbers;
  for (const CDrawObjectNew* n = canvas.m_pHead; n != nullptr; n = n->pNext) numbers.push_back(n->pObject->ObjectNumber);
  std::vector<INT> reverse;
  for (const CDrawObjectNew* n = canvas.m_pTail; n != nullptr; n = n->pPrev) reverse.insert(reverse.begin(), n->pObject->ObjectNumber);
  EXPECT_EQ(numbers, reverse);
  return numbers;
}

struct RecordingBar : IColourBar {
  bool IsEntryShown(INT) const override { return true; }
  void MarkEntryUsed(INT colourNumber) override { used.push_back(colourNumber); }
  void RefreshUsage(tagDocEditState&) override { ++usageRefreshes; }
  std::vector<INT> used;
  int usageRefreshes = 0;
};

struct PaneSink : IViewNotify {
  LRESULT SendToView(CWnd&, UINT message, WPARAM, LPARAM) override {
    messages.push_back(message);
    return 0;
  }
  bool HasObjectColorPane(CWnd&) override { return true; }
  void RefreshObjectColorList(CWnd&, INT fillMode, BYTE noCommand) override {
    refills.push_back(fillMode * 10 + noCommand);
  }
  std::vector<UINT> messages;
  std::vector<INT> refills;
};

struct CommitDesign : LineDesign {
  CommitDesign() {
    state.m_pBackUp = &store;
    InstallColourBar(&bar);
    InstallViewNotifySink(&sink);
  }
  ~CommitDesign() {
    InstallColourBar(nullptr);
    InstallViewNotifySink(nullptr);
  }
  // Objects 1 to n with six stitches each; the next number follows them.
  void Build(int objects, bool stitched = true) {
    for (int n = 1; n <= objects; ++n) chain.push_back(Add(n, stitched ? Numbered(n, 6) : test::Points{}));
    state.m_nNextNumber = objects + 1;
  }
  // The current stitch on an own stitch of the object, before the design's last stitch.
  void At(int object, INT index) {
    canvas.m_pCurStitchObj = chain[object - 1];
    canvas.m_nCurStitchPart = 1;
    canvas.m_nCurStitch = index;
    state.m_nStitchCount = 18;
    state.m_nCurStitch = 9;
  }
  LineObject* NewObject(INT colour = 0) {
    auto* object = new LineObject(0, Numbered(7, 4));
    object->DocState = &state;
    object->ColorNumber = colour;
    return object;
  }
  const tagUNREDO_ITEM& LastStep() { return *store.m_UndoList.GetTail(); }

  CEditBackUp store;
  RecordingBar bar;
  PaneSink sink;
  CWnd view;
  std::vector<LineObject*> chain;
};

TEST(ObjectCommit, TheFirstCommitTakesNumberOneAndIsHeadAndTail) {
  CommitDesign d;
  d.state.m_pView = &d.view;
  LineObject* object = d.NewObject(4);
  CommitNewObject(d.canvas, d.state, *object, 1, 0, true);
  EXPECT_EQ(object->ObjectNumber, 1);
  EXPECT_EQ(d.state.m_nNextNumber, 2);
  EXPECT_EQ(d.canvas.m_pLastAdded, object);
  ASSERT_NE(object->ChainEntry, nullptr);
  EXPECT_EQ(d.canvas.m_pHead, object->ChainEntry);
  EXPECT_EQ(d.canvas.m_pTail, object->ChainEntry);
  EXPECT_EQ(d.canvas.m_bOrderDirty, 1);
  ASSERT_EQ(d.store.m_UndoList.GetCount(), 1);
  const tagUNREDO_ATOM& atom = *d.LastStep().Atoms.GetHead();
  EXPECT_EQ(atom.nOperation, kUndoInsertRecord);
  EXPECT_EQ(static_cast<tagChainInsertRecord*>(atom.pPayload)->nCase, kSpliceIntoEmpty);
  EXPECT_EQ(d.LastStep().nKind, kEditKindMarkedLinks);
  // The new links were recomputed: the entry link of the object is up to date again.
  EXPECT_FALSE(object->IsEntryLinkOutdated());
  EXPECT_EQ(d.bar.used, std::vector<INT>{5});
  EXPECT_EQ(d.sink.refills, std::vector<INT>{31});
  EXPECT_EQ(d.state.m_ObjColorList.GetCount(), 1);
}

TEST(ObjectCommit, MidDesignTheObjectIsSewnAtTheCurrentStitchUnlessAppended) {
  for (const BYTE append : {BYTE(0), BYTE(1)}) {
    CommitDesign d;
    d.Build(3);
    d.At(2, 2);
    LineObject* object = d.NewObject();
    CommitNewObject(d.canvas, d.state, *object, 1, append, false);
    EXPECT_EQ(object->ObjectNumber, 4);
    if (append == 0) {
      EXPECT_EQ(ChainNumbers(d.canvas), (std::vector<INT>{1, 2, 4, 3}));
      EXPECT_EQ(object->ChainEntry->nParentNo, 2);
      EXPECT_EQ(object->ChainEntry->nInsertIndex, 2);
      EXPECT_EQ(test::Chain::BranchNumbers(d.chain[1]->ChainEntry), std::vector<INT>{4});
    } else {
      EXPECT_EQ(ChainNumbers(d.canvas), (std::vector<INT>{1, 2, 3, 4}));
      EXPECT_EQ(object->ChainEntry->nParentNo, -1);
    }
    EXPECT_EQ(d.store.m_UndoList.GetCount(), 1);
  }
}

TEST(ObjectCommit, TheCapturedAtomIsTheFiledOne) {
  CommitDesign d;
  d.state.m_bCaptureInsertAtom = 1;
  CommitNewObject(d.canvas, d.state, *d.NewObject(), 1, 0, false);
  EXPECT_EQ(d.state.m_pCapturedInsertAtom, d.LastStep().Atoms.GetHead());
}

TEST(ObjectCommit, WithoutAnUndoStoreTheObjectIsCommittedAndNothingIsKept) {
  CommitDesign d;
  d.state.m_pBackUp = nullptr;
  d.Build(1);
  LineObject* object = d.NewObject();
  CommitNewObject(d.canvas, d.state, *object, 1, 0, false);
  EXPECT_EQ(ChainNumbers(d.canvas), (std::vector<INT>{1, 2}));
  EXPECT_TRUE(d.store.m_UndoList.IsEmpty());
}

TEST(ObjectCommit, SeveralObjectsAreOneInsertionAndOneStep) {
  CommitDesign d;
  d.Build(2);
  d.At(1, 5);  // the last own stitch: after object 1
  CArray<CDrawObject*, CDrawObject*> objects;
  objects.Add(d.NewObject());
  objects.Add(d.NewObject());
  CommitNewObjects(d.canvas, d.state, &objects, 1, true);
  EXPECT_EQ(objects[0]->ObjectNumber, 3);
  EXPECT_EQ(objects[1]->ObjectNumber, 4);
  EXPECT_EQ(d.canvas.m_pLastAdded, objects[1]);
  EXPECT_EQ(ChainNumbers(d.canvas), (std::vector<INT>{1, 3, 4, 2}));
  ASSERT_EQ(d.store.m_UndoList.GetCount(), 1);
  const auto& record = *static_cast<tagChainInsertRecord*>(d.LastStep().Atoms.GetHead()->pPayload);
  EXPECT_EQ(record.nCounterBefore, 3);
  EXPECT_EQ(record.nCounterAfter, 5);

  CArray<CDrawObject*, CDrawObject*> unrecorded;
  unrecorded.Add(d.NewObject());
  CommitNewObjects(d.canvas, d.state, &unrecorded, 1, false);
  EXPECT_EQ(d.store.m_UndoList.GetCount(), 1);
  EXPECT_EQ(unrecorded[0]->ObjectNumber, 5);
}

TEST(ObjectCommit, TheLineFormAppendsWhileUndoIsRecorded) {
  CommitDesign d;
  d.Build(2);
  d.At(1, 2);
  LineObject* object = d.NewObject();
  CommitNewLineObject(d.canvas, d.state, *object);
  EXPECT_EQ(ChainNumbers(d.canvas), (std::vector<INT>{1, 2, 3}));
  EXPECT_FALSE(object->AreStitchesOutdated());
  EXPECT_EQ(d.LastStep().nKind, kEditKindPlain);
}

TEST(ObjectDelete, NothingSelectedFilesNothingAndLeavesTheOrder) {
  CommitDesign d;
  d.Build(2);
  auto* node = new CStitch;
  node->nObjectNo = 1;
  d.canvas.m_StitchOrder.AddTail(node);
  DeleteSelectedObjects(d.canvas, d.state);
  EXPECT_TRUE(d.store.m_UndoList.IsEmpty());
  EXPECT_EQ(ChainNumbers(d.canvas), (std::vector<INT>{1, 2}));
  ASSERT_EQ(d.canvas.m_StitchOrder.GetCount(), 1);
  EXPECT_EQ(d.canvas.m_StitchOrder.GetHead(), node);
  EXPECT_EQ(d.canvas.m_bDrawEnabled, 1);
  EXPECT_EQ(d.bar.usageRefreshes, 0);
}

TEST(ObjectDelete, OnlyStitchlessObjectsFileKind86AndRecalculateNoLinks) {
  CommitDesign d;
  d.Add(1, Numbered(1, 3));
  LineObject* shape = d.Add(2, {});
  d.Add(3, Numbered(3, 3));
  d.state.m_nNextNumber = 4;
  auto* first = static_cast<LineObject*>(d.canvas.m_pHead->pObject);
  first->SetStitchesOutdated(1);  // a full recalculation would regenerate it
  shape->SetSelected(true);
  DeleteSelectedObjects(d.canvas, d.state);
  EXPECT_EQ(ChainNumbers(d.canvas), (std::vector<INT>{1, 3}));
  ASSERT_EQ(d.store.m_UndoList.GetCount(), 1);
  EXPECT_EQ(d.LastStep().nKind, kEditKindWithoutStitchLists);
  const tagUNREDO_ATOM& atom = *d.LastStep().Atoms.GetHead();
  EXPECT_EQ(atom.nOperation, kUndoDeleteList);
  EXPECT_EQ(static_cast<DeleteInfoList*>(atom.pPayload)->GetHead()->pNode->pObject, shape);
  EXPECT_EQ(first->generated, 0);
  EXPECT_EQ(d.bar.usageRefreshes, 1);
  EXPECT_EQ(d.canvas.m_bDrawEnabled, 1);
}

TEST(ObjectDelete, StitchedObjectsFileKind87AndTheirNeighboursAreRelinked) {
  CommitDesign d;
  d.Build(3);
  d.chain[1]->SetSelected(true);
  d.state.m_pView = &d.view;
  DeleteSelectedObjects(d.canvas, d.state);
  EXPECT_EQ(ChainNumbers(d.canvas), (std::vector<INT>{1, 3}));
  EXPECT_EQ(d.LastStep().nKind, kEditKindMarkedLinks);
  EXPECT_EQ(d.state.m_LinkMarkOrder.GetSize(), 0);
  EXPECT_NE(std::find(d.sink.messages.begin(), d.sink.messages.end(), kViewMsgEditFocusChanged),
            d.sink.messages.end());
}

TEST(ObjectDelete, WithoutAnUndoStoreTheDeletedObjectsAreFreedAndForgotten) {
  CommitDesign d;
  d.state.m_pBackUp = nullptr;
  d.Build(3);
  d.chain[1]->SetSelected(true);
  d.chain[2]->SetSelected(true);
  d.At(2, 1);
  d.canvas.m_pLastAdded = d.chain[2];
  DeleteSelectedObjects(d.canvas, d.state);
  EXPECT_EQ(ChainNumbers(d.canvas), (std::vector<INT>{1}));
  EXPECT_EQ(d.canvas.m_pTail, d.canvas.m_pHead);
  EXPECT_NE(d.canvas.m_pCurStitchObj, d.chain[1]);
  EXPECT_EQ(d.canvas.m_pLastAdded, nullptr);
  for (INT_PTR i = 0; i < d.state.m_LinkMarkOrder.GetSize(); ++i) {
    EXPECT_EQ(d.state.m_LinkMarkOrder[i], d.canvas.m_pHead);
  }
}

}  // namespace
}  // namespace kuv
