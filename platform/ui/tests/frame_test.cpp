#include <gtest/gtest.h>

#include "platform/gfx/gdi_constants.h"
#include "platform/io/resources.h"
#include "platform/testkit/temp_folder.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

namespace {

constexpr UINT kSdiId = 40201;
constexpr UINT kMainId = 40202;
constexpr UINT kChildId = 40203;
constexpr UINT kViewCommand = 32856;   // handled by the view, and by the frame as well
constexpr UINT kFrameCommand = 32857;  // handled by the frame only
constexpr UINT kDocCommand = 32858;    // handled by the document
constexpr UINT kAppCommand = 32859;    // handled by the application
constexpr UINT kPromptId = 40210;

constexpr plat::StringEntry kStrings[] = {
    {kSdiId, u"Kuv\nDesign\nDesign\n\n.emf\n\n"},
    {kMainId, u"Kuv"},
    {kChildId, u"\nDesign\nDesign\n\n.emf\n\n"},
    {kPromptId, u"Save the design\nSave"},
};

struct Log {
  std::vector<std::string> events;
  int docsDeleted = 0;
  int viewsDeleted = 0;
};
Log g_log;

class TestDoc : public CDocument {
  PLAT_DECLARE_DYNCREATE(TestDoc)
 public:
  ~TestDoc() override { ++g_log.docsDeleted; }
  void OnDocCommand() { g_log.events.push_back("doc"); }
  DECLARE_MESSAGE_MAP()
};
PLAT_IMPLEMENT_DYNCREATE(TestDoc, CDocument)
BEGIN_MESSAGE_MAP(TestDoc, CDocument)
  ON_COMMAND(kDocCommand, OnDocCommand)
END_MESSAGE_MAP()

class TestView : public CView {
  PLAT_DECLARE_DYNCREATE(TestView)
 public:
  ~TestView() override { ++g_log.viewsDeleted; }
  void OnDraw(CDC* dc) override {
    ++draws;
    dc->FillSolidRect(10, 10, 20, 20, RGB(255, 0, 0));
  }
  void OnInitialUpdate() override {
    ++initialUpdates;
    CView::OnInitialUpdate();
  }
  void OnLButtonDown(UINT, CPoint p) { clicks.push_back(p); }
  void OnViewCommand() { g_log.events.push_back("view"); }
  void OnUpdateViewCommand(CCmdUI* ui) { ui->Enable(enabled); }

