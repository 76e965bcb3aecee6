#include <gtest/gtest.h>

#include "kuv/model/tools/selection_shapes.h"
#include "kuv/model/tools/tests/tool_test_design.h"

namespace kuv::test {
namespace {

constexpr INT kBackspace = 8;
constexpr INT kEsc = 27;
constexpr INT kLeft = 37;
constexpr INT kUp = 38;
constexpr INT kRight = 39;
constexpr INT kDown = 40;
constexpr INT kDelete = 46;

class SelectionKeys : public ToolDesign {
 protected:
  SelectionKeys() {
    Add(0, 0, 10, 10);
    Add(20, 4, 30, 10);
    frame.UniteBounds(&objects[1]->box);
  }
};

TEST_F(SelectionKeys, WithKeyboardMoveEachArrowMovesTheDragPointByItsStepAndOffersTheDrag) {
  objects[1]->SetSelected(true);
  tagKeyMoveSteps steps{3, 5, 7, 11};
  state.m_pKeyMoveSteps = &steps;
  state.m_bKeyboardMove = 1;
  struct Case {
    INT key;
    double x;
    double y;
  };
  for (const Case& c : {Case{kLeft, 17, 4}, Case{kRight, 25, 4}, Case{kUp, 20, -3}, Case{kDown, 20, 15}}) {
    objects[1]->nudgedAt.clear();
    Key(c.key);
    EXPECT_DOUBLE_EQ(state.m_ptDragPoint.x, c.x) << c.key;
    EXPECT_DOUBLE_EQ(state.m_ptDragPoint.y, c.y) << c.key;
    ASSERT_EQ(objects[1]->nudgedAt.size(), 1u);
    EXPECT_DOUBLE_EQ(objects[1]->nudgedAt[0].x, c.x);
    EXPECT_DOUBLE_EQ(objects[1]->nudgedAt[0].y, c.y);
    EXPECT_EQ(objects[0]->nudgedAt.size(), 0u);
    // The move is committed at once: nothing stays open or confined.
    EXPECT_EQ(state.m_nKeyNudgeActive, 0);
    EXPECT_EQ(state.m_nDragState, 0);
    EXPECT_FALSE(CursorConfined());
  }
}

TEST_F(SelectionKeys, WithoutKeyboardMoveAnArrowOnlySetsTheDirectionCode) {
  objects[1]->SetSelected(true);
  struct Case {
    INT key;
    INT code;
  };
  for (const Case& c : {Case{kLeft, 200}, Case{kRight, 201}, Case{kUp, 202}, Case{kDown, 203}}) {
    Key(c.key);
    EXPECT_EQ(state.m_nKeyDirection, c.code);
    EXPECT_TRUE(objects[1]->nudgedAt.empty());
    EXPECT_DOUBLE_EQ(state.m_ptDragPoint.x, 20);  // the view moves it
  }
  EXPECT_EQ(state.m_nKeyNudgeActive, 1);
  EXPECT_EQ(state.m_nDragState, 2);
  EXPECT_TRUE(CursorConfined());
  KeyUp(kDown);
  EXPECT_EQ(state.m_nKeyNudgeActive, 0);
  EXPECT_FALSE(CursorConfined());
}

TEST_F(SelectionKeys, EscDuringAMouseDragAbandonsItWithoutTransformingTheObjects) {
  objects[0]->SetSelected(true);
  frame.hitCode = -5;
  At(5, 5);
  Press();
  At(9, 5);
  Move();
  ASSERT_EQ(state.m_nDragState, 2);
  Key(kEsc);
  EXPECT_EQ(state.m_nPickCode, -10);
  EXPECT_EQ(state.m_nDragState, 0);
  EXPECT_EQ(state.m_nKeyNudgeActive, 0);
  EXPECT_FALSE(CursorConfined());
  Release();
  EXPECT_EQ(objects[0]->transforms, 0);
  EXPECT_TRUE(objects[0]->IsSelected());
  EXPECT_EQ(state.m_nSelectSubMode, 0);
}

TEST_F(SelectionKeys, EscWithNothingPendingClearsTheSelectionAndWithoutOneDoesNothing) {
  objects[0]->SetSelected(true);
  Key(kEsc);
  EXPECT_EQ(Selection(), (std::vector<bool>{false, false}));
  const auto messages = sink.messages.size();
  Key(kEsc);
  EXPECT_EQ(sink.messages.size(), messages);
  EXPECT_EQ(state.m_nPickCode, 0);
  EXPECT_TRUE(frame.calls.empty());
}

TEST_F(SelectionKeys, EscErasesAnOpenBandWithoutASelection) {
  At(100, 100);
  Press();
  ASSERT_EQ(state.m_nBandActive, 1);
  Key(kEsc);
  EXPECT_EQ(state.m_nBandActive, 0);
  EXPECT_EQ(state.m_pRubberBand, nullptr);
  EXPECT_FALSE(CursorConfined());
}

TEST_F(SelectionKeys, ArrowsWithoutASelectionStepTheCurrentStitch) {
  struct Case {
    INT key;
    INT delta;
  };
  state.m_nStitchCount = 100;  // the steps stay inside the design's stitches
  for (const Case& c : {Case{kLeft, -1}, Case{kRight, 1}, Case{kUp, -10}, Case{kDown, 10}}) {
    state.m_nCurStitch = 50;
    Key(c.key);
    EXPECT_EQ(state.m_nCurStitch, 50 + c.delta) << c.key;
  }
  EXPECT_TRUE(objects[0]->nudgedAt.empty());
  EXPECT_EQ(state.m_nKeyNudgeActive, 0);
}

TEST_F(SelectionKeys, DeleteInSubMode0AndBackspaceInAStretchCopyNotFollowingDoNothing) {
  objects[0]->SetSelected(true);
  Key(kDelete);
  EXPECT_TRUE(objects[0]->IsSelected());
  EXPECT_TRUE(frame.calls.empty());

  state.m_nSelectSubMode = 9;
  state.m_nDragState = 1;
  Key(kBackspace);
  EXPECT_EQ(state.m_nDragState, 1);
  EXPECT_TRUE(frame.calls.empty());
  state.m_nDragState = 2;
  Key(kBackspace);
  EXPECT_EQ(frame.calls, (std::vector<std::string>{"back-step"}));
  EXPECT_EQ(state.m_nDragState, 0);
  EXPECT_EQ(state.m_nPickCode, -4);
}

}  // namespace
}  // namespace kuv::test
