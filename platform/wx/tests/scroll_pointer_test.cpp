// Window scroll bars and pointer placement on a real display (run under Xvfb).
#include <gtest/gtest.h>

#include <wx/scrolbar.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

#include "platform/sys/system_info.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/view.h"
#include "platform/wx/peer_factory.h"
#include "platform/wx/tests/toolkit_up.h"
#include "platform/wx/window_peer.h"
#include "platform/wx/wx_app.h"

namespace {

using plat::wx::test::PumpUntil;

// A scroll view that records its scroll messages.
class DocumentView : public CScrollView {
 public:
  DocumentView() { m_bAutoDelete = FALSE; }
  void OnDraw(CDC* dc) override {
    ++draws;
    dc->FillSolidRect(0, 0, 2000, 3000, RGB(240, 240, 230));
  }
  void OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    vscrolls.push_back(code);
    CScrollView::OnVScroll(code, pos, bar);
  }
  std::vector<UINT> vscrolls;
  int draws = 0;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(DocumentView, CScrollView)
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

class WxScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!plat::wx::StartToolkit(nullptr, 0, nullptr)) GTEST_SKIP() << "no display";
    ASSERT_TRUE(m_top.CreateEx(0, nullptr, u"Scroll", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 600, 500),
                               nullptr, 0));
    ASSERT_TRUE(m_view.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 410, 310), &m_top, 1));
    m_view.SetScrollSizes(MM_TEXT, CSize(2000, 3000));
    wxWindow* host = plat::wx::WidgetOf(m_view.m_hWnd);
    ASSERT_TRUE(PumpUntil([&] { return host && host->IsShownOnScreen() && m_view.draws > 0; }));
  }
  void TearDown() override {
    if (!wxTheApp) return;
    if (m_view.m_hWnd) m_view.DestroyWindow();
    if (m_top.m_hWnd) m_top.DestroyWindow();
    PumpUntil([] { return false; }, 5);
  }

  // The bars the view's peer shows, horizontal then vertical.
  std::vector<wxScrollBar*> Bars() {
    std::vector<wxScrollBar*> bars;
    for (wxWindow* child : plat::wx::WidgetOf(m_view.m_hWnd)->GetChildren())
      if (auto* bar = dynamic_cast<wxScrollBar*>(child); bar && bar->IsShown()) bars.push_back(bar);
    std::sort(bars.begin(), bars.end(), [](wxScrollBar* a, wxScrollBar* b) { return !a->IsVertical() && b->IsVertical(); });
    return bars;
  }

  CWnd m_top;
  DocumentView m_view;
};

TEST_F(WxScrollTest, LargeDocumentShowsBothBarsBesideTheClientArea) {
  const int barWidth = ::GetSystemMetrics(SM_CXVSCROLL), barHeight = ::GetSystemMetrics(SM_CYHSCROLL);
  ASSERT_GT(barWidth, 0);
  EXPECT_TRUE(m_view.GetStyle() & WS_VSCROLL);
  EXPECT_TRUE(m_view.GetStyle() & WS_HSCROLL);
  CRect client;
  m_view.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 400 - barWidth, 300 - barHeight));

  const std::vector<wxScrollBar*> bars = Bars();
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_FALSE(bars[0]->IsVertical());
  EXPECT_TRUE(bars[1]->IsVertical());
  EXPECT_EQ(bars[1]->GetRect(), wxRect(400 - barWidth, 0, barWidth, 300 - barHeight));
  EXPECT_EQ(bars[0]->GetRect(), wxRect(0, 300 - barHeight, 400 - barWidth, barHeight));
  // The thumb covers the visible part of the document.
  EXPECT_EQ(bars[1]->GetRange(), 3000);
  EXPECT_EQ(bars[1]->GetThumbSize(), 300 - barHeight);
  // The client area is the widget the surface is painted on, and the view paints that much.
  auto* peer = dynamic_cast<plat::wx::WindowPeer*>(plat::wx::PeerOf(m_view.m_hWnd));
  ASSERT_NE(peer, nullptr);
  EXPECT_EQ(peer->Canvas()->GetSize(), wxSize(client.Width(), client.Height()));
  EXPECT_EQ(plat::WindowSurface(m_view.m_hWnd)->Width(), client.Width());
}

