#include <gtest/gtest.h>

#include "platform/testkit/fake_clock.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/wnd.h"

namespace {

constexpr UINT kPrivate = 34001;

class ProbeWnd : public CWnd {
 public:
  std::vector<std::tuple<UINT, WPARAM, LPARAM>> privateCalls;
  std::vector<UINT_PTR> timers;
  std::vector<CPoint> clicks;
  std::vector<UINT> commands;
  bool created = false;
  bool destroyed = false;
  bool ncDestroyed = false;

  LRESULT OnPrivate(WPARAM w, LPARAM l) {
    privateCalls.emplace_back(kPrivate, w, l);
    return LRESULT(w + l);
  }
  int OnCreate(LPCREATESTRUCT cs) {
    created = true;
    return CWnd::OnCreate(cs);
  }
  void OnDestroy() { destroyed = true; }
  void OnTimer(UINT_PTR id) { timers.push_back(id); }
  void OnLButtonDown(UINT, CPoint p) { clicks.push_back(p); }
  void OnSave() { commands.push_back(32856); }
  void OnUpdateSave(CCmdUI* ui) { ui->Enable(enableSave); }
  void PostNcDestroy() override { ncDestroyed = true; }
  bool enableSave = true;

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProbeWnd, CWnd)
  ON_MESSAGE(kPrivate, OnPrivate)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_TIMER()
  ON_WM_LBUTTONDOWN()
  ON_COMMAND(32856, OnSave)
  ON_UPDATE_COMMAND_UI(32856, OnUpdateSave)
END_MESSAGE_MAP()

TEST(WindowCoreTest, SendCallsAtOncePostWaitsForThePump) {
  ProbeWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"probe", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
  EXPECT_TRUE(wnd.created);

  EXPECT_EQ(wnd.SendMessage(kPrivate, 5, 7), 12);
  ASSERT_EQ(wnd.privateCalls.size(), 1u);
  EXPECT_EQ(std::get<1>(wnd.privateCalls[0]), 5u);
  EXPECT_EQ(std::get<2>(wnd.privateCalls[0]), 7);

  wnd.PostMessage(kPrivate, 1, 2);
  EXPECT_EQ(wnd.privateCalls.size(), 1u);
  plat::MessageQueue::Pump();
  EXPECT_EQ(wnd.privateCalls.size(), 2u);

  wnd.DestroyWindow();
  EXPECT_TRUE(wnd.destroyed);
  EXPECT_TRUE(wnd.ncDestroyed);
  EXPECT_EQ(wnd.m_hWnd, nullptr);
}

TEST(WindowCoreTest, TimerFiresFromTheFakeClock) {
  plat::test::FakeClock clock;
  ProbeWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  wnd.SetTimer(101, 500);
  clock.Advance(499);
  plat::MessageQueue::Pump();
  EXPECT_TRUE(wnd.timers.empty());
  clock.Advance(1);
  plat::MessageQueue::Pump();
  EXPECT_EQ(wnd.timers, std::vector<UINT_PTR>{101});
  wnd.KillTimer(101);
  clock.Advance(5000);
  plat::MessageQueue::Pump();
  EXPECT_EQ(wnd.timers.size(), 1u);
}

TEST(WindowCoreTest, ChildClickArrivesAtItsClientPoint) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, nullptr, u"frame", WS_OVERLAPPED, CRect(100, 100, 500, 400), nullptr, 0));
  ProbeWnd view;
  ASSERT_TRUE(view.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(10, 20, 210, 220), &frame, 59648));
  EXPECT_EQ(frame.GetDlgItem(59648), &view);

  CPoint screen(150, 170);
  view.ScreenToClient(&screen);
  EXPECT_EQ(screen, CPoint(40, 50));
  MSG msg;
  msg.hwnd = view.m_hWnd;
  msg.message = WM_LBUTTONDOWN;
  msg.wParam = MK_LBUTTON;
  msg.lParam = PointToLParam(screen);
  plat::DispatchInputMessage(msg);
  ASSERT_EQ(view.clicks.size(), 1u);
  EXPECT_EQ(view.clicks[0], CPoint(40, 50));
  frame.DestroyWindow();
  EXPECT_EQ(view.m_hWnd, nullptr);  // children go with their parent
}

TEST(WindowCoreTest, MenuCommandRunsOnlyWhileItsUpdateHandlerEnablesIt) {
  ProbeWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  wnd.SendMessage(WM_COMMAND, 32856, 0);
  EXPECT_EQ(wnd.commands.size(), 1u);
  wnd.enableSave = false;
  CCmdUI state;
  state.m_nID = 32856;
  state.DoUpdate(&wnd, TRUE);
  EXPECT_FALSE(state.m_bEnabled);
  wnd.SendMessage(WM_COMMAND, 32856, 0);
  EXPECT_EQ(wnd.commands.size(), 1u);

  CCmdUI unknown;
  unknown.m_nID = 40000;
  unknown.DoUpdate(&wnd, TRUE);  // no handler at all: disabled
  EXPECT_FALSE(unknown.m_bEnabled);
}

TEST(WindowCoreTest, FocusAndTextThroughTheDefaultProcedure) {
  CWnd a, b;
  ASSERT_TRUE(a.CreateEx(0, nullptr, u"first", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  ASSERT_TRUE(b.CreateEx(0, nullptr, u"", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
  CString text;
  a.GetWindowText(text);
  EXPECT_EQ(text, u"first");
  a.SetWindowText(u"中文");
  a.GetWindowText(text);
  EXPECT_EQ(text, u"中文");
  a.SetFocus();
  EXPECT_EQ(CWnd::GetFocus(), &a);
  b.SetFocus();
  EXPECT_EQ(CWnd::GetFocus(), &b);
  b.DestroyWindow();
  EXPECT_EQ(CWnd::GetFocus(), nullptr);
}

TEST(WindowCoreTest, ScriptedMessageBoxAnswers) {
  plat::ScriptedMessageBoxes boxes;
  boxes.Answer(IDNO);
  EXPECT_EQ(AfxMessageBox(u"Save?", MB_YESNO), IDNO);
  EXPECT_EQ(AfxMessageBox(u"Again?", MB_YESNO | MB_DEFBUTTON2), IDNO);  // script empty: default button
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, u"Save?");
}

}  // namespace
