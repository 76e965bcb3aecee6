#include "platform/ui/frame_wnd.h"

#include <algorithm>

#include "platform/io/resources.h"
#include "platform/ui/document.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

namespace {

constexpr UINT kStatusBarId = 0xE801;  // the status bar's window id, which shows the frame's status text

plat::FrameMenuSupport*& InstalledMenuSupport() {
  static plat::FrameMenuSupport* support = nullptr;
  return support;
}

// The part of `text` before its first '\n' (a string's prompt, a template's title).
CString FirstPart(const CString& text) {
  const int end = text.Find(u'\n');
  return end < 0 ? text : text.Left(end);
}

bool IsKeyMessage(UINT message) { return message >= WM_KEYDOWN && message <= WM_SYSCHAR; }

void SetTextIfChanged(CWnd* wnd, const CString& text) {
  CString current;
  wnd->GetWindowText(current);
  if (current != text) wnd->SetWindowText(text);
}

}  // namespace

namespace plat {

FrameMenuSupport* FrameMenuSupport::Get() {
  FrameMenuSupport* installed = InstalledMenuSupport();
  return installed ? installed : &MenuModuleFrameSupport();
}
void FrameMenuSupport::Install(FrameMenuSupport* support) { InstalledMenuSupport() = support; }

}  // namespace plat

CFrameWnd* CWnd::GetParentFrame() const {
  if (!plat::IsLiveWindow(m_hWnd)) return nullptr;
  for (HWND h = ::GetParent(m_hWnd); h; h = ::GetParent(h))
    if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, FromHandlePermanent(h))) return frame;
  return nullptr;
}

// ---- CFrameWnd ----

PLAT_IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(0, 0, 1024, 768);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_NCDESTROY()
  ON_WM_CLOSE()
  ON_WM_SIZE()
  ON_WM_SETFOCUS()
  ON_WM_ACTIVATE()
  ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
END_MESSAGE_MAP()

CFrameWnd::~CFrameWnd() {
  auto* support = plat::FrameMenuSupport::Get();
  if (m_hMenuDefault) {
    // A frame deleted with its window still open: the window must not keep a menu that is gone.
    if (plat::IsLiveWindow(m_hWnd) && m_hWnd->menu == m_hMenuDefault) m_hWnd->menu = nullptr;
    if (support) support->DestroyMenu(m_hMenuDefault);
  }
  if (m_hAccelTable && support) support->DestroyAccelerators(m_hAccelTable);
}

void CFrameWnd::LoadFrameResources(UINT resourceId, HMENU* menu) {
  m_nIDHelp = resourceId;
  if (const char16_t* text = plat::Resources::Global().FindString(resourceId)) m_strTitle = FirstPart(text);
  auto* support = plat::FrameMenuSupport::Get();
  if (support && !m_hAccelTable) m_hAccelTable = support->LoadAccelerators(resourceId);
  if (menu) *menu = support ? support->LoadMenu(resourceId) : nullptr;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
  HMENU menu = nullptr;
  LoadFrameResources(resourceId, &menu);
  if (!Create(nullptr, m_strTitle, style, rectDefault, parent, 0, 0, context)) {
    if (menu)
      if (auto* support = plat::FrameMenuSupport::Get()) support->DestroyMenu(menu);
    return FALSE;
  }
  if (menu) {
    m_hMenuDefault = menu;
    m_hWnd->menu = menu;
    plat::NotifyPeer(m_hWnd);
  }
  // Without a context nobody else starts the views.
  if (!context) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
  return TRUE;
}

