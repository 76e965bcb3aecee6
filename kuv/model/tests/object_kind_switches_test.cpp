// The object kind switches, end-loop trimming and the selection questions of the command states.
#include "kuv/model/object_kind_switches.h"

#include <gtest/gtest.h>

#include "kuv/model/globals.h"
#include "kuv/model/lines/line_function_codes.h"
#include "kuv/model/selection_predicates.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/tests/line_test_util.h"

namespace kuv {
namespace {

using test::LineDesign;
using test::LineObject;

std::vector<double> Xs(const StitchPointList& list) {
  std::vector<double> xs;
  for (const tagSTITCH_PT& s : list) xs.push_back(s.x);
  return xs;
}

TEST(EndLoops, TheRunsReturnToItsEndIsCutOut) {
  LineDesign d;
  LineObject object(1, {});
  StitchPointList list;
  for (double x : {0.0, 1.0, 5.0, 2.0, 5.0}) list.AddTail(StitchAtPoint(x, 0));  // start, x, E1, y, E2
  EXPECT_TRUE(RemoveEndLoops(d.state, object, list));
  EXPECT_EQ(Xs(list), (std::vector<double>{0, 1, 5}));
  EXPECT_EQ(object.backUps, 1);  // the undo copy was kept once, before the cut

  StitchPointList plain;
  for (double x : {0.0, 1.0, 2.0, 3.0}) plain.AddTail(StitchAtPoint(x, 0));
  LineObject untouched(2, {});
  EXPECT_FALSE(RemoveEndLoops(d.state, untouched, plain));
  EXPECT_EQ(Xs(plain), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(untouched.backUps, 0);
}

TEST(EndLoops, TheRunsReturnToItsStartIsCutOutPastALeadingCode) {
  LineDesign d;
  LineObject object(1, {});
  StitchPointList list;
  for (double x : {9.0, 0.0, 1.0, 0.0, 3.0}) list.AddTail(StitchAtPoint(x, 0));
  list.GetHead().funcCode = 7;  // the run opens at the second stitch
  EXPECT_TRUE(RemoveEndLoops(d.state, object, list));
  EXPECT_EQ(Xs(list), (std::vector<double>{9, 0, 3}));
}

class KindSwitches : public ::testing::Test {
 protected:
  void TearDown() override { g_bObjectKindSwitch = g_bStitchMarkSwitch = 1; }
};

TEST_F(KindSwitches, TypesFollowTheirSwitch) {
  g_bObjectKindSwitch = 0;
  g_bStitchMarkSwitch = 0;
  const struct {
    INT type;
    BYTE enabled;
    BYTE visible;
  } cases[] = {{6, 0, 0}, {17, 1, 0}, {1, 0, 1}, {10, 0, 0}, {13, 1, 1}, {4, 1, 0}};
  for (const auto& c : cases) {
    CDrawObject object;
    object.SetObjType(c.type);
    BYTE enabled = 9;
    BYTE visible = 9;
    IsKindEnabledBySwitch(object, enabled);
    IsObjectKindVisibleInMode(&object, visible);
    EXPECT_EQ(enabled, c.enabled) << c.type;
    EXPECT_EQ(visible, c.visible) << c.type;
  }
  BYTE visible = 9;
  IsObjectKindVisibleInMode(nullptr, visible);
  EXPECT_EQ(visible, 0);
}

TEST(HoverPick, TheFirstShownObjectWhoseWidenedBoxHoldsTheCursor) {
  LineDesign d;
  d.Add(1, {{0, 0}, {10, 10}})->SetObjHidden(true);
  LineObject* shown = d.Add(2, {{0, 0}, {10, 10}});
  d.state.m_dZoom = 2;
  d.state.m_nPickTolerance = 8;  // 4 design units
  d.state.m_ptCursor.x = 13.5;
  d.state.m_ptCursor.y = 5;
  FindObjectNodeUnderCursor(d.canvas, d.state);
  EXPECT_EQ(d.state.m_pHoverNode, shown->ChainEntry);
  d.state.m_pHoverNode = nullptr;
  d.state.m_ptCursor.x = 14;  // on the widened edge: outside
  FindObjectNodeUnderCursor(d.canvas, d.state);
  EXPECT_EQ(d.state.m_pHoverNode, nullptr);
}

// --- selection questions ---

LineObject* WithKind(LineDesign& d, INT number, INT kind, bool selected) {
  LineObject* object = d.Add(number, test::Numbered(number, 2));
  object->Kind = kind;
  object->SetSelected(selected);
  return object;
}

TEST(SelectionQuestions, AnAdjustAndAManualLineAreTwoLinesButNotOfOneClass) {
  LineDesign d;
  WithKind(d, 1, 8, true);
  WithKind(d, 2, 11, true);
  BYTE counter = 0;
  EXPECT_TRUE(TwoSelectedAdjustOrManual(d.canvas.m_pHead, counter));
  BYTE polylines = 0, adjusts = 0, manuals = 0;
  WORD columns = 0;
  EXPECT_FALSE(TwoSelectedOfSameClass(d.canvas.m_pHead, polylines, adjusts, manuals, columns));
  WithKind(d, 3, 8, true);
  EXPECT_TRUE(TwoSelectedOfSameClass(d.canvas.m_pHead, polylines, adjusts, manuals, columns));
}

TEST(SelectionQuestions, ColumnObjectsCountInTheTwoBytesOfOneWord) {
  LineDesign d;
  WithKind(d, 1, 7, true);
  WithKind(d, 2, 16, true);
  BYTE polylines = 0, adjusts = 0, manuals = 0;
  WORD columns = 0;
  EXPECT_FALSE(TwoSelectedOfSameClass(d.canvas.m_pHead, polylines, adjusts, manuals, columns));
  EXPECT_EQ(columns, 0x0101);
}

TEST(SelectionQuestions, MoreThanThreeInputObjectsCountsUnselectedObjects) {
  LineDesign d;
  for (INT n = 1; n <= 3; ++n) WithKind(d, n, n == 2 ? 5 : 12, false);
  WithKind(d, 4, 1, true);  // a shape does not count
  BYTE counter = 0;
  EXPECT_FALSE(MoreThanThreeInputObjects(d.canvas.m_pHead, counter));
  WithKind(d, 5, 16, false);
  counter = 0;
  EXPECT_TRUE(MoreThanThreeInputObjects(d.canvas.m_pHead, counter));
}

TEST(SelectionQuestions, HiddenObjectsAreNoTwoPointLines) {
  LineDesign d;
  LineObject* line = WithKind(d, 1, 8, true);
  line->outline.AddTail(tagsu_dPOINT{});
  line->outline.AddTail(tagsu_dPOINT{});
  EXPECT_TRUE(AnySelectedTwoPointLine(d.canvas.m_pHead));
  line->SetObjHidden(true);
  EXPECT_FALSE(AnySelectedTwoPointLine(d.canvas.m_pHead));
  EXPECT_TRUE(AnySelected(d.canvas.m_pHead));
  EXPECT_TRUE(IsSingleAdjustSelected(d.canvas.m_pHead));
}

// A compound fill whose groups the test sets.
class FillObject : public LineObject {
 public:
  explicit FillObject(INT number) : LineObject(number, test::Numbered(number, 2)) {
    Kind = 5;
    ObjType = 13;
  }
  GroupIndexList* GetSecondList() override { return &groups; }
  void AddGroup(BYTE kind) {
    tagGROUP_INDEX group;
    group.flags = WORD(kind << 8);
    groups.AddTail(group);
  }
  GroupIndexList groups;
};

FillObject* WithFill(LineDesign& d, INT number, bool selected) {
  FillObject* fill = d.Adopt(new FillObject(number));
  fill->SetSelected(selected);
  return fill;
}

TEST(SelectionQuestions, OnlyASelectedFillWithAHoleHasAHoleGroup) {
  LineDesign d;
  FillObject* fill = WithFill(d, 1, true);
  fill->AddGroup(0);
  EXPECT_FALSE(AnySelectedFillWithKind1Group(d.canvas.m_pHead));
  fill->AddGroup(1);
  EXPECT_TRUE(AnySelectedFillWithKind1Group(d.canvas.m_pHead));
  fill->SetSelected(false);
  EXPECT_FALSE(AnySelectedFillWithKind1Group(d.canvas.m_pHead));
}

TEST(SelectionQuestions, TheFirstSelectedObjectComesFromTheSelectionArrayBeforeTheChain) {
  LineDesign d;
  EXPECT_FALSE(FindFirstSelectedObjectKind(d.state, d.canvas.m_pHead));
  WithKind(d, 1, 8, true)->StyleCode = 4;
  LineObject* picked = WithKind(d, 2, 11, true);
  picked->StyleCode = 9;
  ASSERT_TRUE(FindFirstSelectedObjectKind(d.state, d.canvas.m_pHead));
  EXPECT_EQ(d.state.m_byCurrentKind, 4);
  d.state.m_aSelectedObjects.Add(nullptr);  // a gap is passed over
  d.state.m_aSelectedObjects.Add(picked);
  ASSERT_TRUE(FindFirstSelectedObjectKind(d.state, d.canvas.m_pHead));
  EXPECT_EQ(d.state.m_byCurrentKind, 9);
}

TEST(SelectionQuestions, AFillSelectedAloneIsTrackedUntilSomethingElseIsSelected) {
  LineDesign d;
  EXPECT_FALSE(TrackSelectedCompoundFill(d.canvas, d.state));
  FillObject* fill = WithFill(d, 1, true);
  LineObject* line = WithKind(d, 2, 8, false);
  EXPECT_TRUE(TrackSelectedCompoundFill(d.canvas, d.state));
  EXPECT_EQ(d.state.m_pTrackedFill, fill);
  EXPECT_EQ(d.state.m_bTrackedFillOn, 1);
  EXPECT_EQ(d.state.m_nTrackedFillPosition, 0);

  line->SetSelected(true);  // a line joins the selection: tracking stays on the fill but is switched off
  EXPECT_TRUE(TrackSelectedCompoundFill(d.canvas, d.state));
  EXPECT_EQ(d.state.m_pTrackedFill, fill);
  EXPECT_EQ(d.state.m_bTrackedFillOn, 0);

  fill->SetSelected(false);  // the fill leaves the selection: the tracking is cleared
  EXPECT_TRUE(TrackSelectedCompoundFill(d.canvas, d.state));
  EXPECT_EQ(d.state.m_pTrackedFill, nullptr);
}

// --- stitch codes of the whole design ---

TEST(StitchWordValue, ValuesOutsideOneTo8191Store1) {
  const struct {
    int value;
    int stored;
  } cases[] = {{8191, 8191}, {8192, 1}, {1, 1}, {0, 1}, {-3, 1}, {500, 500}};
  for (const auto& c : cases) {
    tagSTITCH_PT stitch;
    EXPECT_EQ(SetStitchWordValue(c.value, &stitch), c.stored);
    EXPECT_EQ(stitch.formMask, c.stored);
  }
}

TEST(FirstColour, TheFirstStitchTakesTheFirstObjectsColourUnlessItIsAColourChange) {
  for (const bool colourChange : {false, true}) {
    LineDesign d;
    LineObject* object = d.Add(1, test::Numbered(1, 3));
    object->ColorNumber = 6;
    if (colourChange) {
      object->stitches.GetHead().funcCode = 1;
      object->stitches.GetHead().color = 3;
    }
    ASSERT_TRUE(RecountStitchesAndFixFirstColor(d.canvas, d.state, 0));
    EXPECT_EQ(d.canvas.m_StitchPts.GetCount(), 3);
    EXPECT_EQ(d.canvas.m_StitchPts.GetHead().color, colourChange ? 3 : 7);
  }
  LineDesign empty;
  EXPECT_FALSE(RecountStitchesAndFixFirstColor(empty.canvas, empty.state, 0));
}

TEST(FunctionCodeAtCurrentStitch, ThePartHoldingTheCurrentStitchAppliesItsCodes) {
  LineDesign d;
  LineObject* object = d.Add(1, test::Numbered(1, 4));
  LineObject::FillLink(object->entry, {{1, 1}});
  d.state.m_nStitchCount = 5;
  d.state.m_nCurStitch = 3;
  d.canvas.m_pCurStitchObj = object;
  d.canvas.m_nCurStitchPart = kPartOwn;
  d.canvas.m_nCurStitch = 1;
  ApplyFunctionCodeAtCurrentStitch(d.state, d.canvas, FunctionCodeRecordList{}, nullptr);
  EXPECT_EQ(object->functionCodes, 1);
  EXPECT_GE(d.frame.repaints, 1);
  EXPECT_EQ(d.state.m_nStitchCount, 5);

  d.canvas.m_pCurStitchObj = nullptr;  // no current object: nothing is applied
  ApplyFunctionCodeAtCurrentStitch(d.state, d.canvas, FunctionCodeRecordList{}, nullptr);
  EXPECT_EQ(object->functionCodes, 1);
}

}  // namespace
}  // namespace kuv
