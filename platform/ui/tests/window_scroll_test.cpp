// A window's own scroll bars without a screen: their numbers, when they show, the room they take, scrolling.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/control_input.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/wnd.h"

namespace {

class BarWnd : public CWnd {
 public:
  std::vector<CSize> sizes;
  std::vector<std::pair<UINT, LPARAM>> vscrolls;

  void OnSize(UINT, int cx, int cy) { sizes.emplace_back(cx, cy); }
  void OnVScroll(UINT code, UINT, CScrollBar* bar) { vscrolls.emplace_back(code, reinterpret_cast<LPARAM>(bar)); }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BarWnd, CWnd)
  ON_WM_SIZE()
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

class WindowScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_wnd.CreateEx(0, nullptr, u"", WS_OVERLAPPED | WS_VSCROLL, CRect(0, 0, 200, 100), nullptr, 0));
  }
  CRect Client() const {
    CRect r;
    m_wnd.GetClientRect(&r);
    return r;
  }
  BarWnd m_wnd;
};

TEST_F(WindowScrollTest, PositionIsClampedAsTheSystemDoes) {
  // Each row: the fields set, then the range, page and position the bar keeps.
  const struct {
    UINT mask;
    int min, max;
    UINT page;
    int pos;
    int keptMin, keptMax;
    UINT keptPage;
    int keptPos;
  } cases[] = {
      {SIF_ALL, 0, 99, 10, 95, 0, 99, 10, 90},     // the page must fit: nMax - nPage + 1
      {SIF_ALL, 0, 99, 0, 150, 0, 99, 0, 99},      // no page: up to nMax
      {SIF_ALL, 0, 99, 10, -5, 0, 99, 10, 0},      // below the range
      {SIF_ALL, 0, 9, 50, 3, 0, 9, 10, 0},         // a page larger than the range is cut to it
      {SIF_ALL, 50, 10, 0, 20, 50, 50, 0, 50},     // a reversed range collapses to its minimum
      {SIF_POS, 0, 0, 0, 1000, 50, 50, 0, 50},     // the position alone is clamped to what is there
      {SIF_ALL, -100, 100, 1, -50, -100, 100, 1, -50},
  };
  for (const auto& c : cases) {
    SCROLLINFO info;
    info.fMask = c.mask;
    info.nMin = c.min;
    info.nMax = c.max;
    info.nPage = c.page;
    info.nPos = c.pos;
    EXPECT_EQ(::SetScrollInfo(m_wnd, SB_VERT, &info, TRUE), c.keptPos);
    SCROLLINFO kept;
    ASSERT_TRUE(m_wnd.GetScrollInfo(SB_VERT, &kept));
    EXPECT_EQ(kept.nMin, c.keptMin) << c.pos;
    EXPECT_EQ(kept.nMax, c.keptMax) << c.pos;
    EXPECT_EQ(kept.nPage, c.keptPage) << c.pos;
    EXPECT_EQ(kept.nPos, c.keptPos) << c.pos;
  }
  m_wnd.SetScrollRange(SB_VERT, 0, 40);
  EXPECT_EQ(m_wnd.SetScrollPos(SB_VERT, 30), 0);  // answers the position before
  EXPECT_EQ(m_wnd.SetScrollPos(SB_VERT, 55), 30);
  EXPECT_EQ(m_wnd.GetScrollPos(SB_VERT), 40);
  EXPECT_EQ(m_wnd.GetScrollLimit(SB_VERT), 40);
}

