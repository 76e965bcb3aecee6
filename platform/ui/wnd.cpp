#include "platform/ui/wnd.h"

#include <algorithm>

#include "platform/base/parse.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_queue.h"

PLAT_IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd() {
  // An object going away with its window still open takes the window down, as the class library did.
  if (m_hWnd && plat::IsLiveWindow(m_hWnd) && m_hWnd->wnd == this) {
    HWND hwnd = m_hWnd;
    hwnd->wnd = nullptr;  // no virtual calls into a half-destroyed object
    m_hWnd = nullptr;
    plat::DestroyHandle(hwnd);
  }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  return plat::IsLiveWindow(hwnd) && !hwnd->ownsWnd ? hwnd->wnd : nullptr;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  if (!hwnd || !plat::IsLiveWindow(hwnd)) return nullptr;
  if (!hwnd->wnd) {
    CWnd* standIn = plat::MakeStandInWnd(hwnd->className);
    standIn->m_hWnd = hwnd;
    hwnd->wnd = standIn;
    hwnd->ownsWnd = true;
  }
  return hwnd->wnd;
}

BOOL CWnd::Attach(HWND hwnd) {
  if (!plat::IsLiveWindow(hwnd) || m_hWnd) return FALSE;
  if (hwnd->wnd && !hwnd->ownsWnd) return FALSE;  // somebody else handles it already
  if (hwnd->ownsWnd) {
    hwnd->wnd->m_hWnd = nullptr;
    delete hwnd->wnd;
  }
  hwnd->wnd = this;
  hwnd->ownsWnd = false;
  m_hWnd = hwnd;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hwnd = m_hWnd;
  if (hwnd && plat::IsLiveWindow(hwnd) && hwnd->wnd == this) hwnd->wnd = nullptr;
  m_hWnd = nullptr;
  return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  return parent ? SubclassWindow(::GetDlgItem(parent->m_hWnd, int(id))) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

BOOL CWnd::Create(const char16_t* className, const char16_t* windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, void* context) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char16_t* className, const char16_t* windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, void* param) {
  HMENU idOrMenu = (style & WS_CHILD) ? reinterpret_cast<HMENU>(UINT_PTR(id)) : nullptr;
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, idOrMenu, param);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char16_t* className, const char16_t* windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, void* param) {
  if (m_hWnd) return FALSE;
  CREATESTRUCT cs;
  cs.dwExStyle = exStyle;
  cs.lpszClass = className;
  cs.lpszName = windowName;
  cs.style = LONG(style);
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.hwndParent = parent;
  cs.hMenu = idOrMenu;
  cs.lpCreateParams = param;
  if (!PreCreateWindow(cs)) return FALSE;
  HWND hwnd = plat::CreateWindowFor(this, cs.dwExStyle, cs.lpszClass, cs.lpszName, DWORD(cs.style), cs.x, cs.y, cs.cx,
                                    cs.cy, cs.hwndParent, cs.hMenu, cs.lpCreateParams);
  return hwnd ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  return plat::DestroyHandle(m_hWnd) ? TRUE : FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
  if (!plat::IsLiveWindow(m_hWnd)) return;
  for (HWND child : std::vector<HWND>(m_hWnd->children)) {
    if (!plat::IsLiveWindow(child)) continue;
    ::SendMessage(child, message, wParam, lParam);
    if (deep && plat::IsLiveWindow(child)) FromHandle(child)->SendMessageToDescendants(message, wParam, lParam, TRUE);
  }
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessage(::GetDlgItem(m_hWnd, id), message, wParam, lParam);
}

LRESULT CWnd::Default() {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  if (!m_hWnd || !plat::CurrentMessageOf(m_hWnd, message, wParam, lParam)) return 0;
  return DefWindowProc(message, wParam, lParam);
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* newParent) {
  if (!plat::IsLiveWindow(m_hWnd)) return nullptr;
  HWND old = m_hWnd->parent;
  HWND target = newParent ? newParent->m_hWnd : nullptr;
  if (!(m_hWnd->style & WS_CHILD)) {
    m_hWnd->owner = target;
    return FromHandle(old);
  }
  if (!plat::IsLiveWindow(target)) return nullptr;
  auto& siblings = old->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), m_hWnd), siblings.end());
  target->children.push_back(m_hWnd);
  m_hWnd->parent = target;
  plat::NotifyPeer(m_hWnd);
  return FromHandle(old);
}

