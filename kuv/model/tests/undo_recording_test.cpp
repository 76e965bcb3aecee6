// Recording the edit of selected objects: which objects are recorded, from which copies, and under which kind the
// step is filed.
#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/link_marks.h"
#include "kuv/model/tests/undo_test_util.h"
#include "kuv/model/undo.h"

namespace kuv {
namespace {

using test::UndoDesign;
using test::UndoObject;

std::vector<long> Numbers(const tagUNREDO_ATOM& atom) {
  std::vector<long> numbers;
  for (long n : atom.Numbers) numbers.push_back(n);
  return numbers;
}

std::vector<INT> VersionNumbers(const tagUNREDO_ITEM& step) {
  std::vector<INT> numbers;
  for (const tagObjectInsert_Info* entry : *static_cast<ObjectInsertList*>(step.Atoms.GetHead()->pPayload)) {
    numbers.push_back(entry->pObject->ObjectNumber);
  }
  return numbers;
}

TEST(UndoRecording, CopiesBeforeAnEditStopAtTheSubjectAndNeedSomethingToCopy) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(4);
  EXPECT_FALSE(RecordSelectionUndo(&d.store, d.state, 10, nullptr));
  EXPECT_TRUE(d.store.m_UndoList.IsEmpty());

  objects[0]->Selected = true;
  objects[3]->Selected = true;  // after the subject: not recorded
  ASSERT_TRUE(RecordSelectionUndo(&d.store, d.state, 10, objects[2]));
  const tagUNREDO_ITEM& step = *d.store.m_UndoList.GetTail();
  EXPECT_EQ(step.nKind, 10);
  ASSERT_EQ(step.Atoms.GetCount(), 2);
  const tagUNREDO_ATOM& copies = *step.Atoms.GetHead();
  const tagUNREDO_ATOM& live = *step.Atoms.GetTail();
  EXPECT_EQ(copies.nOperation, kUndoObjectsLeave);
  EXPECT_EQ(live.nOperation, kUndoObjectsEnter);
  EXPECT_EQ(Numbers(live), (std::vector<long>{0, 2}));
  EXPECT_EQ(Numbers(copies), (std::vector<long>{0, 2}));
  EXPECT_EQ(live.Objects.GetHead(), objects[0]);
  EXPECT_EQ(live.Objects.GetTail(), objects[2]);
  const auto* copy = static_cast<const UndoObject*>(copies.Objects.GetTail());
  EXPECT_NE(copy, objects[2]);
  EXPECT_EQ(copy->ObjectNumber, 3);
  EXPECT_EQ(copy->content, 30);
  // The copies are out of the design: clearing the list deletes them.
}

TEST(UndoRecording, AnUnchangedSubjectEndsTheWalkUnlessTheKindWalksTheWholeChain) {
  for (const INT kind : {25, 54}) {
    UndoDesign d;
    std::vector<UndoObject*> objects = d.Build(3);
    objects[1]->TakeBackUpCopy(d.state);
    objects[2]->TakeBackUpCopy(d.state);
    const bool filed = RecordSelectionUndo(&d.store, d.state, kind, objects[0]);
    if (kind == 25) {
      EXPECT_FALSE(filed);
      EXPECT_NE(objects[1]->BackUpCopy, nullptr);
    } else {
      ASSERT_TRUE(filed);
      EXPECT_EQ(VersionNumbers(*d.store.m_UndoList.GetTail()), (std::vector<INT>{2, 3}));
      EXPECT_EQ(objects[1]->BackUpCopy, nullptr);
      EXPECT_EQ(objects[2]->BackUpCopy, nullptr);
    }
  }
}

TEST(UndoRecording, TheKindFiledFollowsTheLinkMarks) {
  struct Case {
    INT kind;
    bool stitched;  // the recorded object has stitch data
    INT filed;
  };
  const Case cases[] = {
      {25, false, 86},  // only objects without stitches were touched
      {25, true, 87},   // nodes were marked
      {90, true, 90},   // 90 stays whatever was marked
      {86, true, 86},
  };
  for (const Case& c : cases) {
    UndoDesign d;
    std::vector<UndoObject*> objects = d.Build(2);
    if (!c.stitched) {
      objects[1]->HasStitchData = false;
      objects[1]->stitches.RemoveAll();
    }
    objects[1]->TakeBackUpCopy(d.state);
    ASSERT_TRUE(RecordSelectionUndo(&d.store, d.state, c.kind, nullptr));
    EXPECT_EQ(d.store.m_UndoList.GetTail()->nKind, c.filed) << c.kind << " " << c.stitched;
  }

  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(2);
  objects[0]->TakeBackUpCopy(d.state);
  UndoObjectArray subject;
  subject.Add(objects[0]);
  subject.Add(objects[1]);  // no copy: skipped
  ASSERT_TRUE(RecordSelectionUndo(&d.store, d.state, 502, &subject));
  EXPECT_EQ(d.store.m_UndoList.GetTail()->nKind, 87);
  EXPECT_EQ(VersionNumbers(*d.store.m_UndoList.GetTail()), std::vector<INT>{1});
}

TEST(UndoRecording, TheStitchToolsFileTheSpareListsOfChangedObjects) {
  UndoDesign d;
  std::vector<UndoObject*> objects = d.Build(3);
  d.state.m_nSelectSubMode = 10;
  objects[0]->editActive = true;
  objects[0]->spare = std::make_unique<StitchPointList>(10);  // one stitch instead of four: changed
  objects[0]->spare->AddTail(StitchPointAt(1, 1));
  objects[1]->editActive = true;  // unchanged
  ASSERT_TRUE(RecordSelectionUndo(&d.store, d.state, 35, nullptr));
  const tagUNREDO_ITEM& step = *d.store.m_UndoList.GetTail();
  EXPECT_EQ(step.nKind, 35);
  const tagUNREDO_ATOM& atom = *step.Atoms.GetHead();
  ASSERT_EQ(atom.nOperation, kUndoStitchListSwap);
  const auto& record = *static_cast<tagStitchListSwap*>(atom.pPayload);
  ASSERT_EQ(record.Nodes.GetSize(), 1);
  EXPECT_EQ(record.Nodes[0], objects[0]->ChainEntry);
  EXPECT_EQ(record.Lists[0]->GetCount(), 1);
  EXPECT_EQ(objects[0]->storedFlag, 1);
  EXPECT_EQ(d.state.m_bDesignModified, 1);

  // Undo puts the spare list back and keeps the edited one for redo.
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(objects[0]->stitches.GetCount(), 1);
  ASSERT_TRUE(d.store.Redo(d.state, false));
  EXPECT_EQ(objects[0]->stitches.GetCount(), 4);
}

}  // namespace
}  // namespace kuv