BOOL CFrameWnd::Create(const char16_t* className, const char16_t* title, DWORD style, const RECT& rect, CWnd* parent,
                       UINT menuId, DWORD exStyle, CCreateContext* context) {
  m_strTitle = title;
  HMENU menu = nullptr;
  auto* support = plat::FrameMenuSupport::Get();
  if (menuId && support) menu = support->LoadMenu(menuId);
  const bool child = (style & WS_CHILD) != 0;
  if (!CreateEx(exStyle, className, title, style, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                parent ? parent->m_hWnd : nullptr, child ? nullptr : menu, context)) {
    if (menu && support) support->DestroyMenu(menu);
    return FALSE;
  }
  if (menu && !child) m_hMenuDefault = menu;
  return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
  if (!context || !context->m_pNewViewClass) return nullptr;
  CObject* object = context->m_pNewViewClass->CreateObject();
  auto* view = DYNAMIC_DOWNCAST(CWnd, object);
  if (!view) {
    delete object;
    return nullptr;
  }
  // A view whose window failed after it was made has deleted itself already: it is not touched again.
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, id, context)) return nullptr;
  return view;
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  CView* old = m_pViewActive;
  if (view == old) return;
  m_pViewActive = nullptr;
  if (old) old->OnActivateView(FALSE, view, old);
  // The old view's deactivation may have chosen another view already.
  if (m_pViewActive) return;
  m_pViewActive = view;
  if (view && notify) view->OnActivateView(TRUE, view, old);
}

