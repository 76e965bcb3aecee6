// The application entry, window peers and frames on a real display (run under Xvfb).
#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/gfx/gdi_constants.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/io/resources.h"
#include "platform/testkit/temp_folder.h"
#include "platform/ui/control_bar.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"
#include "platform/wx/frame_peer.h"
#include "platform/wx/id_map.h"
#include "platform/wx/key_map.h"
#include "platform/wx/peer_factory.h"
#include "platform/wx/tests/toolkit_up.h"
#include "platform/wx/window_peer.h"
#include "platform/wx/wx_app.h"

namespace {

using plat::wx::WidgetOf;
using plat::wx::WxIdOf;

constexpr UINT kFrameId = 41301;
constexpr UINT kMdiFrameId = 41302;
constexpr UINT kChildId = 41303;
constexpr UINT kSave = 32901, kBold = 32902;
constexpr UINT kPaneId = 0xE820;  // a docking bar of the frame
constexpr UINT kWindowNew = 0xE130, kWindowCascade = 0xE132, kWindowTileHorz = 0xE133;

const plat::StringEntry kStrings[] = {
    {kFrameId, u"Kuv"},
    {kMdiFrameId, u"Kuv"},
    {kChildId, u"\nDesign\nDesign\n\n.emf\n\n"},
    {kSave, u"Save the design\nSave"},
    {kBold, u"Bold stitches\nBold"},
};

const plat::MenuTemplate kMenus[] = {
    {kFrameId, {{u"&File", 0, 0, {{u"&Save\tCtrl+S", kSave}, {}, {u"&Bold", kBold}}}}},
    {kMdiFrameId, {{u"&Window", 0, 0, {{u"&New Window", kWindowNew}, {u"&Cascade", kWindowCascade},
                                        {u"&Tile", kWindowTileHorz}}}}},
};

void RegisterResources() {
  static const bool done = [] {
    plat::ResourceTables tables;
    tables.strings = kStrings;
    tables.menus = kMenus;
    plat::Resources::Global().Register(tables);
    return true;
  }();
  (void)done;
}

using plat::wx::test::PumpUntil;

void Pump(int rounds = 5) {
  for (int i = 0; i < rounds; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxYield();
    wxTheApp->ProcessIdle();
  }
}

class SurfaceFailure : public CException {
 public:
  CString GetMessage() const override { return u"The stitch table is full."; }
};

// A view that draws a little scene and records the input it gets.
class SceneView : public CView {
  PLAT_DECLARE_DYNCREATE(SceneView)
 public:
  void OnDraw(CDC* dc) override {
    ++draws;
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, RGB(250, 248, 240));
    dc->FillSolidRect(10, 12, 40, 30, RGB(200, 30, 40));
    CPen pen(PS_SOLID, 3, RGB(20, 90, 200));
    CBrush brush(RGB(30, 160, 60));
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Ellipse(60, 20, 140, 90);
    dc->MoveTo(0, client.Height() - 1);
    dc->LineTo(client.Width() - 1, 0);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
  }
  void OnLButtonDown(UINT flags, CPoint point) {
    if (throwOnClick) {
      throwOnClick = false;
      throw SurfaceFailure();
    }
    clicks.push_back({flags, point});
  }
  void OnLButtonDblClk(UINT, CPoint point) { doubleClicks.push_back(point); }
  LRESULT OnGesture(WPARAM id, LPARAM lParam) {
    gestures.push_back(*reinterpret_cast<const plat::GestureInfo*>(lParam));
    EXPECT_EQ(id, gestures.back().id);
    return 0;
  }
  void OnKeyDown(UINT key, UINT, UINT) { keys.push_back(key); }
  void OnChar(UINT ch, UINT, UINT) { chars.push_back(ch); }
  void OnTimer(UINT_PTR id) {
    if (++ticks == 2) KillTimer(id);
  }

  struct Click {
    UINT flags;
    CPoint point;
  };
  std::vector<Click> clicks;
  std::vector<CPoint> doubleClicks;
  std::vector<plat::GestureInfo> gestures;
  std::vector<UINT> keys;
  std::vector<UINT> chars;
  int draws = 0;
  int ticks = 0;
  bool throwOnClick = false;
  DECLARE_MESSAGE_MAP()
};
PLAT_IMPLEMENT_DYNCREATE(SceneView, CView)
BEGIN_MESSAGE_MAP(SceneView, CView)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
  ON_MESSAGE(WM_GESTURE, OnGesture)
  ON_WM_KEYDOWN()
  ON_WM_CHAR()
  ON_WM_TIMER()
