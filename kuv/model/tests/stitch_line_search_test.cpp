#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/parm/effect_records.h"
#include "kuv/model/stitch_line.h"
#include "kuv/model/tests/stitch_line_test_util.h"
#include "kuv/objects/adjust/link_line.h"
#include "platform/gfx/region.h"

namespace kuv {
namespace {

using test::Fill;
using test::Points;
using test::PointsOf;

tagsu_dPOINT Pt(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

// A link line that answers searches and status reads with fixed results and logs that it was asked.
class ScriptedLink : public CLinkLine {
 public:
  ScriptedLink(std::vector<std::string>& log, std::string name, INT found) : log_(log), name_(std::move(name)),
                                                                             found_(found) {}
  INT FindStitchNodeFrom(POSITION, POSITION&, tagSTITCH_PT& stitch, BYTE) override {
    log_.push_back(name_);
    if (found_ >= 0) stitch.x = 999;
    return found_;
  }
  void ReadStitchStatus(tagDocEditState&, tagSTITCH_PT&, tagSTITCH_PT&, BYTE& wantCurrent, BYTE&) override {
    log_.push_back(name_);
    if (name_ == "in" && found_ >= 0) wantCurrent = 0;
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  INT found_;
};

class StitchLineSearch : public ::testing::Test {
 protected:
  StitchLineSearch() : line(&state) { Fill(line, {{0, 0}, {100, 0}, {100, 50}}); }

  void ScriptLinks(INT inFound, INT outFound) {
    delete line.m_pLinkIn;
    delete line.m_pLinkOut;
    line.m_pLinkIn = new ScriptedLink(log, "in", inFound);
    line.m_pLinkOut = new ScriptedLink(log, "out", outFound);
  }

  tagDocEditState state;
  CStitchLine line;
  std::vector<std::string> log;
};

TEST_F(StitchLineSearch, OwnStitchesAnswerFirstThenTheLinkInTheSearchDirection) {
  ScriptLinks(0, 0);
  POSITION node = nullptr;
  tagSTITCH_PT found;
  StitchPointList& live = line.m_LineData.m_StitchList;

  EXPECT_EQ(line.FindStitchNodeFrom(live.GetHeadPosition(), node, found, 1), 0);
  EXPECT_EQ(found.x, 100);
  EXPECT_TRUE(log.empty());

  // Past the last stitch forwards the exit link answers; its 0 becomes 1.
  EXPECT_EQ(line.FindStitchNodeFrom(live.GetTailPosition(), node, found, 1), 1);
  EXPECT_EQ(found.x, 999);
  // Before the first stitch backwards the entry link answers.
  EXPECT_EQ(line.FindStitchNodeFrom(live.GetHeadPosition(), node, found, 0), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"out", "in"}));
}

TEST_F(StitchLineSearch, ALinkThatFindsNothingAnswersMinusOne) {
  ScriptLinks(-1, -1);
  POSITION node = nullptr;
  tagSTITCH_PT found;
  EXPECT_EQ(line.FindStitchNodeFrom(line.m_LineData.m_StitchList.GetTailPosition(), node, found, 1), -1);
  delete line.m_pLinkOut;
  line.m_pLinkOut = nullptr;
  EXPECT_EQ(line.FindStitchNodeFrom(line.m_LineData.m_StitchList.GetTailPosition(), node, found, 1), -1);
}

TEST_F(StitchLineSearch, StatusWalkAsksEntryLinkObjectAndExitLinkWhileAFlagIsSet) {
  ScriptLinks(-1, -1);
  line.m_LineData.m_nStitchNoOffset = -1;  // the wanted stitch is the object's second one
  tagSTITCH_PT current, next;
  BYTE wantCurrent = 1, wantNext = 1;
  line.ReadStitchStatus(state, current, next, wantCurrent, wantNext);
  EXPECT_EQ(current.x, 100);
  EXPECT_EQ(current.y, 0);
  EXPECT_EQ(next.y, 50);
  EXPECT_EQ(wantCurrent, 0);
  EXPECT_EQ(wantNext, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"in"}));  // nothing left for the exit link

