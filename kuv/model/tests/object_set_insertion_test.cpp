// Taking sets of objects into the design: new numbers for the objects and for what their records name, groups
// that travel with them, how each edit kind moves, marks and selects them, and one undo step per call or run.
#include "kuv/model/object_set_insertion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kuv/model/object_codes.h"
#include "kuv/model/tests/store_test_util.h"
#include "kuv/model/tests/undo_test_util.h"

namespace kuv {
namespace {

using test::ChainOrder;
using test::Numbered;
using test::UndoDesign;
using test::UndoObject;

// Keeps what its record names at the moment the object is first selected, which is after the renumbering and
// before the record is freed.
class WatchedObject : public UndoObject {
 public:
  WatchedObject(INT number, const CDrawObjectNew_Back* record) : UndoObject(number, Numbered(number, 3)), record_(record) {}
  void Select(tagDocEditState& ctx, bool value) override {
    if (record_ != nullptr) {
      seen = {record_->nParentNo, record_->nPrevNo, record_->nNextNo};
      if (record_->pBranchNos != nullptr) {
        for (long number : *record_->pBranchNos) seen.push_back(INT(number));
      }
      record_ = nullptr;
    }
    UndoObject::Select(ctx, value);
  }
  std::vector<INT> seen;  // parent, previous, next, then the branches

 private:
  const CDrawObjectNew_Back* record_;
};

struct PasteDesign : UndoDesign {
  explicit PasteDesign(int objects = 3) { Build(objects); }
  ~PasteDesign() {
    FreeBackUpList(&canvas.m_ClipRecords);
    FreeGroupList(canvas.m_ClipGroups);
  }
  // A waiting record whose object had `number` where it came from.
  CDrawObjectNew_Back* Clip(INT number, INT parent = -1, INT prev = 0, INT next = 0, std::vector<long> branches = {}) {
    auto* record = new CDrawObjectNew_Back;
    auto* object = new WatchedObject(number, record);
    object->DocState = &state;
    record->pObject = object;
    record->nParentNo = parent;
    record->nPrevNo = prev;
    record->nNextNo = next;
    if (!branches.empty()) {
      record->pBranchNos = new CList<long, long>(10);
      for (long b : branches) record->pBranchNos->AddTail(b);
    }
    canvas.m_ClipRecords.AddTail(record);
    return record;
  }
  static CCombine* Group(GroupList& list, std::vector<long> members, BYTE selected = 0) {
    auto* group = new CCombine;
    group->bSelected = selected;
    for (long m : members) group->Members.AddTail(m);
    list.AddTail(group);
    return group;
  }
  static std::vector<std::vector<long>> Members(const GroupList& list) {
    std::vector<std::vector<long>> all;
    for (const CCombine* group : list) all.emplace_back(group->Members.begin(), group->Members.end());
    return all;
  }
  CDrawObjectNew* Node(INT number) {
    CDrawObjectNew* found = nullptr;
    FindNodeByNumber(canvas.m_pHead, number, &found);
    return found;
  }
  INT_PTR Steps() const { return store.m_UndoList.GetCount(); }
};

TEST(InsertPendingObjects, NewNumbersFollowIntoWhatTheRecordsNameAndOutsideNumbersStay) {
  PasteDesign d;
  d.state.m_nNextNumber = 40;
  auto* a = static_cast<WatchedObject*>(d.Clip(5, -1, 0, 6, {7})->pObject);
  auto* b = static_cast<WatchedObject*>(d.Clip(6, 3, 5, 7)->pObject);   // parent 3 is a design object
  auto* c = static_cast<WatchedObject*>(d.Clip(7, 5, 6, 99)->pObject);  // 99 is nowhere

  ASSERT_EQ(InsertPendingObjects(d.canvas, d.state, 0, kInsertKeepStitches, nullptr, 0, 0), 1);
  EXPECT_EQ(d.state.m_nNextNumber, 43);
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3, 40, 41, 42}));
  EXPECT_EQ(a->seen, (std::vector<INT>{-1, 0, 41, 42}));
  EXPECT_EQ(b->seen, (std::vector<INT>{3, 40, 42}));
  EXPECT_EQ(c->seen, (std::vector<INT>{40, 41, 99}));
  // The branch list among the inserted objects is rebuilt from the new numbers.
  EXPECT_EQ(test::Chain::BranchNumbers(d.Node(40)), (std::vector<INT>{42}));
  EXPECT_TRUE(d.canvas.m_ClipRecords.IsEmpty());
  EXPECT_EQ(d.Steps(), 1);
}

