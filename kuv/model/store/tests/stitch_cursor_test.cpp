#include "kuv/model/store/stitch_cursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/editstate.h"
#include "kuv/model/selection.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/model/tests/store_test_util.h"
#include "kuv/operations/selection_ops.h"
#include "platform/ui/wnd.h"

namespace kuv {
namespace {

struct RecordingSink : IViewNotify {
  LRESULT SendToView(CWnd&, UINT message, WPARAM wParam, LPARAM lParam) override {
    messages.push_back({message, wParam, lParam});
    return 0;
  }
  struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Message&) const = default;
  };
  std::vector<Message> messages;
};

// A design of `total` stitches shown in a view; a repaint leaves the client rectangle in the update rectangle.
class StitchCursor : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallViewNotifySink(&sink);
    state.m_pCanvas = &canvas;
    state.m_pView = &view;
    state.m_rcClient = {0, 0, 100, 80};
    state.m_nStitchCount = 20;
  }
  void TearDown() override { InstallViewNotifySink(nullptr); }
  bool Repainted() {
    const bool repainted = state.m_rcUpdate.right == 100 && state.m_rcUpdate.bottom == 80;
    state.m_rcUpdate = {};
    return repainted;
  }

  RecordingSink sink;
  CWnd view;
  CDesignContent canvas;
  tagDocEditState state;
};

TEST_F(StitchCursor, SteppingPastEitherEndClampsWithoutARepaint) {
  struct Case {
    INT start;
    bool forward;
    INT count;
    INT expected;
    bool changed;
  };
  const Case cases[] = {
      {1, false, 1, 1, false},  {3, false, 10, 1, true},  {15, true, 10, 20, true},
      {20, true, 1, 20, false}, {10, true, 1, 11, true},  {10, false, 100, 1, true},
  };
  for (const Case& c : cases) {
    state.m_nCurStitch = c.start;
    sink.messages.clear();
    const bool changed = c.forward ? StepStitchCursorForward(state, c.count) : StepStitchCursorBack(state, c.count);
    EXPECT_EQ(state.m_nCurStitch, c.expected) << c.start << (c.forward ? " + " : " - ") << c.count;
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(Repainted(), c.changed);
    EXPECT_EQ(sink.messages, (std::vector<RecordingSink::Message>{{216, 2, 4}}));  // prompt 4 either way
    EXPECT_EQ(canvas.m_bDrawEnabled, 1);
  }
}

TEST_F(StitchCursor, ColourJumpsRepaintEvenWhenTheCursorStays) {
  state.m_nCurStitch = 1;
  EXPECT_FALSE(JumpStitchCursor(state, StitchJump::FirstStitch));
  EXPECT_FALSE(Repainted());
  EXPECT_TRUE(JumpStitchCursor(state, StitchJump::LastStitch));
  EXPECT_EQ(state.m_nCurStitch, 20);
  EXPECT_TRUE(Repainted());
  // No colour change in an empty chain: the next colour is the last stitch, where the cursor already is.
  EXPECT_FALSE(JumpStitchCursor(state, StitchJump::NextColour));
  EXPECT_TRUE(Repainted());
}

TEST_F(StitchCursor, ArrowsMoveTheSelectionOnlyInModeZeroWithOne) {
  class Nudged : public test::ChainObject {
   public:
    using ChainObject::ChainObject;
    void NudgeDrag(tagDocEditState& ctx) override { at.push_back(ctx.m_ptCursor); }
    std::vector<tagsu_dPOINT> at;
  };
  test::Chain chain(std::vector<INT>{});
  auto* object = new Nudged(1, true);
  auto* node = new CDrawObjectNew;
  node->pObject = object;
  chain.head = chain.tail = node;
  canvas.m_pHead = chain.head;

  struct Case {
    INT subMode;
    bool selected;
    KeyDirection direction;
    INT stitchAfter;  // from 15
    size_t nudges;
  };
  const Case cases[] = {
      {0, true, KeyDirection::Right, 15, 1},  {0, false, KeyDirection::Right, 16, 0},
      {3, true, KeyDirection::Left, 14, 0},   {0, false, KeyDirection::Up, 5, 0},
      {0, false, KeyDirection::Down, 20, 0},  {10, true, KeyDirection::Down, 20, 0},
  };
  for (const Case& c : cases) {
    object->at.clear();
    object->SetSelected(c.selected);
    state.m_nSelectSubMode = c.subMode;
    state.m_nCurStitch = 15;
    state.m_ptDragPoint = {};
    MoveSelectionByKey(state, c.direction, 2.5);
    EXPECT_EQ(object->at.size(), c.nudges) << c.subMode << " " << c.selected;
    EXPECT_EQ(state.m_nCurStitch, c.stitchAfter) << c.subMode << " " << c.selected;
  }
  object->SetSelected(true);
  state.m_nSelectSubMode = 0;
  state.m_ptDragPoint = {};
  object->at.clear();
  MoveSelectionByKey(state, KeyDirection::Up, 2.5);
  ASSERT_EQ(object->at.size(), 1u);
  EXPECT_DOUBLE_EQ(object->at[0].y, -2.5);
  canvas.m_pHead = nullptr;
}

TEST_F(StitchCursor, TheTotalCountsStitchedObjectsThatAreNotOutlinesOnly) {
  class Counted : public test::ChainObject {
   public:
    Counted(INT number, INT count) : ChainObject(number, count > 0), count_(count) {}
    void NumberStitches(INT& counter) override { counter += count_; }

   private:
    INT count_;
  };
  test::Chain chain(std::vector<INT>{});
  std::vector<Counted*> objects{new Counted(1, 7), new Counted(2, 0), new Counted(3, 5), new Counted(4, 4)};
  for (Counted* object : objects) {
    auto* node = new CDrawObjectNew;
    node->pObject = object;
    node->pPrev = chain.tail;
    if (chain.tail != nullptr) chain.tail->pNext = node;
    if (chain.head == nullptr) chain.head = node;
    chain.tail = node;
  }
  objects[3]->SetOutlineOnly(true);
  canvas.m_pHead = chain.head;
  state.m_nCurStitch = 18;
  RecountStitchTotal(state);
  EXPECT_EQ(state.m_nStitchCount, 12);
  EXPECT_EQ(state.m_nCurStitch, 12);
  canvas.m_pHead = nullptr;
}

}  // namespace
}  // namespace kuv