TEST_F(WindowScrollTest, BarsTakeTheirRoomAndComeAndGoWithTheirNumbers) {
  // A window made with WS_VSCROLL shows the bar from the start (range 0 to 100).
  EXPECT_EQ(Client(), CRect(0, 0, 183, 100));
  m_wnd.sizes.clear();

  // Nothing to scroll: the bar goes and the client area grows (WM_SIZE with the client size).
  m_wnd.SetScrollRange(SB_VERT, 0, 0);
  EXPECT_FALSE(m_wnd.GetStyle() & WS_VSCROLL);
  EXPECT_EQ(Client(), CRect(0, 0, 200, 100));
  ASSERT_EQ(m_wnd.sizes.size(), 1u);
  EXPECT_EQ(m_wnd.sizes[0], CSize(200, 100));

  // Something to scroll again: it comes back, on a window that had it or not.
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMin = 0;
  info.nMax = 499;
  info.nPage = 100;
  m_wnd.SetScrollInfo(SB_HORZ, &info);
  EXPECT_TRUE(m_wnd.GetStyle() & WS_HSCROLL);
  EXPECT_EQ(Client(), CRect(0, 0, 200, 83));
  EXPECT_EQ(m_wnd.sizes.back(), CSize(200, 83));

  // With SIF_DISABLENOSCROLL an unneeded bar stays, disabled.
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
  info.nMax = 50;
  m_wnd.SetScrollInfo(SB_HORZ, &info);
  EXPECT_TRUE(m_wnd.GetStyle() & WS_HSCROLL);
  EXPECT_FALSE(m_wnd.m_hWnd->scroll[SB_HORZ].Enabled());
  EXPECT_FALSE(plat::UserInput::ScrollWindowBar(m_wnd, SB_HORZ, SB_LINEDOWN));

  // ShowScrollBar sets the style and resizes the client area without looking at the numbers.
  m_wnd.ShowScrollBar(SB_BOTH, TRUE);
  EXPECT_EQ(Client(), CRect(0, 0, 183, 83));
  m_wnd.ShowScrollBar(SB_BOTH, FALSE);
  EXPECT_EQ(Client(), CRect(0, 0, 200, 100));
  EXPECT_EQ(m_wnd.GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
}

TEST_F(WindowScrollTest, UserScrollingSendsTheBarsMessageWithTheTrackPosition) {
  ASSERT_TRUE(plat::UserInput::ScrollWindowBar(m_wnd, SB_VERT, SB_LINEDOWN));
  ASSERT_TRUE(plat::UserInput::ScrollWindowBar(m_wnd, SB_VERT, SB_THUMBTRACK, 70000));
  ASSERT_EQ(m_wnd.vscrolls.size(), 2u);
  EXPECT_EQ(m_wnd.vscrolls[0], std::make_pair(UINT(SB_LINEDOWN), LPARAM(0)));
  EXPECT_EQ(m_wnd.vscrolls[1].first, UINT(SB_THUMBTRACK));
  // The message carries 16 bits of the position; the bar keeps all of it.
  SCROLLINFO info;
  m_wnd.GetScrollInfo(SB_VERT, &info, SIF_TRACKPOS);
  EXPECT_EQ(info.nTrackPos, 70000);
  // A bar the window does not show cannot be used.
  EXPECT_FALSE(plat::UserInput::ScrollWindowBar(m_wnd, SB_HORZ, SB_LINEDOWN));
}

TEST_F(WindowScrollTest, ScrollWindowMovesThePixelsAndLeavesTheUncoveredStripToPaint) {
  plat::Surface& surface = *plat::WindowSurface(m_wnd);
  ASSERT_EQ(surface.Width(), 183);
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) surface.Row(y)[x] = std::uint32_t(y);
  m_wnd.ValidateRect(nullptr);

  m_wnd.ScrollWindow(0, -10);  // the contents move up by ten rows
  EXPECT_EQ(surface.Row(0)[5], 10u);
  EXPECT_EQ(surface.Row(89)[182], 99u);
  CRect waiting;
  ASSERT_TRUE(m_wnd.GetUpdateRect(&waiting));
  EXPECT_EQ(waiting, CRect(0, 90, 183, 100));

  // Child windows move along with the contents.
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, u"", WS_CHILD, CRect(10, 20, 30, 40), &m_wnd, 7));
  m_wnd.ScrollWindow(5, 0);
  EXPECT_EQ(CRect(child.m_hWnd->rect), CRect(15, 20, 35, 40));
  ASSERT_TRUE(m_wnd.GetUpdateRect(&waiting));
  EXPECT_EQ(waiting, CRect(0, 0, 183, 100));  // the pending strip moved, the new column joined it
}

}  // namespace