  std::vector<CPoint> clicks;
  int draws = 0;
  int initialUpdates = 0;
  bool enabled = true;
  DECLARE_MESSAGE_MAP()
};
PLAT_IMPLEMENT_DYNCREATE(TestView, CView)
BEGIN_MESSAGE_MAP(TestView, CView)
  ON_WM_LBUTTONDOWN()
  ON_COMMAND(kViewCommand, OnViewCommand)
  ON_UPDATE_COMMAND_UI(kViewCommand, OnUpdateViewCommand)
END_MESSAGE_MAP()

// A view without handlers of its own: commands fall through to the document and the frame.
class QuietView : public CView {
  PLAT_DECLARE_DYNCREATE(QuietView)
};
PLAT_IMPLEMENT_DYNCREATE(QuietView, CView)

class TestFrame : public CFrameWnd {
  PLAT_DECLARE_DYNCREATE(TestFrame)
 public:
  void OnViewCommand() { g_log.events.push_back("frame:view-command"); }
  void OnFrameCommand() { g_log.events.push_back("frame"); }
  DECLARE_MESSAGE_MAP()
};
PLAT_IMPLEMENT_DYNCREATE(TestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(TestFrame, CFrameWnd)
  ON_COMMAND(kViewCommand, OnViewCommand)
  ON_COMMAND(kFrameCommand, OnFrameCommand)
END_MESSAGE_MAP()

class TestChild : public CMDIChildWnd {
  PLAT_DECLARE_DYNCREATE(TestChild)
};
PLAT_IMPLEMENT_DYNCREATE(TestChild, CMDIChildWnd)

class TestApp : public CWinApp {
 public:
  TestApp() : CWinApp(u"Kuv") {}
  void OnAppCommand() { g_log.events.push_back("app"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestApp, CWinApp)
  ON_COMMAND(kAppCommand, OnAppCommand)
END_MESSAGE_MAP()

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Resources::Global().Register(plat::ResourceTables{.strings = kStrings});
    plat::MessageQueue::ResetQuit();
    g_log = Log();
  }
  void TearDown() override {
    plat::MessageQueue::Pump();
    plat::MessageQueue::ResetQuit();
  }

  // A frame built directly, the way a template builds it: the context names the document and the view class.
  TestFrame* MakeFrame(CDocument* doc, CRuntimeClass* viewClass, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE) {
    CCreateContext context;
    context.m_pCurrentDoc = doc;
    context.m_pNewViewClass = viewClass;
    auto* frame = new TestFrame;
    if (!frame->LoadFrame(kSdiId, style, nullptr, &context)) return nullptr;
    frame->InitialUpdateFrame(doc, FALSE);
    return frame;
  }

  TestApp m_app;
  plat::ScriptedMessageBoxes m_boxes;
};

TEST_F(FrameTest, CommandsGoToTheViewFirstThenDocumentFrameAndApplication) {
  auto* doc = new TestDoc;
  TestFrame* frame = MakeFrame(doc, RUNTIME_CLASS(TestView));
  ASSERT_NE(frame, nullptr);
  auto* view = DYNAMIC_DOWNCAST(TestView, frame->GetActiveView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(frame->GetActiveDocument(), doc);
  EXPECT_EQ(view->GetParentFrame(), frame);

  for (UINT id : {kViewCommand, kFrameCommand, kDocCommand, kAppCommand}) frame->SendMessage(WM_COMMAND, id, 0);
  EXPECT_EQ(g_log.events, (std::vector<std::string>{"view", "frame", "doc", "app"}));

  // The view's update handler disables the command: its state says so and the command no longer runs.
  view->enabled = false;
  CCmdUI state;
  state.m_nID = kViewCommand;
  state.DoUpdate(frame, TRUE);
  EXPECT_FALSE(state.m_bEnabled);
  g_log.events.clear();
  frame->SendMessage(WM_COMMAND, kViewCommand, 0);
  EXPECT_TRUE(g_log.events.empty());

  // Commands with a handler somewhere on the route are enabled; others are not.
  CCmdUI docState, unknown;
  docState.m_nID = kDocCommand;
  docState.DoUpdate(frame, TRUE);
  EXPECT_TRUE(docState.m_bEnabled);
  unknown.m_nID = 40999;
  unknown.DoUpdate(frame, TRUE);
  EXPECT_FALSE(unknown.m_bEnabled);

  frame->DestroyWindow();
  EXPECT_EQ(g_log.viewsDeleted, 1);
  EXPECT_EQ(g_log.docsDeleted, 1);  // its last view went
}

TEST_F(FrameTest, FrameHandlesWhatTheViewLeaves) {
  auto* doc = new TestDoc;
  TestFrame* frame = MakeFrame(doc, RUNTIME_CLASS(QuietView));
  ASSERT_NE(frame, nullptr);
  frame->SendMessage(WM_COMMAND, kViewCommand, 0);
  EXPECT_EQ(g_log.events, std::vector<std::string>{"frame:view-command"});
  frame->DestroyWindow();
}

TEST_F(FrameTest, HiddenTemplateFrameTakesClicksAndPaintsItsBackSurface) {
  auto* templ = new CSingleDocTemplate(kSdiId, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame),
                                       RUNTIME_CLASS(TestView));
  m_app.AddDocTemplate(templ);
  CDocument* doc = templ->OpenDocumentFile(nullptr, FALSE);
  ASSERT_NE(doc, nullptr);
  POSITION pos = doc->GetFirstViewPosition();
  auto* view = DYNAMIC_DOWNCAST(TestView, doc->GetNextView(pos));
  ASSERT_NE(view, nullptr);
  CFrameWnd* frame = view->GetParentFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(AfxGetMainWnd(), frame);
  EXPECT_FALSE(frame->IsWindowVisible());
  EXPECT_EQ(doc->GetTitle(), u"Design");
  EXPECT_EQ(view->initialUpdates, 0);  // a hidden frame's views are not started

  // The view covers the frame's client area, and follows it.
  frame->MoveWindow(100, 50, 640, 480);
  CRect frameClient, viewRect;
  frame->GetClientRect(&frameClient);
  view->GetWindowRect(&viewRect);
  frame->ScreenToClient(&viewRect);
  EXPECT_EQ(viewRect, frameClient);

  // A click arrives at the view's client point.
  CPoint client(170, 90);  // a screen point
  view->ScreenToClient(&client);
  MSG msg;
  msg.hwnd = view->m_hWnd;
  msg.message = WM_LBUTTONDOWN;
  msg.wParam = MK_LBUTTON;
  msg.lParam = PointToLParam(client);
  plat::DispatchInputMessage(msg);
  ASSERT_EQ(view->clicks.size(), 1u);
  EXPECT_EQ(view->clicks[0], CPoint(70, 40));

  // Painting draws on the view's back surface, the size of its client area.
  std::vector<CRect> changed;
  plat::SetSurfaceChangedHandler([&](HWND hwnd, const CRect& rect) {
    if (hwnd == view->m_hWnd) changed.push_back(rect);
  });
  view->Invalidate();
  plat::MessageQueue::Pump();
  EXPECT_EQ(view->draws, 1);
  plat::Surface* surface = plat::WindowSurface(view->m_hWnd);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->Width(), viewRect.Width());
  EXPECT_EQ(surface->Height(), viewRect.Height());
  EXPECT_EQ(surface->Row(15)[15], plat::ColorToPixel(RGB(255, 0, 0)));
  EXPECT_EQ(surface->Row(35)[35], plat::ColorToPixel(RGB(255, 255, 255)));
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0], CRect(0, 0, viewRect.Width(), viewRect.Height()));
  plat::MessageQueue::Pump();
  EXPECT_EQ(view->draws, 1);  // nothing waits any more
  plat::SetSurfaceChangedHandler(nullptr);

  frame->DestroyWindow();
  EXPECT_EQ(g_log.docsDeleted, 1);
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
  EXPECT_TRUE(plat::MessageQueue::QuitRequested());  // the main window went
}