  // The entry link took the current stitch: the object still gives the next one.
  log.clear();
  ScriptLinks(0, -1);
  line.m_LineData.m_nStitchNoOffset = 5;  // the object holds no stitch of the walk
  wantCurrent = 1;
  wantNext = 1;
  line.ReadStitchStatus(state, current, next, wantCurrent, wantNext);
  EXPECT_EQ(wantCurrent, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"in", "out"}));
}

TEST_F(StitchLineSearch, SnapAndCrossingTestsUseTheObjectBox) {
  state.m_dZoom = 2.0;  // a margin of 2 design units
  tagsu_dPOINT p = Pt(-1.9, 51.9);
  EXPECT_EQ(line.SnapPointToCentre(state, p), 1);
  EXPECT_EQ(p.x, 50);
  EXPECT_EQ(p.y, 25);
  p = Pt(-2, 10);  // on the widened edge: outside
  EXPECT_EQ(line.SnapPointToCentre(state, p), 0);
  EXPECT_EQ(p.x, -2);

  tagsu_dPOINT centre = Pt(-7, -7);
  EXPECT_EQ(line.SegmentCrossesBox(Pt(-10, 10), Pt(10, 10), centre), 1);
  EXPECT_EQ(centre.x, 50);
  EXPECT_EQ(centre.y, 25);
  centre = Pt(-7, -7);
  EXPECT_EQ(line.SegmentCrossesBox(Pt(10, 10), Pt(20, 20), centre), 0);  // inside, crossing nothing
  EXPECT_EQ(line.SegmentCrossesBox(Pt(-10, -10), Pt(-20, 60), centre), 0);
  EXPECT_EQ(centre.x, -7);
}

TEST_F(StitchLineSearch, BoxInRegionRoundsBothCornersUpOnlyAboveOneHalf) {
  CRgn region;
  ASSERT_TRUE(region.CreateRectRgn(0, 0, 101, 51));  // pixels 0..100 and 0..50
  EXPECT_TRUE(line.IsBoxInRegion(region));

  line.m_ObjectBox.max.x = 100.5;  // stays 100
  EXPECT_TRUE(line.IsBoxInRegion(region));
  line.m_ObjectBox.max.x = 100.6;  // becomes 101
  EXPECT_FALSE(line.IsBoxInRegion(region));
  line.m_ObjectBox.max.x = 100;
  line.m_ObjectBox.min.y = -0.6;  // truncates to 0
  EXPECT_TRUE(line.IsBoxInRegion(region));
  line.m_ObjectBox.min.y = -1;
  EXPECT_FALSE(line.IsBoxInRegion(region));
}

TEST_F(StitchLineSearch, StitchKeyMarksTheLiveStitchesInsideTheBox) {
  state.m_nSelectSubMode = 10;
  tagsu_dBOX box;
  box.min = Pt(50, -1);
  box.max = Pt(100, 60);
  EXPECT_EQ(line.HandleStitchKey(state, &box, nullptr, 0, 0), 1);
  std::vector<int> marks;
  for (const tagSTITCH_PT& s : line.m_LineData.m_StitchList) marks.push_back(s.mark);
  EXPECT_EQ(marks, (std::vector<int>{0, 1, 1}));
}

TEST_F(StitchLineSearch, InsideRectIncludesTheBoundary) {
  EXPECT_TRUE(line.IsInsideRect(0, 0, 100, 50));
  EXPECT_FALSE(line.IsInsideRect(0, 0, 99.9, 50));
  EXPECT_FALSE(line.IsInsideRect(0.1, 0, 100, 50));
}

// Short segments, so that no long-stitch split joins in.
TEST_F(StitchLineSearch, ResizeScalesToTheTargetSize) {
  CStitchLine small(&state);
  Fill(small, {{0, 0}, {10, 0}, {10, 5}});
  tagsu_dBOX box = small.m_ObjectBox;
  EXPECT_EQ(small.ResizeTo(state, &box, 10.5, 4.2), 0);  // both within 1: nothing
  EXPECT_EQ(PointsOf(small.m_RefStitches), (Points{{0, 0}, {10, 0}, {10, 5}}));

  EXPECT_NE(small.ResizeTo(state, &box, 20, 5), 0);
  EXPECT_EQ(PointsOf(small.m_RefStitches), (Points{{-5, 0}, {15, 0}, {15, 5}}));
  EXPECT_EQ(PointsOf(small.m_LineData.m_StitchList), PointsOf(small.m_RefStitches));
}