CWnd* CWnd::GetOwner() const {
  if (!plat::IsLiveWindow(m_hWnd)) return nullptr;
  return FromHandle(m_hWnd->owner ? m_hWnd->owner : m_hWnd->parent);
}

void CWnd::SetOwner(CWnd* owner) {
  if (plat::IsLiveWindow(m_hWnd)) m_hWnd->owner = owner ? owner->m_hWnd : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const {
  HWND h = m_hWnd;
  if (!plat::IsLiveWindow(h)) return nullptr;
  while ((h->style & WS_CHILD) && h->parent) h = h->parent;
  return FromHandle(h);
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

void CWnd::GetDlgItem(int id, HWND* out) const {
  if (out) *out = ::GetDlgItem(m_hWnd, id);
}

CWnd* CWnd::GetWindow(UINT relation) const {
  if (!plat::IsLiveWindow(m_hWnd)) return nullptr;
  const std::vector<HWND> siblings =
      (m_hWnd->style & WS_CHILD) && m_hWnd->parent ? m_hWnd->parent->children : plat::TopLevelWindows();
  auto it = std::find(siblings.begin(), siblings.end(), m_hWnd);
  switch (relation) {
    case GW_CHILD: return m_hWnd->children.empty() ? nullptr : FromHandle(m_hWnd->children.front());
    case GW_HWNDFIRST: return siblings.empty() ? nullptr : FromHandle(siblings.front());
    case GW_HWNDLAST: return siblings.empty() ? nullptr : FromHandle(siblings.back());
    case GW_HWNDNEXT: return it != siblings.end() && it + 1 != siblings.end() ? FromHandle(*(it + 1)) : nullptr;
    case GW_HWNDPREV: return it != siblings.end() && it != siblings.begin() ? FromHandle(*(it - 1)) : nullptr;
    case GW_OWNER: return FromHandle(m_hWnd->owner);
    default: return nullptr;
  }
}

namespace {

bool IsTabStop(HWND h) {
  return (h->style & WS_TABSTOP) && (h->style & WS_VISIBLE) && !(h->style & WS_DISABLED);
}

}  // namespace

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
  if (!plat::IsLiveWindow(m_hWnd) || m_hWnd->children.empty()) return nullptr;
  const auto& list = m_hWnd->children;
  const int n = int(list.size());
  int start = -1;
  if (control)
    for (int i = 0; i < n; ++i)
      if (list[std::size_t(i)] == control->m_hWnd) start = i;
  for (int step = 1; step <= n; ++step) {
    int i = previous ? (start < 0 ? n - step : (start - step + 2 * n) % n) : (start + step) % n;
    if (IsTabStop(list[std::size_t(i)])) return FromHandle(list[std::size_t(i)]);
  }
  return nullptr;
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const {
  if (!plat::IsLiveWindow(m_hWnd) || !control) return nullptr;
  const auto& list = m_hWnd->children;
  auto it = std::find(list.begin(), list.end(), control->m_hWnd);
  if (it == list.end()) return nullptr;
  // The group runs from the control with WS_GROUP up to the next one.
  auto first = it;
  while (first != list.begin() && !((*first)->style & WS_GROUP)) --first;
  auto last = it + 1;
  while (last != list.end() && !((*last)->style & WS_GROUP)) ++last;
  std::vector<HWND> group(first, last);
  auto pos = std::find(group.begin(), group.end(), control->m_hWnd) - group.begin();
  const auto n = std::ptrdiff_t(group.size());
  for (std::ptrdiff_t step = 1; step <= n; ++step) {
    HWND h = group[std::size_t((pos + (previous ? n - step : step)) % n)];
    if ((h->style & WS_VISIBLE) && !(h->style & WS_DISABLED)) return FromHandle(h);
  }
  return nullptr;
}

BOOL CWnd::IsChild(const CWnd* wnd) const {
  if (!wnd || !plat::IsLiveWindow(wnd->m_hWnd)) return FALSE;
  for (HWND h = wnd->m_hWnd; (h->style & WS_CHILD) && h->parent; h = h->parent)
    if (h->parent == m_hWnd) return TRUE;
  return FALSE;
}

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

int CWnd::SetDlgCtrlID(int id) { return int(SetWindowLongPtr(m_hWnd, GWL_ID, id)); }

CWnd* CWnd::FindWindow(const char16_t* className, const char16_t* windowName) {
  for (HWND h : plat::TopLevelWindows()) {
    if (className && h->className.CompareNoCase(className) != 0) continue;
    if (windowName && h->text != CString(windowName)) continue;
    return FromHandle(h);
  }
  return nullptr;
}

void CWnd::SetWindowText(const char16_t* text) { ::SetWindowText(m_hWnd, text); }

int CWnd::GetWindowText(char16_t* buffer, int maxChars) const { return ::GetWindowText(m_hWnd, buffer, maxChars); }

void CWnd::GetWindowText(CString& text) const {
  int length = GetWindowTextLength();
  char16_t* buffer = text.GetBuffer(length);
  ::GetWindowText(m_hWnd, buffer, length + 1);
  text.ReleaseBuffer(-1);
}

int CWnd::GetWindowTextLength() const { return int(SendMessage(WM_GETTEXTLENGTH)); }

void CWnd::SetDlgItemText(int id, const char16_t* text) { ::SetWindowText(::GetDlgItem(m_hWnd, id), text); }

int CWnd::GetDlgItemText(int id, CString& text) const {
  text.Empty();
  if (CWnd* item = GetDlgItem(id)) item->GetWindowText(text);
  return text.GetLength();
}

int CWnd::GetDlgItemText(int id, char16_t* buffer, int maxChars) const {
  return ::GetWindowText(::GetDlgItem(m_hWnd, id), buffer, maxChars);
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  CString text;
  if (isSigned)
    text.Format(u"%d", int(value));
  else
    text.Format(u"%u", value);
  SetDlgItemText(id, text);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  CString text;
  GetDlgItemText(id, text);
  text.Trim();
  char16_t* end = nullptr;
  long long value = wcstol(text.GetString(), &end, 10);
  const bool ok = !text.IsEmpty() && end && *end == 0 && (isSigned || text[0] != u'-');
  if (translated) *translated = ok;
  return ok ? UINT(value) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) { SendDlgItemMessage(id, 0x00F1 /* BM_SETCHECK */, check, 0); }

UINT CWnd::IsDlgButtonChecked(int id) const { return UINT(SendDlgItemMessage(id, 0x00F0 /* BM_GETCHECK */, 0, 0)); }

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id) CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
  for (int id = firstId; id <= lastId; ++id)
    if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
  return 0;
}