CDocument* CFrameWnd::GetActiveDocument() {
  CView* view = GetActiveView();
  return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::ActivateFrame(int cmdShow) {
  if (!m_hWnd) return;
  if (cmdShow == -1) cmdShow = !IsWindowVisible() ? SW_SHOWNORMAL : IsIconic() ? SW_RESTORE : -1;
  if (cmdShow != -1) ShowWindow(cmdShow);
  if (!(GetStyle() & WS_CHILD)) SetActiveWindow();
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible) {
  CView* view = nullptr;
  if (!GetActiveView()) {
    view = DYNAMIC_DOWNCAST(CView, FindDescendant(AFX_IDW_PANE_FIRST));
    if (view) SetActiveView(view, FALSE);
  }
  if (makeVisible) {
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    if (view) view->OnActivateFrame(1 /* active */, this);
    int cmdShow = -1;
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
      cmdShow = app->m_nCmdShow;
      app->m_nCmdShow = -1;  // the program's show command applies once
    }
    ActivateFrame(cmdShow);
    if (view) view->OnActivateView(TRUE, view, view);
  }
  if (doc) doc->UpdateFrameCounts();
  OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  if (!m_hWnd || !(GetStyle() & FWS_ADDTOTITLE)) return;
  CDocument* doc = GetActiveDocument();
  UpdateFrameTitleForDocument(addToTitle && doc ? doc->GetTitle().GetString() : nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(const char16_t* docName) {
  if (!m_hWnd) return;
  CString text = m_strTitle;
  if ((GetStyle() & FWS_ADDTOTITLE) && docName && *docName) {
    CString name = docName;
    if (m_nWindow > 0) name.AppendFormat(u":%d", m_nWindow);
    if (m_strTitle.IsEmpty())
      text = name;
    else if (GetStyle() & FWS_PREFIXTITLE)
      text = name + u" - " + m_strTitle;
    else
      text = m_strTitle + u" - " + name;
  }
  SetTextIfChanged(this, text);
}

void CFrameWnd::SetMessageText(const char16_t* text) {
  m_strMessageText = text;
  if (CWnd* bar = GetMessageBar()) bar->SetWindowText(m_strMessageText);
}

void CFrameWnd::SetMessageText(UINT stringId) {
  CString message;
  GetMessageString(stringId, message);
  SetMessageText(message);
}

void CFrameWnd::GetMessageString(UINT id, CString& message) const {
  message = FirstPart(plat::Resources::Global().LoadString(id));
  if (message.IsEmpty() && id == AFX_IDS_IDLEMESSAGE) message = plat::FrameworkPrompt(id);
}

CWnd* CFrameWnd::GetMessageBar() const { return FindDescendant(kStatusBarId); }

CWnd* CFrameWnd::FindDescendant(UINT id) const {
  if (!plat::IsLiveWindow(m_hWnd)) return nullptr;
  std::vector<HWND> pending(m_hWnd->children.rbegin(), m_hWnd->children.rend());
  while (!pending.empty()) {
    HWND h = pending.back();
    pending.pop_back();
    if (h->id == id) return FromHandle(h);
    pending.insert(pending.end(), h->children.rbegin(), h->children.rend());
  }
  return nullptr;
}

void CFrameWnd::RecalcLayout(BOOL) {
  if (!plat::IsLiveWindow(m_hWnd)) return;
  HWND pane = ::GetDlgItem(m_hWnd, int(AFX_IDW_PANE_FIRST));
  if (!pane) return;
  CRect client;
  GetClientRect(&client);
  if (CRect(pane->rect) != client) ::MoveWindow(pane, client.left, client.top, client.Width(), client.Height(), TRUE);
}

void CFrameWnd::OnIdleUpdateCmdUI() {
  if (m_hWnd) SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
}

BOOL CFrameWnd::TranslateFrameAccelerator(MSG* msg) {
  auto* support = plat::FrameMenuSupport::Get();
  if (!support || !m_hAccelTable || !msg || !m_hWnd) return FALSE;
  return support->TranslateAccelerator(m_hWnd, m_hAccelTable, msg);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  if (CView* view = GetActiveView(); view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
  return msg && IsKeyMessage(msg->message) ? TranslateFrameAccelerator(msg) : FALSE;
}

void CFrameWnd::PostNcDestroy() {
  if (m_bAutoDelete) delete this;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
  if (context && context->m_pNewViewClass && !CreateView(context, AFX_IDW_PANE_FIRST)) return FALSE;
  return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  auto* context = cs ? static_cast<CCreateContext*>(cs->lpCreateParams) : nullptr;
  if (!OnCreateClient(cs, context)) return -1;
  // The status bar is made after this; the idle text reaches it through the queue.
  PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
  RecalcLayout();
  return 0;
}

void CFrameWnd::OnDestroy() {
  if (m_hMenuDefault) {
    if (m_hWnd->menu == m_hMenuDefault) m_hWnd->menu = nullptr;
    if (auto* support = plat::FrameMenuSupport::Get()) support->DestroyMenu(m_hMenuDefault);
    m_hMenuDefault = nullptr;
  }
  CWnd::OnDestroy();
}

void CFrameWnd::OnNcDestroy() {
  // The main window going away ends the message loop.
  if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
    app->m_pMainWnd = nullptr;
    PostQuitMessage(0);
  }
  m_pViewActive = nullptr;
  CWnd::OnNcDestroy();
}

void CFrameWnd::OnClose() {
  CDocument* doc = GetActiveDocument();
  if (doc && !doc->CanCloseFrame(this)) return;
  CWinApp* app = AfxGetApp();
  if (app && app->m_pMainWnd == this) {
    if (!doc && !app->SaveAllModified()) return;
    app->CloseAllDocuments(FALSE);
    // Closing the documents may have taken this frame down already.
    if (!app->m_pMainWnd) {
      PostQuitMessage(0);
      return;
    }
  }
  // The last frame of a document that deletes itself closes the document (which takes the frame down).
  if (doc && doc->m_bAutoDelete) {
    bool otherFrame = false;
    for (POSITION pos = doc->GetFirstViewPosition(); pos && !otherFrame;) {
      CView* view = doc->GetNextView(pos);
      otherFrame = view->m_hWnd && view->GetParentFrame() != this;
    }
    if (!otherFrame) {
      doc->OnCloseDocument();
      return;
    }
    doc->PreCloseFrame(this);
  }
  DestroyWindow();
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* oldWnd) {
  if (CView* view = GetActiveView(); view && view->m_hWnd)
    view->SetFocus();
  else
    CWnd::OnSetFocus(oldWnd);
}

void CFrameWnd::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  CWnd::OnActivate(state, other, minimized);
  CView* view = GetActiveFrame() ? GetActiveFrame()->GetActiveView() : nullptr;
  if (!view) return;
  if (state != 0 /* WA_INACTIVE */ && !minimized)
    view->OnActivateView(TRUE, view, view);
  else
    view->OnActivateView(FALSE, view, view);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
  if (lParam)
    SetMessageText(reinterpret_cast<const char16_t*>(lParam));
  else
    SetMessageText(UINT(wParam));
  return 0;
}

// ---- CMDIFrameWnd ----

PLAT_IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

void CMDIFrameWnd::OnDestroy() {
  m_bDestroying = true;  // the children go too: none of them is activated on the way
  CFrameWnd::OnDestroy();
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT cs, CCreateContext*) { return CreateClient(cs, nullptr); }

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CWnd*) {
  // The window layer may register its own kind of client window (a notebook); the plain one otherwise.
  if (!plat::FindWindowClass(u"MDIClient")) plat::RegisterWindowClass(u"MDIClient", plat::DefaultWindowProc);
  CRect client;
  GetClientRect(&client);
  m_hWndMDIClient = ::CreateWindowEx(0, u"MDIClient", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                     client.Width(), client.Height(), m_hWnd,
                                     reinterpret_cast<HMENU>(UINT_PTR(AFX_IDW_PANE_FIRST)), nullptr);
  return m_hWndMDIClient != nullptr;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const {
  if (maximized) *maximized = m_pActiveChild && m_pActiveChild->m_hWnd && m_pActiveChild->IsZoomed();
  return m_pActiveChild;
}

void CMDIFrameWnd::MDIActivate(CWnd* wnd) {
  auto* next = DYNAMIC_DOWNCAST(CMDIChildWnd, wnd);
  if (next && std::find(m_children.begin(), m_children.end(), next) == m_children.end()) return;
  CMDIChildWnd* old = m_pActiveChild;
  if (next == old) return;
  m_pActiveChild = next;
  const auto deactivating = reinterpret_cast<WPARAM>(old ? old->m_hWnd : nullptr);
  const auto activating = reinterpret_cast<LPARAM>(next ? next->m_hWnd : nullptr);
  if (old && old->m_hWnd) ::SendMessage(old->m_hWnd, WM_MDIACTIVATE, deactivating, activating);
  if (next && next->m_hWnd) ::SendMessage(next->m_hWnd, WM_MDIACTIVATE, deactivating, activating);
  ShowMenuOf(next);
  OnUpdateFrameTitle(TRUE);
  if (m_hWndMDIClient) plat::NotifyPeer(m_hWndMDIClient);
}

void CMDIFrameWnd::MDINext() {
  if (m_children.empty()) return;
  auto it = std::find(m_children.begin(), m_children.end(), m_pActiveChild);
  it = (it == m_children.end() || it + 1 == m_children.end()) ? m_children.begin() : it + 1;
  MDIActivate(*it);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  CMDIChildWnd* child = MDIGetActive();
  return child ? static_cast<CFrameWnd*>(child) : this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  if (!m_hWnd || !(GetStyle() & FWS_ADDTOTITLE)) return;
  CMDIChildWnd* child = MDIGetActive();
  CDocument* doc = child ? child->GetActiveDocument() : nullptr;
  if (!addToTitle || !doc) {
    UpdateFrameTitleForDocument(nullptr);
    return;
  }
  CString name = doc->GetTitle();
  if (child->m_nWindow > 0) name.AppendFormat(u":%d", child->m_nWindow);
  UpdateFrameTitleForDocument(name);
}

void CMDIFrameWnd::RecalcLayout(BOOL notify) {
  CFrameWnd::RecalcLayout(notify);
  if (!plat::IsLiveWindow(m_hWndMDIClient)) return;
  // Child frames are pages of the client window: each one fills it.
  const CRect area(0, 0, m_hWndMDIClient->rect.Width(), m_hWndMDIClient->rect.Height());
  for (CMDIChildWnd* child : std::vector<CMDIChildWnd*>(m_children))
    if (child->m_hWnd && CRect(child->m_hWnd->rect) != area) child->MoveWindow(&area, TRUE);
}

void CMDIFrameWnd::AddChild(CMDIChildWnd* child) {
  if (std::find(m_children.begin(), m_children.end(), child) == m_children.end()) m_children.push_back(child);
}

void CMDIFrameWnd::RemoveChild(CMDIChildWnd* child) {
  auto it = std::find(m_children.begin(), m_children.end(), child);
  if (it == m_children.end()) return;
  const auto index = it - m_children.begin();
  m_children.erase(it);
  if (m_pActiveChild != child) return;
  m_pActiveChild = nullptr;
  if (m_bDestroying) return;
  // The neighbour takes over, as a notebook selects the next page when one closes.
  CMDIChildWnd* next = nullptr;
  if (!m_children.empty())
    next = m_children[std::size_t(std::min<std::ptrdiff_t>(index, std::ptrdiff_t(m_children.size()) - 1))];
  if (next && next->m_hWnd) {
    MDIActivate(next);
  } else {
    ShowMenuOf(nullptr);
    OnUpdateFrameTitle(TRUE);
    if (m_hWndMDIClient) plat::NotifyPeer(m_hWndMDIClient);
  }
}

void CMDIFrameWnd::ShowMenuOf(CMDIChildWnd* child) {
  if (!plat::IsLiveWindow(m_hWnd)) return;
  HMENU menu = child && child->m_hMenuShared ? child->m_hMenuShared : m_hMenuDefault;
  if (!menu || m_hWnd->menu == menu) return;
  m_hWnd->menu = menu;
  plat::NotifyPeer(m_hWnd);
}

// ---- CMDIChildWnd ----

PLAT_IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
  ON_WM_MDIACTIVATE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CMDIChildWnd::~CMDIChildWnd() {
  Unregister();
  if (m_hMenuShared)
    if (auto* support = plat::FrameMenuSupport::Get()) support->DestroyMenu(m_hMenuShared);
}

void CMDIChildWnd::Unregister() {
  if (m_pMDIFrame) m_pMDIFrame->RemoveChild(this);
  m_pMDIFrame = nullptr;
}

BOOL CMDIChildWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
  auto* main = DYNAMIC_DOWNCAST(CMDIFrameWnd, parent ? parent : AfxGetMainWnd());
  if (!main || !plat::IsLiveWindow(main->m_hWndMDIClient)) return FALSE;
  HMENU menu = nullptr;
  LoadFrameResources(resourceId, &menu);
  const CRect area(0, 0, main->m_hWndMDIClient->rect.Width(), main->m_hWndMDIClient->rect.Height());
  m_pMDIFrame = main;
  // Shown by ActivateFrame once the document is ready.
  const DWORD childStyle = (style | WS_CHILD | WS_CLIPSIBLINGS) & ~DWORD(WS_VISIBLE | WS_POPUP);
  if (!CreateEx(0, nullptr, m_strTitle, childStyle, area.left, area.top, area.Width(), area.Height(),
                main->m_hWndMDIClient, nullptr, context)) {
    m_pMDIFrame = nullptr;
    if (menu)
      if (auto* support = plat::FrameMenuSupport::Get()) support->DestroyMenu(menu);
    return FALSE;
  }
  m_hMenuShared = menu;
  main->AddChild(this);
  if (!context) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
  return TRUE;
}

