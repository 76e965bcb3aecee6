#include "kuv/model/lines/line_stitch_edit.h"

#include <gtest/gtest.h>

#include "kuv/model/lines/tests/stitch_edit_design.h"

namespace kuv::test {
namespace {

tagSTITCH_PT Sequin(double x, double y) {
  tagSTITCH_PT s = Stitch(x, y);
  s.kind = 3;
  return s;
}

std::vector<int> Marks(const StitchPointList& list) {
  std::vector<int> marks;
  for (const tagSTITCH_PT& s : list) marks.push_back(s.mark);
  return marks;
}

TEST(LineStitchEdit, BoxMarkingBySubMode) {
  tagDocEditState ctx;
  LineObject line;
  StitchPointList base;
  line.base = &base;
  tagsu_dPOINT lo, hi;
  hi.x = hi.y = 10;

  ctx.m_nSelectSubMode = 20;
  SetStitches(line.data, {Stitch(5, 5), Sequin(6, 6), Sequin(20, 0)});
  for (const tagSTITCH_PT& s : line.data.m_StitchList) base.AddTail(s);
  INT counter = 3;
  EXPECT_TRUE(MarkLineStitchesInBox(line.data, ctx, &lo, &hi, counter));
  EXPECT_EQ(Marks(line.data.m_StitchList), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(Marks(base), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(counter, 3);

  ctx.m_nSelectSubMode = 10;
  SetStitches(line.data, {Stitch(10, 10), Stitch(10.5, 0), Sequin(0, 0)});
  EXPECT_TRUE(MarkLineStitchesInBox(line.data, ctx, &lo, &hi, counter));
  EXPECT_EQ(Marks(line.data.m_StitchList), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(counter, 5);
  EXPECT_EQ(line.data.m_bStitchEditActive, 1);

  hi.x = hi.y = -1;  // a box without stitches clears the old marks
  EXPECT_FALSE(MarkLineStitchesInBox(line.data, ctx, &lo, &hi, counter));
  EXPECT_EQ(Marks(line.data.m_StitchList), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(line.data.m_bStitchEditActive, 0);

  ctx.m_nSelectSubMode = 3;
  EXPECT_FALSE(MarkLineStitchesInBox(line.data, ctx, &lo, &hi, counter));
}

TEST(LineStitchEdit, TogglingJumpsTurnsAnyOtherByteIntoAJumpThenAPlainStitch) {
  tagDocEditState ctx;
  EditedLine line;
  line.Kind = INT(ObjectKind::Polyline);
  tagSTITCH_PT empty = Marked(0, 0);
  empty.subCode = 2;
  SetStitches(line.data, {empty, Stitch(10, 0)});
  StitchPointList base;
  for (const tagSTITCH_PT& s : line.data.m_StitchList) base.AddTail(s);
  line.base = &base;
  line.data.m_bStitchEditActive = 1;

  EXPECT_TRUE(ToggleMarkedStitchJumps(line.data, ctx));
  EXPECT_EQ(SubCodes(line.data.m_StitchList), (std::vector<int>{1, 0}));
  EXPECT_EQ(SubCodes(base), (std::vector<int>{1, 0}));
  EXPECT_TRUE(ToggleMarkedStitchJumps(line.data, ctx));
  EXPECT_EQ(SubCodes(line.data.m_StitchList), (std::vector<int>{0, 0}));
  EXPECT_EQ(line.previews.size(), 4u);  // each toggle erases and redraws

  line.base = nullptr;
  EXPECT_FALSE(ToggleMarkedStitchJumps(line.data, ctx));
  line.data.m_bStitchEditActive = 0;
  EXPECT_FALSE(ToggleMarkedStitchJumps(line.data, ctx));
}

TEST(LineStitchEdit, ACodeNeedsAPairedList) {
  EditedLine line;
  line.Kind = INT(ObjectKind::Adjust);  // pairs no base list
  SetStitches(line.data, {Stitch(0, 0), Stitch(10, 0)});
  const POSITION tail = line.data.m_StitchList.GetTailPosition();
  SetLineStitchNodeCode(line.data, tail, 4, 0);
  EXPECT_EQ(line.data.m_StitchList.GetTail().kind, 0);

  SaveStitchListCopy(line.data);  // the saved copy pairs now
  SetLineStitchNodeCode(line.data, tail, 4, 0);
  EXPECT_EQ(line.data.m_StitchList.GetTail().kind, 5);  // trim
  EXPECT_EQ(line.data.m_pSavedStitches->GetTail().kind, 5);
  SetLineStitchNodeCode(line.data, tail, 3, 1);
  EXPECT_EQ(line.data.m_StitchList.GetTail().funcCode, 1);  // colour change
  EXPECT_EQ(line.data.m_StitchList.GetHead().funcCode, 0);
}

TEST(LineStitchEdit, InsertingAtTheLastStitchAppendsAndBecomesCurrent) {
  EditDesign design(1);
  EditedLine& line = design[0];
  SetStitches(line.data, {Stitch(0, 0), Stitch(10, 0), Stitch(20, 0)});
  design.SetCursor(0, 2, 3, 10);
  design.ctx.m_ptCursor.x = 300;
  design.ctx.m_ptCursor.y = 40;
  EXPECT_TRUE(InsertStitchAtCursor(line.data, design.ctx));
  EXPECT_EQ(Xs(line.data.m_StitchList), (std::vector<double>{0, 10, 20, 300}));  // no automatic jump record
  const tagSTITCH_PT& added = line.data.m_StitchList.GetTail();
  EXPECT_EQ(added.y, 40);
  EXPECT_EQ(added.angle, kStitchAngleUnset);
  EXPECT_EQ(design.ctx.m_nCurStitch, 4);
  EXPECT_EQ(design.ctx.m_nSimPos, 4);
  EXPECT_EQ(line.data.m_bHasStoredStitches, 1);

  design.content.m_pCurStitchObj = nullptr;
  EXPECT_FALSE(InsertStitchAtCursor(line.data, design.ctx));
}

TEST(LineStitchEdit, InsertingBetweenStitchesAddsJumpRunsOnBothSides) {
  EditDesign design(1);
  EditedLine& line = design[0];
  SetJumpRecord(line.data, 2);
  SetStitches(line.data, {Stitch(0, 0), Stitch(200, 0)});
  design.SetCursor(0, 0, 1, 100);
  design.ctx.m_ptCursor.x = 100;
  ASSERT_TRUE(InsertStitchAtCursor(line.data, design.ctx));
  INT index = 0, added = -1;
  for (const tagSTITCH_PT& s : line.data.m_StitchList) {
    if (s.x == 100 && s.subCode == 0) added = index;
    ++index;
  }
  ASSERT_GT(added, 1);
  EXPECT_LT(added, index - 2);
  EXPECT_EQ(design.ctx.m_nCurStitch, added + 1);
}

TEST(LineStitchEdit, TheErasingDrawRepeatsTheLastPreview) {
  tagDocEditState ctx;
  EditedLine line;
  line.Kind = INT(ObjectKind::Adjust);
  SetStitches(line.data, {Marked(0, 0), Stitch(10, 0)});
  SaveStitchListCopy(line.data);
  line.data.m_bStitchEditActive = 1;

  line.move.x = 3;
  line.move.y = 4;
  EXPECT_TRUE(DrawLineEditedStitches(line.data, ctx));
  line.move.x = 5;
  line.move.y = 6;
  EXPECT_TRUE(DrawLineEditedStitches(line.data, ctx));
  using P = std::pair<double, double>;
  EXPECT_EQ(line.previews, (std::vector<P>{{0, 0}, {3, 4}, {3, 4}, {5, 6}}));
  EXPECT_EQ(line.data.m_StitchList.GetHead().x, 5);  // the saved stitch moved by the drag
  EXPECT_EQ(line.data.m_StitchList.GetTail().x, 10);
  EXPECT_EQ(ctx.m_dStitchMoveX, 5);

  // The release applies the pending offset to the marked stitches.
  ctx.m_bStitchesMoving = 1;
  EXPECT_TRUE(DrawLineEditedStitches(line.data, ctx));
  EXPECT_EQ(line.data.m_StitchList.GetHead().x, 10);
}

TEST(LineStitchEdit, CommittingBridgesMarkedStitchesOnlyToUnmarkedNeighbours) {
  EditDesign design(1);
  EditedLine& line = design[0];
  SetJumpRecord(line.data, 2);
  SetStitches(line.data, {Stitch(0, 0), Marked(100, 0), Marked(200, 0)});
  line.data.m_bStitchEditActive = 1;
  design.SetCursor(0, 2, 3, 100);
  EditLineStitchRange(line.data, design.ctx);
  const StitchPointList& list = line.data.m_StitchList;
  // A run between the first and the second stitch, none between the two marked ones, none after the last (the
  // design's last stitch is its own neighbour and marked).
  EXPECT_GT(list.GetCount(), 3);
  EXPECT_EQ(list.GetTail().x, 200);
  POSITION p = list.GetTailPosition();
  list.GetPrev(p);
  EXPECT_EQ(list.GetAt(p).x, 100);
  EXPECT_EQ(design.ctx.m_nCurStitch, INT(list.GetCount()));  // the cursor stays on the last stitch
}

TEST(LineStitchEdit, FindingAStitchAtThePoint) {
  tagDocEditState ctx;
  LineObject line;
  SetStitches(line.data, {Stitch(0, 0), Stitch(50, 0)});
  ctx.m_ptCursor.x = 50;
  POSITION node = nullptr;
  INT index = -1;
  EXPECT_EQ(FindLineStitchAtPoint(line.data, ctx, node, index, 1), kNothingHit);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(FindLineStitchAtPoint(line.data, ctx, node, index, 0), kStitchHit);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(node, line.data.m_StitchList.GetTailPosition());
}

TEST(LineStitchEdit, ComparingWithThePairedList) {
  LineObject line;
  line.Kind = INT(ObjectKind::Adjust);
  SetStitches(line.data, {Stitch(0, 0), Stitch(10, 0)});
  EXPECT_FALSE(IsLineStitchListModified(line.data));
  SaveStitchListCopy(line.data);
  EXPECT_FALSE(IsLineStitchListModified(line.data));
  line.data.m_StitchList.GetTail().x = 11;
  EXPECT_TRUE(IsLineStitchListModified(line.data));
  line.data.m_StitchList.GetTail().x = 10;
  line.data.m_StitchList.AddTail(Stitch(1, 1));
  EXPECT_TRUE(IsLineStitchListModified(line.data));
}

}  // namespace
}  // namespace kuv::test