TEST(InsertPendingObjects, ClipGroupsBecomeDesignGroupsOfTheNewNumbers) {
  PasteDesign d;
  d.state.m_nNextNumber = 40;
  d.Clip(5);
  d.Clip(6);
  d.Clip(7);
  PasteDesign::Group(d.canvas.m_Groups, {1, 2});
  PasteDesign::Group(d.canvas.m_ClipGroups, {5, 7});
  PasteDesign::Group(d.canvas.m_ClipGroups, {8, 9});  // no member in the set

  ASSERT_EQ(InsertPendingObjects(d.canvas, d.state, 0, kInsertKeepStitches, nullptr, 0, 0), 1);
  EXPECT_EQ(PasteDesign::Members(d.canvas.m_Groups), (std::vector<std::vector<long>>{{1, 2}, {40, 42}}));
  // The clip groups stay for the next paste of the same records.
  EXPECT_EQ(PasteDesign::Members(d.canvas.m_ClipGroups), (std::vector<std::vector<long>>{{5, 7}, {8, 9}}));
}

TEST(InsertPendingObjects, AnOldNumberEqualToANewOneStillGroupsItsOwnCopy) {
  PasteDesign d;
  d.state.m_nNextNumber = 6;
  d.Clip(5);  // becomes 6
  d.Clip(6);  // becomes 7
  PasteDesign::Group(d.canvas.m_ClipGroups, {6});
  ASSERT_EQ(InsertPendingObjects(d.canvas, d.state, 0, kInsertKeepStitches, nullptr, 0, 0), 1);
  EXPECT_EQ(PasteDesign::Members(d.canvas.m_Groups), (std::vector<std::vector<long>>{{7}}));
}

TEST(InsertPendingObjects, CarriedGroupsAreTheSelectedOnesAndGroupTheCopiesLikeTheirSources) {
  PasteDesign d;
  d.state.m_nNextNumber = 10;
  for (INT n : {1, 2, 3}) d.Clip(n);  // copies of the design's own objects
  PasteDesign::Group(d.canvas.m_Groups, {1, 2}, 1);
  PasteDesign::Group(d.canvas.m_Groups, {2}, 0);
  PasteDesign::Group(d.canvas.m_Groups, {3}, 1);
  PasteDesign::Group(d.canvas.m_ClipGroups, {1, 3});  // replaced by the selected groups

  ASSERT_EQ(InsertPendingObjects(d.canvas, d.state, 1, kInsertKeepStitches, nullptr, 0, 0), 1);
  EXPECT_EQ(PasteDesign::Members(d.canvas.m_ClipGroups), (std::vector<std::vector<long>>{{1, 2}, {3}}));
  for (const CCombine* group : d.canvas.m_ClipGroups) EXPECT_EQ(group->bSelected, 1);
  EXPECT_EQ(PasteDesign::Members(d.canvas.m_Groups),
            (std::vector<std::vector<long>>{{1, 2}, {2}, {3}, {10, 11}, {12}}));
}

TEST(InsertPendingObjects, TheEditKindDecidesTheMoveTheMarksAndTheSelection) {
  struct Case {
    BYTE kind;
    ObjectKind objectKind;
    double shift;  // of the first stitch's x for a move by 10
    bool selected;
    bool regenerated;
  };
  const Case cases[] = {
      {kInsertKeepStitches, ObjectKind::Adjust, 20, true, false},  // its own move and the stitch list's
      {kInsertKeepStitches, ObjectKind::RawStitch, 10, true, false},
      {kInsertWithOffset, ObjectKind::Adjust, 10, true, false},    // only its own move
      {kInsertGraphicFile, ObjectKind::Adjust, 20, false, true},
      {kInsertForeignDesign, ObjectKind::Adjust, 20, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    PasteDesign d(1);
    auto* object = static_cast<UndoObject*>(d.Clip(5)->pObject);
    object->Kind = INT(c.objectKind);
    ASSERT_EQ(InsertPendingObjects(d.canvas, d.state, 0, c.kind, nullptr, 10, 0), 1);
    EXPECT_DOUBLE_EQ(object->stitches.GetHead().x, 500 + c.shift);
    EXPECT_EQ(object->IsSelected(), c.selected);
    EXPECT_EQ(object->generated > 0, c.regenerated);
    EXPECT_EQ(object->storedFlag, c.regenerated ? 0 : 1);
  }
}

TEST(InsertPendingObjects, NothingWaitingGivesZeroAndNoStep) {
  PasteDesign d;
  EXPECT_EQ(InsertPendingObjects(d.canvas, d.state, 1, kInsertKeepStitches, nullptr, 0, 0), 0);
  EXPECT_EQ(d.Steps(), 0);
  EXPECT_EQ(d.state.m_nNextNumber, 4);
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3}));
}