END_MESSAGE_MAP()

// A docking bar with nothing on it.
class PaneBar : public CControlBar {
 public:
  BOOL Create(CWnd* parent, UINT id) {
    return CreateBar(u"AfxControlBar", WS_CHILD | WS_VISIBLE | CBRS_LEFT, CRect(0, 0, 120, 160), parent, id);
  }
};

class BarFrame : public CFrameWnd {
  PLAT_DECLARE_DYNCREATE(BarFrame)
 public:
  BarFrame() { m_bAutoDelete = FALSE; }
  int OnCreate(LPCREATESTRUCT cs) {
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    const UINT buttons[] = {kSave, ID_SEPARATOR, kBold};
    if (!toolBar.CreateEx(this) || !toolBar.SetButtons(buttons, 3)) return -1;
    const UINT indicators[] = {ID_SEPARATOR};
    if (!statusBar.Create(this) || !statusBar.SetIndicators(indicators, 1)) return -1;
    if (!pane.Create(this, kPaneId)) return -1;
    pane.EnableDocking(CBRS_ALIGN_ANY);
    plat::DockControlBar(&pane, AFX_IDW_DOCKBAR_LEFT);
    return 0;
  }
  void OnSave() { ++saves; }
  void OnUpdateSave(CCmdUI* ui) { ui->Enable(saveEnabled); }
  void OnBold() {}

  CToolBar toolBar;
  CStatusBar statusBar;
  PaneBar pane;
  bool saveEnabled = true;
  int saves = 0;
  DECLARE_MESSAGE_MAP()
};
PLAT_IMPLEMENT_DYNCREATE(BarFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(BarFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_COMMAND(kSave, OnSave)
  ON_UPDATE_COMMAND_UI(kSave, OnUpdateSave)
  ON_COMMAND(kBold, OnBold)
END_MESSAGE_MAP()

class MainMdiFrame : public CMDIFrameWnd {
  PLAT_DECLARE_DYNCREATE(MainMdiFrame)
 public:
  MainMdiFrame() { m_bAutoDelete = FALSE; }
  void OnWindowCommand() {}
  DECLARE_MESSAGE_MAP()
};
PLAT_IMPLEMENT_DYNCREATE(MainMdiFrame, CMDIFrameWnd)
BEGIN_MESSAGE_MAP(MainMdiFrame, CMDIFrameWnd)
  // The program handles the Window commands: tabs still cannot cascade or tile.
  ON_COMMAND(kWindowNew, OnWindowCommand)
  ON_COMMAND(kWindowCascade, OnWindowCommand)
  ON_COMMAND(kWindowTileHorz, OnWindowCommand)
END_MESSAGE_MAP()

class DesignChild : public CMDIChildWnd {
  PLAT_DECLARE_DYNCREATE(DesignChild)
};
PLAT_IMPLEMENT_DYNCREATE(DesignChild, CMDIChildWnd)

class TestApp : public CWinApp {
 public:
  explicit TestApp(const CString& iniPath) : CWinApp(u"Kuv") { m_pszProfileName = iniPath; }
  BOOL OnIdle(LONG count) override {
    idleCounts.push_back(count);
    return CWinApp::OnIdle(count);
  }
  std::vector<LONG> idleCounts;
};

class WxFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!plat::wx::StartToolkit(nullptr, 0, nullptr)) GTEST_SKIP() << "no display";
    RegisterResources();
    plat::MessageQueue::ResetQuit();
  }
  void TearDown() override {
    if (!wxTheApp) return;
    Pump();
    plat::MessageQueue::ResetQuit();
  }

  // A frame with a view, shown, once its view has painted.
  BarFrame* ShowFrameWithView(SceneView** view) {
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(SceneView);
    auto* frame = new BarFrame;
    if (!frame->LoadFrame(kFrameId, WS_OVERLAPPEDWINDOW, nullptr, &context)) {
      delete frame;
      return nullptr;
    }
    frame->InitialUpdateFrame(nullptr, FALSE);
    m_app.m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    *view = DYNAMIC_DOWNCAST(SceneView, frame->GetActiveView());
    if (!*view) return frame;
    wxWindow* canvas = WidgetOf((*view)->m_hWnd);
    PumpUntil([&] {
      return canvas && canvas->IsShownOnScreen() && (*view)->draws > 0 &&
             canvas->GetSize() == wxSize((*view)->m_hWnd->rect.Width(), (*view)->m_hWnd->rect.Height());
    });
    Pump();
    return frame;
  }

  void Destroy(CFrameWnd* frame) {
    frame->DestroyWindow();
    delete frame;
    Pump();
  }

  plat::test::TempFolder m_folder;
  TestApp m_app{m_folder / u"Kuv.ini"};
};