TEST_F(StitchLineSearch, ResizeTakesTheGatheredExtentsWhenAsked) {
  CStitchLine small(&state);
  Fill(small, {{0, 0}, {10, 0}, {10, 5}});
  state.m_byExtentGather = 2;
  state.m_dExtentMinX = 0;
  state.m_dExtentMaxX = 20;
  state.m_dExtentMinY = 0;
  state.m_dExtentMaxY = 5;
  tagsu_dBOX box = small.m_ObjectBox;
  EXPECT_NE(small.ResizeTo(state, &box, 10, 5), 0);  // half of the gathered width, about x = 10
  EXPECT_EQ(PointsOf(small.m_RefStitches), (Points{{5, 0}, {10, 0}, {10, 5}}));

  state.m_bExtentFirstPoint = 1;  // nothing gathered yet: the given box counts
  box = small.m_ObjectBox;
  EXPECT_NE(small.ResizeTo(state, &box, 10, 5), 0);  // twice its own width of 5, about x = 7.5
  EXPECT_EQ(PointsOf(small.m_RefStitches), (Points{{2.5, 0}, {12.5, 0}, {12.5, 5}}));
}

TEST_F(StitchLineSearch, ResizeOfAFlatObjectCountsItsHeightAsOne) {
  CStitchLine flat(&state);
  Fill(flat, {{0, 10}, {10, 10}});
  tagsu_dBOX box = flat.m_ObjectBox;
  flat.ResizeTo(state, &box, 10, 20);
  // The factor meets a box of no height, which leaves the line where it is.
  EXPECT_EQ(PointsOf(flat.m_RefStitches), (Points{{0, 10}, {10, 10}}));
}

TEST_F(StitchLineSearch, BoundsWidenByReferenceAndLiveStitches) {
  line.m_RefStitches.GetHead().x = -30;  // a drag moved the reference list
  BYTE first = 1;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  line.GetStitchBoundsChecked(first, minX, minY, maxX, maxY);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(minX, -30);
  EXPECT_EQ(maxX, 100);
  EXPECT_EQ(maxY, 50);

  first = 1;
  line.GetStitchBounds(first, minX, minY, maxX, maxY);
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(line.RefX, 0);
  EXPECT_EQ(line.RefY, 0);
  EXPECT_TRUE(line.GetFirstStitchPosition(state));
  EXPECT_EQ(state.FirstStitchX, 0);
}

TEST_F(StitchLineSearch, RestoreTakesTheSecondListAsReference) {
  StitchPointList restored, reference;
  tagSTITCH_PT s;
  s.x = 5;
  s.y = 6;
  restored.AddTail(s);
  reference.AddTail(s);
  s.x = 7;
  reference.AddTail(s);
  line.RestoreStitchList(1, &restored, &reference);
  EXPECT_EQ(PointsOf(line.m_RefStitches), (Points{{5, 6}, {7, 6}}));
  EXPECT_EQ(line.m_OutlineBox.max.x, 7);

  line.RestoreStitchList(1, nullptr, nullptr);
  EXPECT_TRUE(line.m_RefStitches.IsEmpty());
}

TEST(StitchLineRelease, OnlyAReleaseAfterADragSplitsLongSegments) {
  for (INT dragState : {1, 2}) {
    tagDocEditState state;
    state.m_nDragState = dragState;
    CStitchLine line(&state);
    auto rule = std::make_unique<tagAutoJumpParm>();
    rule->m_byDirection = 1;
    rule->m_dJumpLength = 7.0;
    line.m_LineData.m_Parm.m_pAutoJump = std::move(rule);
    Fill(line, {{0, 0}, {140, 0}});
    line.OnToolLButtonUp(state);
    EXPECT_EQ(line.m_RefStitches.GetCount(), dragState == 2 ? 3 : 2) << dragState;
  }
}

}  // namespace
}  // namespace kuv
