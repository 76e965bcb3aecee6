#include "kuv/model/tool_dispatch.h"

#include <gtest/gtest.h>

#include "kuv/model/input_routing.h"
#include "kuv/model/store/tests/input_test_design.h"
#include "kuv/model/store/view_notices.h"
#include "kuv/model/tools/direct_line.h"
#include "kuv/model/undo.h"

namespace kuv::test {
namespace {

using ToolDispatch = InputDesign;

TEST_F(ToolDispatch, ToolModesWithoutAClickChangeNothing) {
  std::vector<INT> modes = {0, 5};
  for (INT mode = 15; mode <= 51; ++mode) modes.push_back(mode);
  for (const INT mode : modes) {
    state.m_nInputTool = mode;
    At(12, 34);
    OnToolButtonDown(state);
    OnToolSecondButtonDown(state);
    EXPECT_EQ(state.m_pCurObject, nullptr) << mode;
    EXPECT_EQ(state.m_nInputTool, mode);
    EXPECT_EQ(state.m_nInputCount, 0);
    EXPECT_DOUBLE_EQ(state.m_ptCursor.x, 12);
  }
  EXPECT_EQ(LastMadeObject(), nullptr);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ToolDispatch, AFirstClickMakesTheObjectAndOnlyAFreshStartReplacesIt) {
  state.m_nInputTool = 3;
  At(30, 40);
  OnToolButtonDown(state);
  InputObject* first = LastMadeObject();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(state.m_pCurObject, first);
  EXPECT_EQ(first->rawCursor, 1);
  ASSERT_EQ(first->presses.size(), 1u);
  EXPECT_EQ(sink.Readouts(kReadoutToolState), std::vector<LPARAM>{6});

  At(50, 60);  // input runs: the same rectangle takes the click
  OnToolButtonDown(state);
  EXPECT_EQ(state.m_pCurObject, first);
  EXPECT_EQ(first->presses.size(), 2u);

  state.m_nInputCount = 0;  // back at the start: the unfinished rectangle goes
  OnToolButtonDown(state);
  EXPECT_EQ(MadeObjectCount(), 2);
  EXPECT_EQ(LiveInputObjects().size(), 1u);
  EXPECT_EQ(state.m_pCurObject, LastMadeObject());

  // A rectangle that commits itself on the click clears the read-outs.
  state.m_bCursorShown = state.m_bMeasureShown = 1;
  LastMadeObject()->commitOnPress = true;
  OnToolButtonDown(state);
  EXPECT_EQ(state.m_pCurObject, nullptr);
  EXPECT_EQ(state.m_bCursorShown + state.m_bMeasureShown, 0);
  EXPECT_EQ(sink.Readouts(kReadoutToolState).back(), 0);
  EXPECT_EQ(sink.Readouts(kReadoutPrompt).back(), 0);
}

TEST_F(ToolDispatch, ACompoundFillWhoseInputByteIsSetShowsToolState5) {
  state.m_nInputTool = 13;
  state.m_bySubtype = 4;
  OnToolButtonDown(state);
  InputObject* fill = LastMadeObject();
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->StyleCode, 4);
  EXPECT_EQ(sink.Readouts(kReadoutToolState).back(), 4);
  EXPECT_EQ(sink.Readouts(kReadoutPrompt).back(), 2);
  fill->inputFlag = true;
  OnToolButtonDown(state);
  EXPECT_EQ(sink.Readouts(kReadoutToolState).back(), 5);
}

TEST_F(ToolDispatch, ClicksSnapUnlessTheFirstPointIsTakenAsGiven) {
  state.m_bSnapToGrid = 1;  // steps of 10
  state.m_nInputTool = 3;
  for (const BYTE unsnapped : {0, 1}) {
    state.m_nInputCount = 0;
    state.m_bFirstPointUnsnapped = unsnapped;
    At(13, 17);
    OnToolButtonDown(state);
    ASSERT_NE(LastMadeObject(), nullptr);
    const tagsu_dPOINT press = LastMadeObject()->presses.at(0);
    EXPECT_DOUBLE_EQ(press.x, unsnapped ? 13 : 10);
    EXPECT_DOUBLE_EQ(press.y, unsnapped ? 17 : 20);
    EXPECT_DOUBLE_EQ(state.m_ptRawCursor.x, press.x);  // the raw cursor follows a snap
  }
}

TEST_F(ToolDispatch, AColumnInQuickInputTakesTheClickThroughItsClass) {
  state.m_nInputTool = 10;
  OnToolButtonDown(state);
  InputObject* line = LastMadeObject();
  ASSERT_NE(line, nullptr);
  line->quickInput = 2;
  OnToolButtonDown(state);
  EXPECT_EQ(line->presses.size(), 1u);  // only the first click reached its handler
  EXPECT_EQ(state.m_pCurObject, line);
}

TEST_F(ToolDispatch, TextToolKeepsTheTextBeingEnteredWhenClickedAndFinishesItElsewhere) {
  InputObject& text = Entering(6, INT(ObjectType::Text), 0, 0);
  text.hit = 0;
  At(3, 3);
  OnToolButtonDown(state);
  EXPECT_EQ(state.m_pCurObject, &text);
  EXPECT_TRUE(text.keys.empty());
  EXPECT_EQ(text.presses.size(), 1u);
  EXPECT_EQ(state.m_nInputCount, 3);  // 2 for the kept text, then its press
  EXPECT_EQ(sink.Readouts(kReadoutToolState).back(), 3);
  EXPECT_EQ(sink.Readouts(kReadoutPrompt).back(), 2);

  text.hit = -4;
  At(200, 200);
  OnToolButtonDown(state);
  EXPECT_EQ(text.keys, std::vector<INT>{13});  // finished with Enter
  EXPECT_TRUE(text.IsModified());
  InputObject* next = LastMadeObject();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(state.m_pCurObject, next);
  EXPECT_EQ(state.m_nInputTool, 6);
  EXPECT_EQ(next->presses.size(), 1u);
}

TEST_F(ToolDispatch, TextToolPicksTheTextUnderTheCursor) {
  InputObject& existing = Add(INT(ObjectType::Text));
  existing.hit = 0;
  state.m_nInputTool = 6;
  OnToolButtonDown(state);
  EXPECT_EQ(state.m_pCurObject, &existing);
  EXPECT_EQ(LastMadeObject(), nullptr);
  EXPECT_EQ(existing.presses.size(), 1u);
}

TEST_F(ToolDispatch, ADirectLineClickSelectsOnlyTheObjectUnderIt) {
  InputObject& selected = Add();
  selected.SetSelected(true);
  InputObject& target = Add();
  target.hit = 0;
  state.m_nInputTool = -5;
  At(40, 40);
  OnToolButtonDown(state);
  ASSERT_NE(state.m_pDirectLine, nullptr);
  OnToolButtonUp(state);
  EXPECT_EQ(state.m_pDirectLine, nullptr);
  EXPECT_FALSE(selected.IsSelected());
  EXPECT_TRUE(target.IsSelected());

  // A second click on the now selected object goes to it.
  OnToolButtonDown(state);
  OnToolButtonUp(state);
  EXPECT_EQ(target.clicksWhileSelected, 1);
}

TEST_F(ToolDispatch, ADirectLineDragFilesAnUndoStep) {
  CEditBackUp store;
  state.m_pBackUp = &store;
  InputObject& object = Add();
  object.Kind = 3;
  object.BackUpCopy = new CDrawObject;
  object.SetSelected(true);
  state.m_nInputTool = -5;
  At(0, 0);
  OnToolButtonDown(state);
  At(30, 0);
  OnToolMouseMove(state);
  OnToolButtonUp(state);
  EXPECT_EQ(store.m_UndoList.GetCount(), 1);
  EXPECT_TRUE(object.IsSelected());
  state.m_pBackUp = nullptr;
}

TEST_F(ToolDispatch, EscReturnsToTheSelectionTool) {
  for (const bool entering : {false, true}) {
    sink.messages.clear();
    state.m_nInputTool = 10;
    if (entering) Entering(10, INT(ObjectType::OppositeEdge), 0, 0);
    state.m_bCursorShown = 1;
    state.m_nKeyCode = 27;
    OnToolKeyDown(state);
    EXPECT_EQ(state.m_nInputTool, -1) << entering;
    if (entering) {
      EXPECT_EQ(state.m_bCursorShown, 0);
    }
    EXPECT_EQ(sink.Readouts(kReadoutToolState).empty(), !entering);
  }
  EXPECT_EQ(sink.toolRefreshes, 2);
}

TEST_F(ToolDispatch, WithButtonSwapTheRightButtonIsThePrimaryOne) {
  state.m_bSwapButtons = 1;
  state.m_nInputTool = 10;
  At(10, 10);
  OnSecondaryButtonDown(state);  // the right button creates the object
  InputObject* line = LastMadeObject();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(state.m_pCurObject, line);
  At(20, 20);
  OnSecondaryButtonDown(state);
  At(30, 30);
  OnPrimaryButtonDown(state);
  ASSERT_EQ(line->presses.size(), 1u);
  EXPECT_DOUBLE_EQ(line->presses[0].x, 20);
  ASSERT_EQ(line->secondaryPresses.size(), 2u);
  EXPECT_DOUBLE_EQ(line->secondaryPresses[1].x, 30);
}

TEST_F(ToolDispatch, ArrowKeysStepTheStitchCursorByTheViewsSteps) {
  state.m_pCanvas = nullptr;  // nothing to clamp against
  state.m_nInputTool = 0;
  struct Case {
    bool viewSteps;
    INT key;
    INT delta;
  };
  for (const Case& c : {Case{false, 37, -1}, Case{false, 38, -10}, Case{false, 39, 1}, Case{false, 40, 10},
                        Case{true, 37, -3}, Case{true, 40, 30}}) {
    sink.hasSteps = c.viewSteps;
    sink.smallStep = 3;
    sink.largeStep = 30;
    state.m_nCurStitch = 100;
    state.m_nKeyCode = c.key;
    OnToolKeyDown(state);
    EXPECT_EQ(state.m_nCurStitch, 100 + c.delta) << c.key;
  }
}

}  // namespace
}  // namespace kuv::test