TEST_F(WxFrameTest, FrameShowsMenuToolBarStatusBarAndDockedPane) {
  SceneView* view = nullptr;
  BarFrame* frame = ShowFrameWithView(&view);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(view, nullptr);
  auto* wxframe = dynamic_cast<wxFrame*>(WidgetOf(frame->m_hWnd));
  ASSERT_NE(wxframe, nullptr);
  EXPECT_TRUE(wxframe->IsShown());

  // The menu bar mirrors the model; choosing an item sends the command to the frame.
  wxMenuBar* menuBar = wxframe->GetMenuBar();
  ASSERT_NE(menuBar, nullptr);
  ASSERT_EQ(menuBar->GetMenuCount(), 1u);
  EXPECT_EQ(menuBar->GetMenuLabelText(0), "File");
  wxMenuItem* save = menuBar->FindItem(WxIdOf(kSave));
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->GetItemLabelText(), "Save");
  wxCommandEvent choose(wxEVT_MENU, WxIdOf(kSave));
  choose.SetEventObject(wxframe);
  wxframe->GetEventHandler()->ProcessEvent(choose);
  EXPECT_EQ(frame->saves, 1);

  // The bars: the tool bar and the docked pane are AUI panes, the status bar the frame's own.
  wxAuiManager* manager = plat::wx::AuiManagerOf(frame->m_hWnd);
  ASSERT_NE(manager, nullptr);
  auto* toolBar = dynamic_cast<wxAuiToolBar*>(WidgetOf(frame->toolBar.m_hWnd));
  ASSERT_NE(toolBar, nullptr);
  EXPECT_TRUE(manager->GetPane(toolBar).IsToolbar());
  EXPECT_EQ(toolBar->GetToolCount(), 3u);
  const wxAuiPaneInfo& pane = manager->GetPane(WidgetOf(frame->pane.m_hWnd));
  ASSERT_TRUE(pane.IsOk());
  EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_LEFT);
  EXPECT_TRUE(pane.IsShown());
  EXPECT_EQ(wxframe->GetStatusBar(), WidgetOf(frame->statusBar.m_hWnd));

  // The view's window is where the layout put its widget.
  wxWindow* canvas = WidgetOf(view->m_hWnd);
  const CRect r = view->m_hWnd->rect;
  EXPECT_EQ(canvas->GetRect(), wxRect(r.left, r.top, r.Width(), r.Height()));

  // An update handler disables Save: after the idle update the tool button and the menu item are disabled.
  frame->saveEnabled = false;
  ASSERT_TRUE(PumpUntil([&] { return !toolBar->GetToolEnabled(WxIdOf(kSave)); }));
  EXPECT_FALSE(menuBar->FindItem(WxIdOf(kSave))->IsEnabled());
  EXPECT_TRUE(toolBar->GetToolEnabled(WxIdOf(kBold)));
  // A click on the disabled button (as a stale widget would report it) does not run the command.
  wxCommandEvent click(wxEVT_TOOL, WxIdOf(kSave));
  click.SetEventObject(toolBar);
  toolBar->GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(frame->saves, 1);
  frame->saveEnabled = true;
  ASSERT_TRUE(PumpUntil([&] { return toolBar->GetToolEnabled(WxIdOf(kSave)); }));
  toolBar->GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(frame->saves, 2);

  // The status bar shows the frame's message.
  frame->SetMessageText(u"Ready to stitch");
  EXPECT_EQ(wxframe->GetStatusBar()->GetStatusText(0), "Ready to stitch");

  Destroy(frame);
}