void CWnd::SetFont(CFont* font, BOOL redraw) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }

CFont* CWnd::GetFont() const { return reinterpret_cast<CFont*>(SendMessage(WM_GETFONT)); }

DWORD CWnd::GetStyle() const { return DWORD(GetWindowLongPtr(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return DWORD(GetWindowLongPtr(m_hWnd, GWL_EXSTYLE)); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  DWORD old = GetStyle();
  DWORD now = (old & ~remove) | add;
  if (now == old) return FALSE;
  SetWindowLongPtr(m_hWnd, GWL_STYLE, LONG_PTR(now));
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
  DWORD old = GetExStyle();
  DWORD now = (old & ~remove) | add;
  if (now == old) return FALSE;
  SetWindowLongPtr(m_hWnd, GWL_EXSTYLE, LONG_PTR(now));
  return TRUE;
}

BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsIconic() const { return (GetStyle() & WS_MINIMIZE) != 0; }
BOOL CWnd::IsZoomed() const { return (GetStyle() & WS_MAXIMIZE) != 0; }

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}
void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  if (rect) ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  if (!plat::IsLiveWindow(m_hWnd)) return FALSE;
  CRect r = m_hWnd->rect;
  if (!(flags & SWP_NOMOVE)) r.MoveToXY(x, y);
  if (!(flags & SWP_NOSIZE)) {
    r.right = r.left + cx;
    r.bottom = r.top + cy;
  }
  if (r != CRect(m_hWnd->rect)) ::MoveWindow(m_hWnd, r.left, r.top, r.Width(), r.Height(), !(flags & SWP_NOREDRAW));
  if (!(flags & SWP_NOZORDER) && insertAfter && (m_hWnd->style & WS_CHILD) && m_hWnd->parent) {
    auto& list = m_hWnd->parent->children;
    list.erase(std::remove(list.begin(), list.end(), m_hWnd), list.end());
    auto pos = std::find(list.begin(), list.end(), insertAfter->m_hWnd);
    list.insert(pos == list.end() ? list.begin() : pos + 1, m_hWnd);
  }
  if (flags & SWP_SHOWWINDOW) ShowWindow(SW_SHOWNA);
  if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
  return TRUE;
}