TEST_F(FrameTest, PaintOnlyDrawsTheAreaWaitingForIt) {
  auto* doc = new TestDoc;
  TestFrame* frame = MakeFrame(doc, RUNTIME_CLASS(TestView));
  ASSERT_NE(frame, nullptr);
  auto* view = DYNAMIC_DOWNCAST(TestView, frame->GetActiveView());
  plat::MessageQueue::Pump();
  const int drawsBefore = view->draws;
  {
    CClientDC dc(view);
    dc.FillSolidRect(0, 0, 100, 100, RGB(0, 0, 255));
  }
  const CRect part(0, 0, 12, 12);
  view->InvalidateRect(&part, FALSE);
  view->UpdateWindow();
  EXPECT_EQ(view->draws, drawsBefore + 1);
  plat::Surface* surface = plat::WindowSurface(view->m_hWnd);
  EXPECT_EQ(surface->Row(11)[11], plat::ColorToPixel(RGB(255, 0, 0)));  // inside the invalid part
  EXPECT_EQ(surface->Row(20)[20], plat::ColorToPixel(RGB(0, 0, 255)));  // outside: left alone
  // Growing the view keeps what is there and adds white.
  CRect old;
  view->GetClientRect(&old);
  view->MoveWindow(0, 0, old.Width() + 100, old.Height() + 50, FALSE);
  surface = plat::WindowSurface(view->m_hWnd);
  EXPECT_EQ(surface->Width(), old.Width() + 100);
  EXPECT_EQ(surface->Height(), old.Height() + 50);
  EXPECT_EQ(surface->Row(20)[20], plat::ColorToPixel(RGB(0, 0, 255)));
  EXPECT_EQ(surface->Row(old.Height() + 49)[old.Width() + 99], plat::ColorToPixel(RGB(255, 255, 255)));
  frame->DestroyWindow();
}