TEST_F(WxFrameTest, PaneLayoutIsSavedToTheProfileAndRestoredOnTheNextStart) {
  SceneView* view = nullptr;
  BarFrame* frame = ShowFrameWithView(&view);
  ASSERT_NE(frame, nullptr);
  wxAuiManager* manager = plat::wx::AuiManagerOf(frame->m_hWnd);
  ASSERT_NE(manager, nullptr);

  // The user drags the pane to the right, into a second row.
  wxAuiPaneInfo& pane = manager->GetPane(WidgetOf(frame->pane.m_hWnd));
  pane.Right().Row(1);
  manager->Update();
  Pump();
  EXPECT_EQ(frame->pane.GetPlacement().side, plat::DockSide::Right);  // the model followed on idle
  EXPECT_EQ(frame->pane.GetPlacement().row, 1);
  const wxString before = manager->SavePerspective();
  Destroy(frame);

  const CString stored = m_app.GetProfileString(plat::wx::kLayoutSection, u"BarFrame", u"");
  EXPECT_FALSE(stored.IsEmpty());

  // The next start makes its bars where its code says (left) and shows the saved layout.
  frame = ShowFrameWithView(&view);
  ASSERT_NE(frame, nullptr);
  manager = plat::wx::AuiManagerOf(frame->m_hWnd);
  ASSERT_NE(manager, nullptr);
  const wxAuiPaneInfo& restored = manager->GetPane(WidgetOf(frame->pane.m_hWnd));
  EXPECT_EQ(restored.dock_direction, wxAUI_DOCK_RIGHT);
  EXPECT_EQ(restored.dock_row, 1);
  EXPECT_TRUE(restored.IsShown());
  EXPECT_EQ(manager->SavePerspective(), before);
  EXPECT_EQ(frame->pane.GetPlacement().side, plat::DockSide::Right);
  EXPECT_TRUE(manager->GetPane(WidgetOf(frame->toolBar.m_hWnd)).IsShown());
  Destroy(frame);
}

TEST_F(WxFrameTest, ScreenShowsTheViewsSurfacePixelForPixel) {
  SceneView* view = nullptr;
  BarFrame* frame = ShowFrameWithView(&view);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(view, nullptr);
  ASSERT_GT(view->draws, 0);
  wxWindow* canvas = WidgetOf(view->m_hWnd);
  const plat::Surface* surface = plat::WindowSurface(view->m_hWnd);
  ASSERT_NE(surface, nullptr);
  const wxSize size = canvas->GetClientSize();
  ASSERT_EQ(size, wxSize(surface->Width(), surface->Height()));
  ASSERT_GT(size.x, 150);
  ASSERT_GT(size.y, 100);
  canvas->Refresh();
  canvas->Update();
  Pump();

  // What the screen shows of the view's widget.
  wxBitmap shot(size.x, size.y, 24);
  {
    wxScreenDC screen;
    wxMemoryDC memory(shot);
    const wxPoint at = canvas->ClientToScreen(wxPoint(0, 0));
    memory.Blit(0, 0, size.x, size.y, &screen, at.x, at.y);
  }
  const wxImage image = shot.ConvertToImage();
  int differences = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const std::uint32_t pixel = surface->Row(y)[x];
      const bool same = image.GetRed(x, y) == ((pixel >> 16) & 0xFF) && image.GetGreen(x, y) == ((pixel >> 8) & 0xFF) &&
                        image.GetBlue(x, y) == (pixel & 0xFF);
      if (!same) ++differences;
    }
  }
  EXPECT_EQ(differences, 0);
  // The scene is there (not a blank surface on a blank screen).
  EXPECT_EQ(surface->Row(20)[20], plat::ColorToPixel(RGB(200, 30, 40)));
  Destroy(frame);
}