TEST(InsertPendingObjects, AfterANodeTheCurrentStitchStaysOnItsStitchFurtherOn) {
  PasteDesign d;
  ASSERT_TRUE(d.canvas.LocateStitchIndex(6));  // the second object's stitch 1
  d.state.m_nCurStitch = d.canvas.GetGlobalIndexOf();
  const INT before = d.state.m_nCurStitch;
  CDrawObject* current = d.canvas.m_pCurStitchObj;
  const INT index = d.canvas.m_nCurStitch;
  d.Clip(5);
  d.Clip(6);

  ASSERT_EQ(InsertPendingObjects(d.canvas, d.state, 0, kInsertKeepStitches, d.Node(1), 0, 0), 1);
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 4, 5, 2, 3}));
  EXPECT_EQ(d.canvas.m_pCurStitchObj, current);
  EXPECT_EQ(d.canvas.m_nCurStitch, index);
  // Stitch 201 is the second object's stitch 1; the inserted stitches and their links come before it.
  const std::vector<double> sewn = d.SewnX();
  const auto at = std::find(sewn.begin(), sewn.end(), 201.0);
  ASSERT_NE(at, sewn.end());
  EXPECT_EQ(d.state.m_nCurStitch, INT(at - sewn.begin()) + 1);
  EXPECT_GE(d.state.m_nCurStitch, before + 6);  // at least the three stitches of each inserted object
  EXPECT_EQ(d.Steps(), 1);
}

TEST(DuplicatePendingObjects, ARunOfCopiesIsOneStepAndEveryCopyKeepsTheBranches) {
  PasteDesign d(2);
  d.Clip(1, -1, 0, 2, {2});
  d.Clip(2, 1, 1, 0);
  tagUNREDO_ATOM* atom = nullptr;
  constexpr int kPositions = 3;
  for (int k = 1; k <= kPositions; ++k) {
    DuplicatePendingObjects(d.canvas, d.state, &atom, 2, k == kPositions, 1, kInsertKeepStitches, 10.0 * k, 0);
  }
  EXPECT_EQ(d.Steps(), 1);
  EXPECT_EQ(atom, nullptr);
  EXPECT_TRUE(d.canvas.m_ClipRecords.IsEmpty());
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3, 4, 5, 6, 7, 8}));
  for (INT parent : {3, 5, 7}) {
    CDrawObjectNew* node = d.Node(parent);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(test::Chain::BranchNumbers(node), (std::vector<INT>{parent + 1})) << parent;
    EXPECT_EQ(d.Node(parent + 1)->nParentNo, parent);
    EXPECT_TRUE(node->pObject->IsSelected());
  }

  ASSERT_TRUE(d.store.Undo(d.state, false));  // the whole run goes at once
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2}));
}

TEST(AppendTransformedCopies, ASinglePositionEndsTheChainAndIsOneStep) {
  PasteDesign d(2);
  d.Clip(1);
  tagUNREDO_ATOM* atom = nullptr;
  const tagsu_dPOINT a{0, 0};
  const tagsu_dPOINT b{0, 10};
  AppendTransformedCopies(d.canvas, d.state, &atom, 1, 1, &a, &b, &a, &b, 1, 5, 0);
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2, 3}));
  EXPECT_EQ(d.canvas.m_pTail, d.Node(3));
  EXPECT_FALSE(d.Node(3)->pObject->IsSelected());
  EXPECT_EQ(d.Steps(), 1);
  ASSERT_TRUE(d.store.Undo(d.state, false));
  EXPECT_EQ(ChainOrder(d.canvas), (std::vector<INT>{1, 2}));
  EXPECT_EQ(d.canvas.m_pTail, d.Node(2));
}

}  // namespace
}  // namespace kuv