TEST_F(WxScrollTest, DownArrowScrollsByTheLineSizeAndTheThumbFollows) {
  std::vector<wxScrollBar*> bars = Bars();
  ASSERT_EQ(bars.size(), 2u);
  wxScrollBar* vertical = bars[1];
  // A click on the down arrow: the toolkit's line-down event on the bar.
  wxScrollEvent down(wxEVT_SCROLL_LINEDOWN, vertical->GetId(), vertical->GetThumbPosition(), wxVERTICAL);
  down.SetEventObject(vertical);
  vertical->GetEventHandler()->ProcessEvent(down);
  ASSERT_GE(m_view.vscrolls.size(), 1u);
  EXPECT_EQ(m_view.vscrolls[0], UINT(SB_LINEDOWN));
  EXPECT_EQ(m_view.vscrolls.back(), UINT(SB_ENDSCROLL));
  // Line: a tenth of a page, which is a tenth of the document.
  EXPECT_EQ(m_view.GetScrollPosition(), CPoint(0, 30));
  EXPECT_EQ(vertical->GetThumbPosition(), 30);

  // Dragging the thumb tracks, letting it go sets the position.
  wxScrollEvent track(wxEVT_SCROLL_THUMBTRACK, vertical->GetId(), 500, wxVERTICAL);
  track.SetEventObject(vertical);
  vertical->GetEventHandler()->ProcessEvent(track);
  EXPECT_EQ(m_view.GetScrollPosition(), CPoint(0, 500));
  wxScrollEvent release(wxEVT_SCROLL_THUMBRELEASE, vertical->GetId(), 520, wxVERTICAL);
  release.SetEventObject(vertical);
  vertical->GetEventHandler()->ProcessEvent(release);
  EXPECT_EQ(m_view.vscrolls.back(), UINT(SB_ENDSCROLL));
  EXPECT_EQ(m_view.GetScrollPosition(), CPoint(0, 520));

  // The wheel scrolls three lines.
  auto* peer = dynamic_cast<plat::wx::WindowPeer*>(plat::wx::PeerOf(m_view.m_hWnd));
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  wheel.m_wheelRotation = -120;
  wheel.m_wheelDelta = 120;
  wheel.SetEventObject(peer->Canvas());
  peer->Canvas()->GetEventHandler()->ProcessEvent(wheel);
  EXPECT_EQ(m_view.GetScrollPosition(), CPoint(0, 610));

  // A document that fits takes the bars away and gives the room back.
  m_view.SetScrollSizes(MM_TEXT, CSize(100, 100));
  PumpUntil([&] { return Bars().empty(); });
  EXPECT_TRUE(Bars().empty());
  EXPECT_EQ(peer->Canvas()->GetSize(), wxSize(400, 300));
}

TEST_F(WxScrollTest, PointerIsPlacedAndConfinedOnScreen) {
  ASSERT_TRUE(SetCursorPos(250, 220));
  CPoint at;
  ASSERT_TRUE(PumpUntil([&] {
    GetCursorPos(&at);
    return at == CPoint(250, 220);
  }));
  // Confined to the view's client area on screen: a move outside stops at its edge.
  CRect area;
  m_view.GetClientRect(&area);
  m_view.ClientToScreen(&area);
  ASSERT_TRUE(ClipCursor(&area));
  SetCursorPos(area.right + 200, area.top + 5);
  ASSERT_TRUE(PumpUntil([&] {
    GetCursorPos(&at);
    return at == CPoint(area.right - 1, area.top + 5);
  }));
  ClipCursor(nullptr);
  SetCursorPos(20, 20);
  PumpUntil([&] {
    GetCursorPos(&at);
    return at == CPoint(20, 20);
  });
  EXPECT_EQ(at, CPoint(20, 20));
}

}  // namespace