TEST_F(WxFrameTest, ClicksAndKeysReachTheWindowAsItsMessages) {
  SceneView* view = nullptr;
  BarFrame* frame = ShowFrameWithView(&view);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(view, nullptr);
  wxWindow* canvas = WidgetOf(view->m_hWnd);

  wxMouseEvent press(wxEVT_LEFT_DOWN);
  press.SetPosition(wxPoint(37, 21));
  press.m_leftDown = true;
  press.m_shiftDown = true;
  press.SetEventObject(canvas);
  canvas->GetEventHandler()->ProcessEvent(press);
  ASSERT_EQ(view->clicks.size(), 1u);
  EXPECT_EQ(view->clicks[0].point, CPoint(37, 21));
  EXPECT_EQ(view->clicks[0].flags, UINT(MK_LBUTTON | MK_SHIFT));

  struct KeyCase {
    int wxKey;
    UINT vk;
  };
  const KeyCase cases[] = {{'A', 'A'}, {'7', '7'}, {WXK_F5, VK_F5}, {WXK_LEFT, VK_LEFT}, {WXK_PAGEDOWN, VK_NEXT},
                           {WXK_DELETE, VK_DELETE}, {WXK_RETURN, VK_RETURN}, {WXK_NUMPAD7, VK_NUMPAD7},
                           {';', VK_OEM_1}, {WXK_SHIFT, VK_SHIFT}};
  for (const KeyCase& c : cases) {
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = c.wxKey;
    key.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(key);
    wxKeyEvent up(wxEVT_KEY_UP);
    up.m_keyCode = c.wxKey;
    up.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(up);
  }
  std::vector<UINT> expected;
  for (const KeyCase& c : cases) expected.push_back(c.vk);
  EXPECT_EQ(view->keys, expected);

  // Characters come as WM_CHAR; the Delete key makes none.
  for (int ch : {int('x'), int(WXK_DELETE), 0x4E2D}) {
    wxKeyEvent typed(wxEVT_CHAR);
    typed.m_keyCode = ch < WXK_START ? ch : WXK_NONE;
    typed.m_uniChar = ch == WXK_DELETE ? WXK_DELETE : ch;
    typed.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(typed);
  }
  EXPECT_EQ(view->chars, (std::vector<UINT>{'x', 0x4E2D}));
  Destroy(frame);
}

TEST_F(WxFrameTest, DoubleClicksAndGesturesArriveAsTheSystemSendsThem) {
  SceneView* view = nullptr;
  BarFrame* frame = ShowFrameWithView(&view);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(view, nullptr);
  wxWindow* canvas = WidgetOf(view->m_hWnd);
  auto send = [&](wxEvent& event) {
    event.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(event);
  };
  // GTK reports press, release, press, double click, release: the system's order is press, release, double
  // click, release, so the second press is the double click and wx's own is dropped.
  const long t0 = 100000;
  for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP}) {
    wxMouseEvent mouse(type);
    mouse.SetPosition(wxPoint(50, 40));
    mouse.SetTimestamp(t0 + 80);
    mouse.m_leftDown = type != wxEVT_LEFT_UP;
    send(mouse);
  }
  EXPECT_EQ(view->clicks.size(), 1u);
  EXPECT_EQ(view->doubleClicks, std::vector<CPoint>{CPoint(50, 40)});

  // A pinch: the scale since it began; a pan: each step from where the last one ended.
  wxZoomGestureEvent zoom;
  zoom.SetPosition(wxPoint(60, 50));
  zoom.SetGestureStart();
  zoom.SetZoomFactor(1.0);
  send(zoom);
  wxZoomGestureEvent zoomEnd;
  zoomEnd.SetPosition(wxPoint(60, 50));
  zoomEnd.SetGestureEnd();
  zoomEnd.SetZoomFactor(1.5);
  send(zoomEnd);
  wxPanGestureEvent pan;
  pan.SetPosition(wxPoint(10, 10));
  pan.SetGestureStart();
  send(pan);
  wxPanGestureEvent panMove;
  panMove.SetDelta(wxPoint(5, -3));
  send(panMove);
  ASSERT_EQ(view->gestures.size(), 4u);
  EXPECT_EQ(view->gestures[0].id, UINT(GID_ZOOM));
  EXPECT_EQ(view->gestures[0].flags, DWORD(GF_BEGIN));
  EXPECT_EQ(view->gestures[0].point, CPoint(60, 50));
  EXPECT_EQ(view->gestures[1].flags, DWORD(GF_END));
  EXPECT_DOUBLE_EQ(view->gestures[1].zoom, 1.5);
  EXPECT_EQ(view->gestures[3].id, UINT(GID_PAN));
  EXPECT_EQ(view->gestures[3].panFrom, CPoint(10, 10));
  EXPECT_EQ(view->gestures[3].point, CPoint(15, 7));
  Destroy(frame);
}

