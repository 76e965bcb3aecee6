#include "kuv/model/lines/line_stitch_deletion.h"

#include <gtest/gtest.h>

#include "kuv/model/lines/line_stitch_navigation.h"
#include "kuv/model/lines/tests/stitch_edit_design.h"

namespace kuv::test {
namespace {

TEST(LineStitchDeletion, DeletingTheOnlyCursorStitchLeavesNoStitchesAndTheCursorAtTheTotal) {
  EditDesign design(2);
  SetStitches(design[0].data, {Stitch(0, 0)});
  SetStitches(design[1].data, {Stitch(100, 0), Stitch(110, 0), Stitch(120, 0), Stitch(130, 0)});
  design.SetCursor(0, 0, 1, 5);
  EXPECT_EQ(DeleteMarkedStitches(design[0].data, design.ctx), 0);
  EXPECT_TRUE(design[0].data.m_StitchList.IsEmpty());
  EXPECT_FALSE(design[0].HasStitchData);
  EXPECT_EQ(design.ctx.m_nCurStitch, 5);
}

TEST(LineStitchDeletion, DeletingAMiddleCursorStitchBridgesItsNeighboursAndMovesTheCursorOn) {
  EditDesign design(1);
  EditedLine& line = design[0];
  SetJumpRecord(line.data, 2);  // 20 units
  SetStitches(line.data, {Stitch(0, 0), Stitch(10, 30), Stitch(100, 0)});
  design.SetCursor(0, 1, 2, 100);
  DeleteMarkedStitches(line.data, design.ctx);

  const StitchPointList& list = line.data.m_StitchList;
  const INT inserted = INT(list.GetCount()) - 2;
  ASSERT_GT(inserted, 0);
  EXPECT_EQ(list.GetHead().x, 0);
  EXPECT_EQ(list.GetTail().x, 100);
  double x = 0;
  INT i = 0;
  for (const tagSTITCH_PT& s : list) {
    EXPECT_GE(s.x, x);  // in run order from the stitch before to the one after
    EXPECT_EQ(s.y, 0);  // the deleted stitch is gone
    if (i > 0 && i <= inserted) {
      EXPECT_EQ(s.subCode, 1);
    }
    x = s.x;
    ++i;
  }
  EXPECT_EQ(design.ctx.m_nCurStitch, 2 + inserted);
  EXPECT_EQ(line.entryMarks + line.exitMarks, 0);
}

TEST(LineStitchDeletion, DeletingAnEndCursorStitchMarksItsLinkOutdated) {
  EditDesign design(1);
  EditedLine& line = design[0];
  SetStitches(line.data, {Stitch(0, 0), Stitch(10, 0), Stitch(20, 0)});
  design.SetCursor(0, 0, 1, 3);
  DeleteMarkedStitches(line.data, design.ctx);
  EXPECT_EQ(Xs(line.data.m_StitchList), (std::vector<double>{10, 20}));
  EXPECT_EQ(line.entryMarks, 1);
  design.SetCursor(0, 1, 2, 2);
  DeleteMarkedStitches(line.data, design.ctx);
  EXPECT_EQ(Xs(line.data.m_StitchList), (std::vector<double>{10}));
  EXPECT_EQ(line.exitMarks, 1);
}

TEST(LineStitchDeletion, MarkedFirstAndLastStitchesMarkBothLinksAndLeaveTheRestBridged) {
  EditDesign design(1);
  EditedLine& line = design[0];
  SetJumpRecord(line.data, 2);
  SetStitches(line.data, {Marked(0, 0), Stitch(10, 0), Marked(50, 0), Stitch(110, 0), Marked(120, 0)});
  line.data.m_bStitchEditActive = 1;
  DeleteMarkedStitches(line.data, design.ctx);
  EXPECT_EQ(line.entryMarks, 1);
  EXPECT_EQ(line.exitMarks, 1);
  const StitchPointList& list = line.data.m_StitchList;
  EXPECT_EQ(list.GetHead().x, 10);
  EXPECT_EQ(list.GetTail().x, 110);
  EXPECT_GT(list.GetCount(), 2);  // the gap from 10 to 110 is bridged by jumps
  for (const tagSTITCH_PT& s : list) EXPECT_NE(s.mark, 1);
  EXPECT_EQ(line.data.m_bHasStoredStitches, 1);
  ASSERT_NE(line.data.m_pSavedStitches, nullptr);  // the copy taken before the change
  EXPECT_EQ(line.data.m_pSavedStitches->GetCount(), 5);
}

TEST(LineStitchDeletion, ALinkLineOnlyGivesUpItsMarks) {
  EditDesign design(1);
  EditedLine& link = design[0];
  link.ObjType = 0;
  SetStitches(link.data, {Marked(0, 0), Marked(10, 0)});
  link.data.m_bStitchEditActive = 1;
  DeleteMarkedStitches(link.data, design.ctx);
  EXPECT_EQ(link.data.m_StitchList.GetCount(), 2);
  for (const tagSTITCH_PT& s : link.data.m_StitchList) EXPECT_EQ(s.mark, 0);
}

TEST(LineStitchDeletion, RemovingAMarkedFirstStitchMarksTheNewFirstOne) {
  tagDocEditState ctx;
  LineObject line;
  SetStitches(line.data, {Marked(0, 0), Stitch(10, 0), Stitch(20, 0)});
  EXPECT_EQ(RemoveMarkedLineStitch(line.data, ctx), 1);
  ASSERT_EQ(Xs(line.data.m_StitchList), (std::vector<double>{10, 20}));
  EXPECT_EQ(line.data.m_StitchList.GetHead().mark, 1);
  EXPECT_EQ(line.data.m_StitchList.GetHead().kind, 1);
  EXPECT_EQ(line.data.m_bDisplayDirty, 1);
}

TEST(LineStitchDeletion, RemovingAMarkedMiddleStitchMovesTheMarkOn) {
  EditDesign design(1);
  EditedLine& line = design[0];
  SetStitches(line.data, {Stitch(0, 0), Marked(10, 0), Stitch(20, 0)});
  EXPECT_EQ(RemoveMarkedLineStitch(line.data, design.ctx), 1);
  EXPECT_EQ(Xs(line.data.m_StitchList), (std::vector<double>{0, 20}));
  EXPECT_EQ(line.data.m_StitchList.GetTail().mark, 1);
  EXPECT_EQ(line.data.m_StitchList.GetHead().mark, 0);
  EXPECT_EQ(RemoveMarkedLineStitch(line.data, design.ctx), 1);
  EXPECT_EQ(RemoveMarkedLineStitch(line.data, design.ctx), 0);  // nothing marked any more
}

TEST(LineStitchDeletion, AJumpRunNeedsTheAutomaticJumpRecord) {
  LineObject line;
  SetStitches(line.data, {Stitch(0, 0), Stitch(100, 0)});
  const POSITION tail = line.data.m_StitchList.GetTailPosition();
  EXPECT_EQ(InsertJumpRun(line.data, Stitch(0, 0), Stitch(100, 0), tail, 1), 0);
  SetJumpRecord(line.data, 2);
  const INT before = InsertJumpRun(line.data, Stitch(0, 0), Stitch(100, 0), tail, 1);
  ASSERT_GT(before, 0);
  const INT after = InsertJumpRun(line.data, Stitch(100, 0), Stitch(200, 0), tail, 0);
  EXPECT_EQ(after, before);
  double x = -1;
  for (const tagSTITCH_PT& s : line.data.m_StitchList) {
    EXPECT_GT(s.x, x);  // both runs in run order
    x = s.x;
  }
  EXPECT_EQ(line.data.m_StitchList.GetCount(), 2 + before + after);
  EXPECT_LT(line.data.m_StitchList.GetTail().x, 200);
  EXPECT_EQ(InsertJumpRun(line.data, Stitch(0, 0), Stitch(5, 0), tail, 1), 0);  // nothing to divide
}

TEST(LineStitchNavigation, FindStitchNodeSkipsAJumpOfKindZeroButStopsAtKindOne) {
  LineObject line;
  tagSTITCH_PT jump0 = Stitch(1, 0), jump1 = Stitch(2, 0), plain = Stitch(3, 0);
  jump0.subCode = 1;
  jump1.subCode = 1;
  jump1.kind = 1;
  SetStitches(line.data, {jump0, jump1, plain});
  POSITION node = nullptr;
  tagSTITCH_PT found;
  ASSERT_EQ(FindStitchNodeFrom(nullptr, line.data, node, found, 1), 0);
  EXPECT_EQ(found.x, 2);
  ASSERT_EQ(FindStitchNodeFrom(node, line.data, node, found, 1), 0);
  EXPECT_EQ(found.x, 3);
  EXPECT_EQ(FindStitchNodeFrom(node, line.data, node, found, 1), -1);
  ASSERT_EQ(FindStitchNodeFrom(nullptr, line.data, node, found, 0), 0);
  EXPECT_EQ(found.x, 3);
}

TEST(LineStitchNavigation, BackwardFromTheExitLinkSearchesExitLinkObjectThenEntryLink) {
  EditedLine line;
  line.withLinks = true;
  auto fill = [](CDrawObject& part, std::initializer_list<tagSTITCH_PT> stitches) {
    part.SetHasStitchData(true);
    for (const tagSTITCH_PT& s : stitches) part.GetStitchList()->AddTail(s);
  };
  tagSTITCH_PT jump = Stitch(0, 0);
  jump.subCode = 1;
  fill(line.entryLink, {Stitch(1, 0), jump});
  SetStitches(line.data, {jump, jump});
  fill(line.exitLink, {jump, jump, Stitch(9, 0)});

  INT counter = 0;
  POSITION node = line.exitLink.GetStitchList()->FindIndex(1);  // start at the second exit stitch
  CDrawObject* found = nullptr;
  ASSERT_TRUE(FindPlainNeedlePoint(line.data, 1, counter, node, found));
  EXPECT_EQ(found, &line.entryLink);
  EXPECT_EQ(node, line.entryLink.GetStitchList()->GetHeadPosition());
  EXPECT_EQ(counter, 2 + 2 + 1);  // the rest of the exit link, the object, the entry link's jump

  counter = 0;
  node = nullptr;
  ASSERT_TRUE(FindPlainNeedlePoint(line.data, 0, counter, node, found));  // forward from the entry link
  EXPECT_EQ(found, &line.entryLink);
  EXPECT_EQ(counter, 0);
}

TEST(LineStitchNavigation, MarkingAtTheCursorWithABoxIncludesItsEdges) {
  tagDocEditState ctx;
  ctx.m_nSelectSubMode = 10;
  LineObject line;
  SetStitches(line.data, {Stitch(0, 0), Stitch(10, 10), Stitch(11, 0)});
  tagsu_dPOINT lo, hi;
  hi.x = hi.y = 10;
  EXPECT_EQ(MarkLineStitchesAtCursor(line.data, ctx, &lo, &hi, nullptr, 0, 0), 1);
  std::vector<int> marks;
  for (const tagSTITCH_PT& s : line.data.m_StitchList) marks.push_back(s.mark);
  EXPECT_EQ(marks, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(line.data.m_bStitchEditActive, 1);
  ASSERT_NE(line.data.m_pSavedStitches, nullptr);
}

TEST(LineStitchNavigation, MarkingTheCursorStitchSetsTheLastByteOfTheStitchBeforeIt) {
  tagDocEditState ctx;
  LineObject line;
  SetStitches(line.data, {Stitch(0, 0), Stitch(10, 0), Stitch(20, 0)});
  line.data.m_nFirstStitchNo = 5;
  ctx.m_nCurStitch = 7;
  EXPECT_TRUE(MarkCursorStitch(line.data, ctx));
  const StitchPointList& list = line.data.m_StitchList;
  EXPECT_EQ(list.GetAt(list.FindIndex(1)).tailValue, 1);
  EXPECT_EQ(list.GetAt(list.FindIndex(2)).tailValue, 0);
  ctx.m_nCurStitch = 5;  // the first stitch has none before it
  EXPECT_FALSE(MarkCursorStitch(line.data, ctx));
  EXPECT_EQ(line.data.m_bStitchEditActive, 0);
}

TEST(LineStitchNavigation, StatusOfTheWantedStitch) {
  tagDocEditState ctx;
  LineObject line;
  tagSTITCH_PT change = Stitch(0, 0), sequin = Stitch(10, 0);
  change.funcCode = 1;  // colour change
  change.color = 4;
  change.subCode = 2;
  sequin.kind = 3;
  sequin.formMask = 0xFFFF;
  SetStitches(line.data, {change, sequin});
  tagSTITCH_PT current, next;
  BYTE wantCurrent = 1, wantNext = 1;
  line.data.m_nStitchNoOffset = 0;
  ReadLineStitchStatus(line.data, current, next, ctx, wantCurrent, wantNext);
  EXPECT_EQ(ctx.StatusFuncCode, 3);
  EXPECT_EQ(ctx.StatusSubCode, 6);
  EXPECT_EQ(ctx.StatusValue, 3);
  EXPECT_EQ(next.x, 10);
  EXPECT_EQ(wantCurrent, 0);
  EXPECT_EQ(wantNext, 0);
  EXPECT_EQ(line.data.m_nStitchNoOffset, 2);

  wantCurrent = 1;
  line.data.m_nStitchNoOffset = -1;
  ReadLineStitchStatus(line.data, current, next, ctx, wantCurrent, wantNext);
  EXPECT_EQ(ctx.StatusKindCode, 11);
  EXPECT_EQ(ctx.StatusValue, -1);  // the form mask read signed
}

TEST(LineStitchNavigation, SettingEveryJumpByte) {
  LineObject line;
  SetStitches(line.data, {Stitch(0, 0), Stitch(10, 0)});
  SetAllStitchJumpBytes(line.data, 1);
  EXPECT_EQ(SubCodes(line.data.m_StitchList), (std::vector<int>{1, 1}));
  SetAllStitchJumpBytes(line.data, 0);
  EXPECT_EQ(SubCodes(line.data.m_StitchList), (std::vector<int>{0, 0}));
  EXPECT_EQ(line.data.m_bHasStoredStitches, 1);
}

}  // namespace
}  // namespace kuv::test

namespace kuv::test {
namespace {

TEST(LineStitchNavigation, TheNextStitchedObjectsFirstStitchEndsTheRun) {
  EditDesign design(3);
  SetStitches(design[0].data, {Stitch(0, 0)});
  design[1].HasStitchData = false;  // no stitches: passed over
  SetStitches(design[2].data, {Stitch(70, 5), Stitch(80, 5)});
  ASSERT_TRUE(FetchSuccessorFirstStitch(design[0].data, design.ctx));
  EXPECT_EQ(design[0].data.m_RunEndStitch.x, 70);
  EXPECT_FALSE(FetchSuccessorFirstStitch(design[2].data, design.ctx));
}

}  // namespace
}  // namespace kuv::test