TEST_F(FrameTest, TitleAndStatusText) {
  auto* doc = new TestDoc;
  TestFrame* frame = MakeFrame(doc, RUNTIME_CLASS(TestView));
  ASSERT_NE(frame, nullptr);
  frame->ShowWindow(SW_SHOW);  // hidden frames are not numbered or retitled by their document
  doc->SetTitle(u"Design");
  CString text;
  frame->GetWindowText(text);
  EXPECT_EQ(text, u"Kuv - Design");
  doc->SetPathName(u"/designs/rose.emf", FALSE);
  frame->GetWindowText(text);
  EXPECT_EQ(text, u"Kuv - rose.emf");
  frame->ModifyStyle(0, FWS_PREFIXTITLE);
  frame->OnUpdateFrameTitle(TRUE);
  frame->GetWindowText(text);
  EXPECT_EQ(text, u"rose.emf - Kuv");

  // The status text is kept, and shown by a status bar when the frame has one.
  CWnd statusBar;
  ASSERT_TRUE(statusBar.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 0xE801));
  frame->SendMessage(WM_SETMESSAGESTRING, kPromptId, 0);
  EXPECT_EQ(frame->GetMessageText(), u"Save the design");
  statusBar.GetWindowText(text);
  EXPECT_EQ(text, u"Save the design");
  frame->SetMessageText(u"12.5 mm");
  EXPECT_EQ(frame->GetMessageText(), u"12.5 mm");
  plat::MessageQueue::Pump();  // the idle text the frame posted when it was made
  EXPECT_EQ(frame->GetMessageText(), u"Ready");
  frame->DestroyWindow();
}

TEST_F(FrameTest, ClosingAskedAboutChangesFirst) {
  auto* templ = new CSingleDocTemplate(kSdiId, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame),
                                       RUNTIME_CLASS(TestView));
  m_app.AddDocTemplate(templ);
  CDocument* doc = templ->OpenDocumentFile(nullptr, TRUE);
  ASSERT_NE(doc, nullptr);
  CWnd* frame = AfxGetMainWnd();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsWindowVisible());
  doc->SetModifiedFlag();

  m_boxes.Answer(IDCANCEL);
  frame->SendMessage(WM_CLOSE);
  EXPECT_EQ(AfxGetMainWnd(), frame);  // still open
  EXPECT_EQ(g_log.docsDeleted, 0);

  m_boxes.Answer(IDNO);
  frame->SendMessage(WM_CLOSE);
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
  EXPECT_EQ(g_log.docsDeleted, 1);
  EXPECT_EQ(g_log.viewsDeleted, 1);
  EXPECT_TRUE(plat::MessageQueue::QuitRequested());
  EXPECT_EQ(m_boxes.Shown().size(), 2u);
}

