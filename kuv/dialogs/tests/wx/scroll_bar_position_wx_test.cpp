// The scroll helper moving a real scroll bar (run under Xvfb).
#include <gtest/gtest.h>

#include <wx/scrolbar.h>

#include "kuv/dialogs/scroll_bar_position.h"
#include "platform/ui/scroll_bar.h"
#include "platform/wx/tests/toolkit_up.h"
#include "platform/wx/window_peer.h"

namespace kuv {
namespace {

TEST(ScrollBarPositionOnScreen, TheWidgetShowsThePositionSet) {
  if (!plat::wx::test::ToolkitUp()) GTEST_SKIP() << "no display";
  CWnd top;
  ASSERT_TRUE(top.CreateEx(0, nullptr, u"Patterns", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 500, 300),
                           nullptr, 0));
  CScrollBar bar;
  ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 10, 310, 26), &top, 100));
  bar.SetScrollRange(0, 100);
  auto* widget = wxDynamicCast(plat::wx::WidgetOf(bar.m_hWnd), wxScrollBar);
  ASSERT_NE(widget, nullptr);

  INT pos = 0;
  SetScrollBarPosition(&bar, pos, 25, SB_PAGEDOWN);
  EXPECT_EQ(pos, 25);
  EXPECT_EQ(widget->GetThumbPosition(), 25);
  SetScrollBarPosition(&bar, pos, 25, 35);
  EXPECT_EQ(pos, 100);
  EXPECT_EQ(widget->GetThumbPosition(), 100);
  SetScrollBarPosition(&bar, pos, 25, SB_LINEUP);
  EXPECT_EQ(widget->GetThumbPosition(), 99);
  top.DestroyWindow();
}

}  // namespace
}  // namespace kuv