void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
void CWnd::ScreenToClient(LPRECT rect) const {
  if (!rect) return;
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
void CWnd::ClientToScreen(LPRECT rect) const {
  if (!rect) return;
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  if (!plat::IsLiveWindow(m_hWnd)) return;
  CRect area;
  CWnd* owner = alternateOwner ? alternateOwner : GetOwner();
  if (owner && owner->m_hWnd) {
    owner->GetWindowRect(&area);
  } else {
    area = CRect(0, 0, 1920, 1080);
  }
  CRect r;
  GetWindowRect(&r);
  CPoint topLeft(area.left + (area.Width() - r.Width()) / 2, area.top + (area.Height() - r.Height()) / 2);
  if (m_hWnd->style & WS_CHILD) ::ScreenToClient(m_hWnd->parent, &topLeft);
  MoveWindow(topLeft.x, topLeft.y, r.Width(), r.Height(), FALSE);
}

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

CWnd* CWnd::SetActiveWindow() {
  if (!plat::IsLiveWindow(m_hWnd)) return nullptr;
  HWND old = plat::ActiveWindow();
  if (old == m_hWnd) return FromHandle(old);
  plat::ActiveWindow() = m_hWnd;
  if (plat::IsLiveWindow(old)) ::SendMessage(old, WM_ACTIVATE, 0 /* WA_INACTIVE */, reinterpret_cast<LPARAM>(m_hWnd));
  SendMessage(WM_ACTIVATE, 1 /* WA_ACTIVE */, reinterpret_cast<LPARAM>(old));
  return FromHandle(old);
}

CWnd* CWnd::GetActiveWindow() { return FromHandle(plat::ActiveWindow()); }
BOOL CWnd::SetForegroundWindow() { return SetActiveWindow() != nullptr || plat::ActiveWindow() == m_hWnd; }
void CWnd::BringWindowToTop() { SetActiveWindow(); }

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }

void CWnd::ValidateRect(LPCRECT rect) {
  if (!plat::IsLiveWindow(m_hWnd)) return;
  // The pending area is kept as one rectangle: it is cleared when the validated rectangle covers it.
  CRect covered = rect ? (CRect(*rect) & m_hWnd->invalid) : m_hWnd->invalid;
  if (!rect || covered == CRect(m_hWnd->invalid)) {
    m_hWnd->needsPaint = false;
    m_hWnd->invalid.SetRectEmpty();
    plat::ForgetPendingPaint(m_hWnd);
  }
}

void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

BOOL CWnd::RedrawWindow(LPCRECT rect, void*, UINT flags) {
  if (flags & RDW_INVALIDATE) InvalidateRect(rect, (flags & RDW_ERASE) != 0);
  if (flags & RDW_UPDATENOW) {
    UpdateWindow();
    if (flags & RDW_ALLCHILDREN && plat::IsLiveWindow(m_hWnd))
      for (HWND child : std::vector<HWND>(m_hWnd->children)) ::UpdateWindow(child);
  }
  return TRUE;
}

BOOL CWnd::GetUpdateRect(LPRECT rect, BOOL) const {
  if (!plat::IsLiveWindow(m_hWnd)) return FALSE;
  if (rect) *rect = m_hWnd->needsPaint ? m_hWnd->invalid : CRect();
  return m_hWnd->needsPaint && !m_hWnd->invalid.IsRectEmpty();
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, void*) { return ::SetTimer(m_hWnd, id, elapseMs, nullptr); }
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

