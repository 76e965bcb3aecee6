#include "kuv/model/tools/draw_select.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/model/selection.h"
#include "kuv/model/tools/tests/tool_test_design.h"

namespace kuv::test {
namespace {

using SelectionTool = ToolDesign;

// Three objects side by side in drawing order: [0, 10], [20, 30], [40, 50] along x, 0 to 10 along y.
class PickModes : public ToolDesign {
 protected:
  PickModes() {
    Add(0, 0, 10, 10);
    Add(20, 0, 30, 10);
    Add(40, 0, 50, 10);
    Add(60, 0, 70, 10);
  }
};

TEST_F(PickModes, CtrlClickTogglesTheObjectUnderTheCursorWithoutADrag) {
  objects[0]->SetSelected(true);
  objects[0]->SetEditFocus(true);
  Hold(VK_CONTROL, true);

  At(25, 5);
  Press();
  EXPECT_EQ(Selection(), (std::vector<bool>{true, true, false, false}));
  At(5, 5);
  Press();
  EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false, false}));

  EXPECT_EQ(state.m_nDragState, 0);
  EXPECT_TRUE(frame.calls.empty());
  EXPECT_FALSE(CursorConfined());
  EXPECT_EQ(state.m_bModifierClickResult, 1);
  EXPECT_EQ(sink.commandUpdates, 2);
  // The deselected object had the edit focus: the view hears of it.
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages.back().first, kViewMsgEditFocusChanged);
}

TEST_F(PickModes, ShiftClickSelectsExactlyTheRunFromTheEditFocusInEitherDirection) {
  struct Case {
    int focus;
    double clickX;
    std::vector<bool> selected;
  };
  for (const Case& c : {Case{1, 65, {false, true, true, true}}, Case{2, 5, {true, true, true, false}},
                        Case{1, 25, {false, true, false, false}}}) {
    for (auto& object : objects) object->SetSelected(false);
    objects[3 - c.focus]->SetSelected(true);  // selected elsewhere: the run replaces it
    objects[c.focus]->SetSelected(true);
    objects[c.focus]->SetEditFocus(true);
    Hold(VK_SHIFT, true);
    At(c.clickX, 5);
    Press();
    Hold(VK_SHIFT, false);
    EXPECT_EQ(Selection(), c.selected) << "focus " << c.focus << " click " << c.clickX;
    EXPECT_EQ(state.m_nDragState, 0);
  }
}

TEST_F(PickModes, PressOnEmptySpaceClearsASelection) {
  objects[1]->SetSelected(true);
  frame.hitCode = -4;
  At(100, 100);
  Press();
  EXPECT_EQ(Selection(), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(frame.IsObjHidden());
  EXPECT_EQ(state.m_nBandActive, 0);
  EXPECT_EQ(state.m_pRubberBand, nullptr);
}

TEST_F(PickModes, PressOnEmptySpaceWithoutASelectionStartsABandWithTheCursorConfined) {
  At(100, 100);
  Press();
  EXPECT_EQ(state.m_nBandActive, 1);
  EXPECT_EQ(state.m_nDragState, 0);
  ASSERT_NE(state.m_pRubberBand, nullptr);
  EXPECT_TRUE(CursorConfined());
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages.back(), std::make_pair(kViewMsgInputCapture, LPARAM(1)));

  // Released in place, the band counts as a click on nothing: it goes and the cursor is free again.
  Release();
  EXPECT_EQ(state.m_nBandActive, 0);
  EXPECT_EQ(state.m_pRubberBand, nullptr);
  EXPECT_FALSE(CursorConfined());
}

TEST_F(PickModes, PressOnAGuideLineWithoutASelectionStartsItsDrag) {
  tagsu_dPOINT line;
  line.y = 200;
  line.kind = kGuideHorizontal;
  guides.m_Lines.AddTail(line);
  At(100, 202);
  Press();
  EXPECT_EQ(state.m_nSelectSubMode, 19);
  EXPECT_EQ(state.m_nPickCode, 0);
  EXPECT_EQ(state.m_nDragState, 1);
  EXPECT_EQ(state.m_nBandActive, 0);
  EXPECT_EQ(state.m_pRubberBand, nullptr);
}

TEST_F(PickModes, ClickInsideTheSelectionTurnsSubMode0Into2AndAPressInside2ReturnsAtOnce) {
  objects[0]->SetSelected(true);
  frame.hitCode = -5;
  At(5, 5);
  Press();
  EXPECT_EQ(state.m_nDragState, 1);
  EXPECT_TRUE(CursorConfined());
  EXPECT_EQ(state.m_pClickedObject, objects[0].get());
  Release();
  EXPECT_EQ(state.m_nSelectSubMode, 2);
  EXPECT_EQ(frame.GetHandleKind(), 2);
  EXPECT_EQ(state.m_nDragState, 0);
  EXPECT_FALSE(CursorConfined());

  Press();
  EXPECT_EQ(state.m_nSelectSubMode, 0);
  EXPECT_EQ(frame.GetHandleKind(), 1);
  Release();
  EXPECT_EQ(state.m_nSelectSubMode, 0);  // no second toggle: the press already left sub-mode 2
}

