#include "kuv/dialogs/scroll_bar_position.h"

#include <gtest/gtest.h>

#include "platform/ui/scroll_bar.h"

namespace kuv {
namespace {

// A scroll-bar control on a parent of its own: range 0 to 100 with a page of 10, so the thumb stops at 91.
class ScrollBarPositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, u"Browser", WS_OVERLAPPED, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(m_bar.Create(WS_CHILD | SBS_HORZ, CRect(0, 0, 200, 16), &m_parent, 100));
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = 100;
    info.nPage = 10;
    m_bar.SetScrollInfo(&info);
  }
  void TearDown() override { m_parent.DestroyWindow(); }

  // The position `code` leads to from `start`, as the helper reports it; the control must agree.
  INT Scroll(int start, UINT code, INT page = 10) {
    m_bar.SetScrollPos(start);
    INT pos = -99;
    SetScrollBarPosition(&m_bar, pos, page, code);
    if (pos != -99) EXPECT_EQ(m_bar.GetScrollPos(), pos) << code;
    return pos;
  }

  CWnd m_parent;
  CScrollBar m_bar;
};

TEST_F(ScrollBarPositionTest, StepsStopAtZeroAndTheControlClampsTheRest) {
  struct Case {
    int start;
    UINT code;
    INT pos;
  };
  for (const Case& c : {Case{0, SB_LINEUP, 0}, Case{5, SB_LINEUP, 4}, Case{5, SB_LINEDOWN, 6},
                        Case{91, SB_LINEDOWN, 91}, Case{4, SB_PAGEUP, 0}, Case{30, SB_PAGEUP, 20},
                        Case{30, SB_PAGEDOWN, 40}, Case{85, SB_PAGEDOWN, 91}, Case{40, 35, 91}, Case{40, 36, 0}})
    EXPECT_EQ(Scroll(c.start, c.code), c.pos) << c.start << " code " << c.code;
}

TEST_F(ScrollBarPositionTest, EndGoesToTheRangeMaximum) {
  SCROLLINFO info;
  info.fMask = SIF_PAGE;
  info.nPage = 0;
  m_bar.SetScrollInfo(&info);
  EXPECT_EQ(Scroll(40, 35), 100);
}

TEST_F(ScrollBarPositionTest, TrackingFollowsTheThumb) {
  m_bar.SetScrollPos(10);
  ASSERT_TRUE(plat::UserScroll(m_bar.m_hWnd, SB_THUMBTRACK, 57));
  INT pos = 0;
  SetScrollBarPosition(&m_bar, pos, 10, SB_THUMBTRACK);
  EXPECT_EQ(pos, 57);
  EXPECT_EQ(m_bar.GetScrollPos(), 57);
}

TEST_F(ScrollBarPositionTest, OtherCodesChangeNothing) {
  for (UINT code : {UINT(SB_THUMBPOSITION), UINT(SB_TOP), UINT(SB_BOTTOM), UINT(SB_ENDSCROLL), 37u}) {
    EXPECT_EQ(Scroll(33, code), -99) << code;
    EXPECT_EQ(m_bar.GetScrollPos(), 33);
  }
}

}  // namespace
}  // namespace kuv