CMenu* CWnd::GetMenu() const { return plat::IsLiveWindow(m_hWnd) ? plat::MenuFromHandle(m_hWnd->menu) : nullptr; }

BOOL CWnd::SetMenu(CMenu* menu) {
  if (!plat::IsLiveWindow(m_hWnd)) return FALSE;
  m_hWnd->menu = plat::MenuHandleOf(menu);
  plat::NotifyPeer(m_hWnd);
  return TRUE;
}

void CWnd::DragAcceptFiles(BOOL accept) { ModifyStyleEx(accept ? 0 : WS_EX_ACCEPTFILES, accept ? WS_EX_ACCEPTFILES : 0); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!plat::IsLiveWindow(m_hWnd)) return 0;
  return m_hWnd->proc ? m_hWnd->proc(m_hWnd, message, wParam, lParam)
                      : plat::DefaultWindowProc(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT local = 0;
  if (!result) result = &local;
  if (message == WM_COMMAND) {
    if (OnCommand(wParam, lParam)) {
      *result = 1;
      return TRUE;
    }
    return FALSE;
  }
  if (message == WM_NOTIFY) {
    *result = 0;
    return OnNotify(wParam, lParam, result);
  }
  // Scroll and owner-draw messages from a child control go to the control first.
  if ((message == WM_HSCROLL || message == WM_VSCROLL) && lParam) {
    CWnd* child = FromHandlePermanent(reinterpret_cast<HWND>(lParam));
    if (child && child->OnChildNotify(message, wParam, lParam, result)) return TRUE;
  }
  const plat::MessageEntry* e = plat::FindEntry(GetMessageMap(), plat::EntryKind::Message, message, 0);
  if (!e) return FALSE;
  *result = 0;
  return e->call(this, wParam, lParam, 0, nullptr, result) ? TRUE : FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  HWND control = reinterpret_cast<HWND>(lParam);
  if (control) {
    CWnd* child = FromHandlePermanent(control);
    if (child && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
  } else {
    // A menu item or accelerator runs only while its update handler leaves it enabled.
    CCmdUI state;
    state.m_nID = id;
    OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
    if (!state.m_bEnabled) return TRUE;
  }
  return OnCmdMsg(id, control ? code : CN_COMMAND, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (!header) return FALSE;
  if (CWnd* child = FromHandlePermanent(header->hwndFrom);
      child && child->OnChildNotify(WM_NOTIFY, 0, lParam, result))
    return TRUE;
  AFX_NOTIFY notify{result, header};
  return OnCmdMsg(UINT(header->idFrom), CN_NOTIFY | int(header->code & 0xFFFF), &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT local = 0;
  if (!result) result = &local;
  const plat::MessageMap* map = GetMessageMap();
  if (message == WM_COMMAND) {
    if (const auto* e = plat::FindEntry(map, plat::EntryKind::ControlReflect, HIWORD(wParam), 0))
      return e->call(this, wParam, lParam, GetDlgCtrlID(), nullptr, result);
    return FALSE;
  }
  if (message == WM_NOTIFY) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (const auto* e = plat::FindEntry(map, plat::EntryKind::NotifyReflect, header->code, 0))
      return e->call(this, wParam, lParam, GetDlgCtrlID(), header, result);
    return FALSE;
  }
  // Reflected window messages (scrolling) are looked up as reflections of the message number.
  if (const auto* e = plat::FindEntry(map, plat::EntryKind::ControlReflect, message | 0xBC000000u, 0))
    return e->call(this, wParam, lParam, GetDlgCtrlID(), nullptr, result);
  return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }
BOOL CWnd::ContinueModal() { return FALSE; }
void CWnd::EndModalLoop(int) {}

int CWnd::MessageBox(const char16_t* text, const char16_t* caption, UINT type) {
  return plat::ShowMessageBox(this, text, caption, type);
}

int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return BOOL(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return BOOL(Default()); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return BOOL(Default()); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