TEST_F(PickModes, ADragInsideTheSelectionMovesTheObjectsAndKeepsTheSubMode) {
  objects[0]->SetSelected(true);
  frame.hitCode = -5;
  At(5, 5);
  frame.reference = state.m_ptCursor;
  Press();
  EXPECT_EQ(objects[0]->dragStarts, 1);
  At(8, 5);
  Move();
  EXPECT_EQ(state.m_nDragState, 2);
  EXPECT_EQ(objects[0]->moveDrags, 1);
  Release();
  EXPECT_EQ(objects[0]->transforms, 1);
  EXPECT_EQ(frame.calls, (std::vector<std::string>{"start", "finish"}));
  EXPECT_EQ(state.m_nSelectSubMode, 0);
  EXPECT_EQ(state.m_nDragState, 0);
}

TEST_F(PickModes, AHandleDragScalesTheObjects) {
  objects[1]->SetSelected(true);
  frame.hitCode = -15;
  At(30, 10);
  Press();
  At(35, 12);
  Move();
  EXPECT_EQ(objects[1]->scaleDrags, 1);
  EXPECT_EQ(objects[1]->moveDrags, 0);
}

TEST_F(PickModes, MovesUnderThreePixelsSetNoDragPending) {
  objects[0]->SetSelected(true);
  At(100, 100);
  state.m_ptPressDevice = state.m_ptCursorPixel;
  state.m_bLButtonDown = 1;  // a press on empty space that armed the drag of the selection
  At(102, 98);
  Move();
  EXPECT_EQ(state.m_bDragPending, 0);
  At(100, 103);
  Move();
  EXPECT_EQ(state.m_bDragPending, 1);
  EXPECT_EQ(state.m_ptDragOrigin.y, 103);
}

TEST_F(SelectionTool, ZoomWindowIgnoresBandsOfTenPixelsOrLess) {
  struct Case {
    double diagonalPixels;
    bool zooms;
  };
  for (const Case& c : {Case{10, false}, Case{11, true}}) {
    state.m_dZoom = 2.0;
    state.m_ptScrollOrigin = tagsu_dPOINT{};
    state.m_nSelectSubMode = 1;
    At(100, 100);
    Press();
    EXPECT_EQ(state.m_nBandActive, 1);
    const double side = c.diagonalPixels / std::sqrt(2.0) / state.m_dZoom;
    At(100 + side, 100 + side);
    Move();
    Release();
    EXPECT_EQ(state.m_dZoom != 2.0, c.zooms) << c.diagonalPixels;
    EXPECT_EQ(state.m_pRubberBand, nullptr);
  }
}

TEST_F(SelectionTool, ZoomWindowScalesByTheTighterSideCentresTheBandAndStaysInRange) {
  state.m_dZoom = 1.0;
  tagsu_dBOX band{};
  band.min.x = 100;
  band.min.y = 100;
  band.max.x = 300;  // 200 wide against 400 pixels; 50 high against 300
  band.max.y = 150;
  state.m_nSelectSubMode = 1;
  At(band.min.x, band.min.y);
  Press();
  At(band.max.x, band.max.y);
  Release();
  EXPECT_DOUBLE_EQ(state.m_dZoom, 2.0);
  EXPECT_DOUBLE_EQ(state.m_dPrevZoom, 1.0);
  EXPECT_DOUBLE_EQ(state.m_ptScrollOrigin.x + 100, 200);  // the band's centre in the client's middle
  EXPECT_DOUBLE_EQ(state.m_ptScrollOrigin.y + 75, 125);

  tagDocEditState view;
  view.m_rcClient = RECT{0, 0, 400, 300};
  view.m_dZoom = 400;
  tagsu_dBOX tiny{};
  tiny.max.x = 0.001;
  tiny.max.y = 0.001;
  ZoomToRectangle(tiny, view);
  EXPECT_DOUBLE_EQ(view.m_dZoom, 500);
  tagsu_dBOX huge{};
  huge.max.x = 1e9;
  huge.max.y = 1e9;
  ZoomToRectangle(huge, view);
  EXPECT_DOUBLE_EQ(view.m_dZoom, 0.001);
}

TEST_F(SelectionTool, StretchCopyWithAnEmptyCopyBufferDoesNothingOnPress) {
  state.m_nSelectSubMode = 9;
  At(10, 10);
  Press();
  EXPECT_EQ(state.m_nDragState, 0);
  EXPECT_EQ(state.m_bCopyArmed, 0);
  EXPECT_FALSE(CursorConfined());
}

}  // namespace
}  // namespace kuv::test