TEST_F(WxFrameTest, AThrowingHandlerShowsAMessageBoxAndTheProgramGoesOn) {
  SceneView* view = nullptr;
  BarFrame* frame = ShowFrameWithView(&view);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(view, nullptr);
  plat::ScriptedMessageBoxes boxes;
  wxWindow* canvas = WidgetOf(view->m_hWnd);
  // Far apart, so that the second press is not a double click.
  wxPoint at(5, 5);
  auto click = [&] {
    at += wxPoint(40, 30);
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(at);
    press.m_leftDown = true;
    press.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(press);
    wxMouseEvent release(wxEVT_LEFT_UP);
    release.SetPosition(at);
    release.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(release);
  };
  view->throwOnClick = true;
  click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, u"The stitch table is full.");
  EXPECT_TRUE(view->clicks.empty());

  click();
  EXPECT_EQ(view->clicks.size(), 1u);
  EXPECT_EQ(boxes.Shown().size(), 1u);
  Destroy(frame);
}

TEST_F(WxFrameTest, TimersTickThroughWxUntilKilled) {
  SceneView* view = nullptr;
  BarFrame* frame = ShowFrameWithView(&view);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(view, nullptr);
  view->SetTimer(7, 5);
  EXPECT_TRUE(PumpUntil([&] { return view->ticks >= 2; }));
  Pump();
  EXPECT_EQ(view->ticks, 2);  // the handler killed it on its second tick
  Destroy(frame);
}

TEST_F(WxFrameTest, IdleRunsTheApplicationsOnIdleWhileItAsksForMore) {
  m_app.idleCounts.clear();
  PumpUntil([&] { return m_app.idleCounts.size() >= 4; });
  // CWinApp::OnIdle asks for a second call only; the next idle period starts over at 0.
  const auto first = std::find(m_app.idleCounts.begin(), m_app.idleCounts.end(), 0);
  ASSERT_NE(first, m_app.idleCounts.end());
  ASSERT_NE(first + 1, m_app.idleCounts.end());
  EXPECT_EQ(first[1], 1);
  EXPECT_LE(*std::max_element(m_app.idleCounts.begin(), m_app.idleCounts.end()), 1);
}

TEST_F(WxFrameTest, MdiChildrenArePagesAndTabsCannotCascade) {
  auto* main = new MainMdiFrame;
  ASSERT_TRUE(main->LoadFrame(kMdiFrameId, WS_OVERLAPPEDWINDOW));
  m_app.m_pMainWnd = main;
  main->ShowWindow(SW_SHOW);
  auto makeChild = [&] {
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(SceneView);
    auto* child = new DesignChild;
    EXPECT_TRUE(child->LoadFrame(kChildId, WS_OVERLAPPEDWINDOW, main, &context));
    child->InitialUpdateFrame(nullptr, TRUE);
    return child;
  };
  DesignChild* first = makeChild();
  DesignChild* second = makeChild();
  auto* book = dynamic_cast<wxAuiNotebook*>(WidgetOf(main->m_hWndMDIClient));
  ASSERT_NE(book, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return book->GetPageCount() == 2; }));
  EXPECT_EQ(main->MDIGetActive(), second);
  EXPECT_EQ(book->GetPage(size_t(book->GetSelection())), WidgetOf(second->m_hWnd));

  // The user picks the first tab: its child frame becomes the active one.
  book->SetSelection(0);
  EXPECT_EQ(main->MDIGetActive(), first);

  // The Window menu: a new window may open, the arrangements cannot apply to tabs.
  ASSERT_TRUE(PumpUntil([&] {
    auto* frame = dynamic_cast<wxFrame*>(WidgetOf(main->m_hWnd));
    return frame && frame->GetMenuBar() && frame->GetMenuBar()->FindItem(WxIdOf(kWindowNew))->IsEnabled();
  }));
  wxMenuBar* bar = dynamic_cast<wxFrame*>(WidgetOf(main->m_hWnd))->GetMenuBar();
  EXPECT_FALSE(bar->FindItem(WxIdOf(kWindowCascade))->IsEnabled());
  EXPECT_FALSE(bar->FindItem(WxIdOf(kWindowTileHorz))->IsEnabled());

  // Closing a child takes its page away.
  first->DestroyWindow();
  EXPECT_EQ(book->GetPageCount(), 1u);
  main->DestroyWindow();
  delete main;
  Pump();
}