// Accelerator translation as the menu module provides it: key F5 sends the view command to the target.
class FakeMenus : public plat::FrameMenuSupport {
 public:
  FakeMenus() { Install(this); }
  ~FakeMenus() override { Install(nullptr); }
  HMENU LoadMenu(UINT) override { return nullptr; }
  void DestroyMenu(HMENU) override {}
  HACCEL LoadAccelerators(UINT id) override { return id == kSdiId ? reinterpret_cast<HACCEL>(&m_table) : nullptr; }
  void DestroyAccelerators(HACCEL) override {}
  BOOL TranslateAccelerator(HWND target, HACCEL, MSG* msg) override {
    targets.push_back(target);
    if (msg->message != WM_KEYDOWN || msg->wParam != VK_F5) return FALSE;
    ::SendMessage(target, WM_COMMAND, MAKEWPARAM(kViewCommand, 1), 0);
    return TRUE;
  }
  std::vector<HWND> targets;

 private:
  int m_table = 0;
};

TEST_F(FrameTest, MainFrameAcceleratorsComeFirst) {
  FakeMenus menus;
  auto* templ = new CSingleDocTemplate(kSdiId, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame),
                                       RUNTIME_CLASS(TestView));
  m_app.AddDocTemplate(templ);
  CDocument* doc = templ->OpenDocumentFile(nullptr, TRUE);
  ASSERT_NE(doc, nullptr);
  auto* frame = static_cast<CFrameWnd*>(AfxGetMainWnd());
  CView* view = frame->GetActiveView();
  MSG msg;
  msg.hwnd = view->m_hWnd;
  msg.message = WM_KEYDOWN;
  msg.wParam = VK_F5;
  plat::DispatchInputMessage(msg);
  EXPECT_EQ(g_log.events, std::vector<std::string>{"view"});
  ASSERT_EQ(menus.targets.size(), 1u);
  EXPECT_EQ(menus.targets[0], frame->m_hWnd);
  frame->DestroyWindow();
}

// A control bar stand-in: counts the idle updates it is asked for.
class IdleProbe : public CWnd {
 public:
  LRESULT OnIdleUpdate(WPARAM disableIfNoHandler, LPARAM) {
    updates.push_back(disableIfNoHandler);
    return 0;
  }
  std::vector<WPARAM> updates;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(IdleProbe, CWnd)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

TEST_F(FrameTest, IdleUpdatesReachTheBarsOfAVisibleMainFrame) {
  auto* doc = new TestDoc;
  TestFrame* frame = MakeFrame(doc, RUNTIME_CLASS(TestView));
  ASSERT_NE(frame, nullptr);
  IdleProbe bar;
  ASSERT_TRUE(bar.Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, 0xE800));
  m_app.m_pMainWnd = frame;
  m_app.OnIdle(0);
  EXPECT_TRUE(bar.updates.empty());  // hidden: nothing to update
  frame->ShowWindow(SW_SHOW);
  EXPECT_TRUE(m_app.OnIdle(0));
  EXPECT_EQ(bar.updates, std::vector<WPARAM>{TRUE});
  EXPECT_FALSE(m_app.OnIdle(1));
  frame->DestroyWindow();
}

class MdiTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    m_main = new CMDIFrameWnd;
    ASSERT_TRUE(m_main->LoadFrame(kMainId));
    m_app.m_pMainWnd = m_main;
    m_main->ShowWindow(SW_SHOW);
    m_templ = new CMultiDocTemplate(kChildId, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestChild),
                                    RUNTIME_CLASS(TestView));
    m_app.AddDocTemplate(m_templ);
  }
  CString MainTitle() const {
    CString text;
    m_main->GetWindowText(text);
    return text;
  }
  CMDIChildWnd* ChildOf(CDocument* doc) const {
    POSITION pos = doc->GetFirstViewPosition();
    return DYNAMIC_DOWNCAST(CMDIChildWnd, doc->GetNextView(pos)->GetParentFrame());
  }

  CMDIFrameWnd* m_main = nullptr;
  CMultiDocTemplate* m_templ = nullptr;
};