void CMDIChildWnd::MDIActivate() {
  if (m_pMDIFrame) m_pMDIFrame->MDIActivate(this);
}

void CMDIChildWnd::ActivateFrame(int cmdShow) {
  if (!m_hWnd) return;
  if (cmdShow == -1 && !IsWindowVisible()) cmdShow = SW_SHOWNORMAL;
  if (cmdShow != -1) ShowWindow(cmdShow);
  MDIActivate();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  if (m_pMDIFrame) m_pMDIFrame->OnUpdateFrameTitle(addToTitle);
  if (!m_hWnd || !(GetStyle() & FWS_ADDTOTITLE) || !addToTitle) return;
  CDocument* doc = GetActiveDocument();
  CString text = doc ? doc->GetTitle() : m_strTitle;
  if (m_nWindow > 0) text.AppendFormat(u":%d", m_nWindow);
  SetTextIfChanged(this, text);
}

BOOL CMDIChildWnd::TranslateFrameAccelerator(MSG* msg) {
  auto* support = plat::FrameMenuSupport::Get();
  if (!support || !msg || !m_pMDIFrame || !m_pMDIFrame->m_hWnd) return FALSE;
  HACCEL table = m_hAccelTable ? m_hAccelTable : m_pMDIFrame->m_hAccelTable;
  return table ? support->TranslateAccelerator(m_pMDIFrame->m_hWnd, table, msg) : FALSE;
}

void CMDIChildWnd::OnMDIActivate(BOOL activate, CWnd*, CWnd*) {
  CView* view = GetActiveView();
  if (!view) return;
  view->OnActivateView(activate, view, view);
}

void CMDIChildWnd::OnDestroy() {
  Unregister();
  CFrameWnd::OnDestroy();
}