// A program as RunApplication runs it: its main window is closed from the first idle time.
class ClosingProgram : public CWinApp {
 public:
  ClosingProgram() : CWinApp(u"Kuv") {}
  BOOL InitInstance() override {
    std::fprintf(stderr, "init:%s\n", m_lpCmdLine.ToUtf8().c_str());
    auto* frame = new CFrameWnd;
    if (!frame->LoadFrame(kFrameId, WS_OVERLAPPEDWINDOW)) return FALSE;
    m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    return TRUE;
  }
  BOOL OnIdle(LONG count) override {
    if (count == 0 && m_idlePeriods++ == 0) m_pMainWnd->PostMessage(WM_CLOSE);
    return CWinApp::OnIdle(count);
  }
  int ExitInstance() override {
    std::fprintf(stderr, "exit:%s\n", m_pMainWnd ? "window-left" : "after-close");
    CWinApp::ExitInstance();
    return 7;
  }

 private:
  int m_idlePeriods = 0;
};

int RunClosingProgram() {
  RegisterResources();
  ClosingProgram program;
  char name[] = "kuv";
  char file[] = "/designs/rose.emf";
  char* argv[] = {name, file, nullptr};
  return plat::wx::RunApplication(program, 2, argv);
}

TEST(WxApplication, RunsInitInstanceTheLoopAndExitInstance) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(RunClosingProgram()), ::testing::ExitedWithCode(7),
              "init:/designs/rose.emf.*exit:after-close");
}

TEST(WxIdMap, StandardButtonsMapToStockIdsAndEveryOtherIdStaysClearOfThem) {
  EXPECT_EQ(WxIdOf(IDOK), wxID_OK);
  EXPECT_EQ(WxIdOf(IDCANCEL), wxID_CANCEL);
  EXPECT_EQ(WxIdOf(0), wxID_ANY);
  EXPECT_EQ(WxIdOf(UINT(IDC_STATIC)), wxID_ANY);
  // Core ids in wx's stock range get ids of their own, stable and two-way.
  const int id = WxIdOf(5100);
  EXPECT_NE(id, wxID_OK);
  EXPECT_TRUE(id < wxID_LOWEST || id > wxID_HIGHEST);
  EXPECT_EQ(WxIdOf(5100), id);
  EXPECT_EQ(plat::wx::CoreIdOf(id), 5100u);
  EXPECT_EQ(plat::wx::CoreIdOf(wxID_OK), UINT(IDOK));
  UINT core = 0;
  EXPECT_FALSE(plat::wx::FindCoreId(wxID_HELP, &core));
}

TEST(WxKeyMap, VirtualKeysRoundTrip) {
  for (UINT vk : {UINT('A'), UINT('Z'), UINT('0'), UINT(VK_F1), UINT(VK_F12), UINT(VK_HOME), UINT(VK_NEXT),
                  UINT(VK_INSERT), UINT(VK_ESCAPE), UINT(VK_TAB), UINT(VK_BACK), UINT(VK_SPACE), UINT(VK_CONTROL),
                  UINT(VK_MENU), UINT(VK_NUMPAD0), UINT(VK_DECIMAL), UINT(VK_OEM_PLUS), UINT(VK_OEM_7)})
    EXPECT_EQ(plat::wx::VirtualKeyOf(plat::wx::WxKeyOf(vk)), vk) << vk;
  EXPECT_EQ(plat::wx::VirtualKeyOf('q'), UINT('Q'));
  EXPECT_EQ(plat::wx::VirtualKeyOf(WXK_NUMPAD_ENTER), UINT(VK_RETURN));
  EXPECT_EQ(plat::wx::VirtualKeyOf('?'), UINT(VK_OEM_2));
  EXPECT_EQ(plat::wx::VirtualKeyOf(WXK_NONE), 0u);
}

}  // namespace