TEST_F(MdiTest, ChildFramesActivateRouteAndTitle) {
  EXPECT_EQ(MainTitle(), u"Kuv");
  CDocument* first = m_templ->OpenDocumentFile(nullptr);
  CDocument* second = m_templ->OpenDocumentFile(nullptr);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->GetTitle(), u"Design1");
  EXPECT_EQ(second->GetTitle(), u"Design2");
  ASSERT_EQ(m_main->MDIGetChildren().size(), 2u);
  CMDIChildWnd* child1 = ChildOf(first);
  CMDIChildWnd* child2 = ChildOf(second);
  EXPECT_EQ(child1->GetMDIFrame(), m_main);
  EXPECT_EQ(m_main->MDIGetActive(), child2);
  EXPECT_EQ(m_main->GetActiveFrame(), child2);
  EXPECT_EQ(MainTitle(), u"Kuv - Design2");
  CString text;
  child2->GetWindowText(text);
  EXPECT_EQ(text, u"Design2");

  // Child frames fill the client window.
  CRect client, childRect;
  ::GetClientRect(m_main->m_hWndMDIClient, &client);
  child1->GetClientRect(&childRect);
  EXPECT_EQ(childRect, client);

  // Commands reach the active child's view.
  auto* view2 = DYNAMIC_DOWNCAST(TestView, child2->GetActiveView());
  auto* view1 = DYNAMIC_DOWNCAST(TestView, child1->GetActiveView());
  view2->enabled = true;
  m_main->SendMessage(WM_COMMAND, kViewCommand, 0);
  m_main->SendMessage(WM_COMMAND, kDocCommand, 0);
  EXPECT_EQ(g_log.events, (std::vector<std::string>{"view", "doc"}));

  m_main->MDINext();
  EXPECT_EQ(m_main->MDIGetActive(), child1);
  EXPECT_EQ(MainTitle(), u"Kuv - Design1");
  view1->enabled = false;  // the active view now decides
  CCmdUI state;
  state.m_nID = kViewCommand;
  state.DoUpdate(m_main, TRUE);
  EXPECT_FALSE(state.m_bEnabled);

  // Closing the active child asks about its changes and activates the other one.
  first->SetModifiedFlag();
  m_boxes.Answer(IDNO);
  child1->SendMessage(WM_CLOSE);
  EXPECT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(g_log.docsDeleted, 1);
  ASSERT_EQ(m_main->MDIGetChildren().size(), 1u);
  EXPECT_EQ(m_main->MDIGetActive(), child2);
  EXPECT_EQ(MainTitle(), u"Kuv - Design2");

  // The main frame closes the remaining documents with it.
  m_main->SendMessage(WM_CLOSE);
  EXPECT_EQ(g_log.docsDeleted, 2);
  EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(MdiTest, OpeningAnOpenFileActivatesItsFrame) {
  plat::test::TempFolder folder;
  const CString path = folder / u"rose.emf";
  {
    TestDoc doc;
    doc.m_bAutoDelete = FALSE;
    ASSERT_TRUE(doc.OnSaveDocument(path));
  }
  g_log.docsDeleted = 0;
  CDocument* opened = m_app.OpenDocumentFile(path);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->GetTitle(), u"rose.emf");
  CDocument* other = m_templ->OpenDocumentFile(nullptr);
  EXPECT_EQ(m_main->MDIGetActive(), ChildOf(other));
  EXPECT_EQ(m_app.OpenDocumentFile(path), opened);
  EXPECT_EQ(m_main->MDIGetActive(), ChildOf(opened));
  EXPECT_EQ(m_main->MDIGetChildren().size(), 2u);

  // A file that cannot be opened leaves no frame behind.
  EXPECT_EQ(m_app.OpenDocumentFile(folder / u"missing.emf"), nullptr);
  EXPECT_EQ(m_main->MDIGetChildren().size(), 2u);
  EXPECT_EQ(m_boxes.Shown().size(), 1u);
  m_main->DestroyWindow();
  EXPECT_EQ(g_log.docsDeleted, 3);  // the two open ones and the one that failed
}

}  // namespace
