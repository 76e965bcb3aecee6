// CWnd: the C++ side of a window. It handles the messages of the window it is attached to through its message
// table and passes what it leaves to the window's class procedure. Works the same with or without a screen.
#pragma once

#include "platform/base/geometry.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/hwnd.h"

class CDC;
class CFont;
class CMenu;
class CScrollBar;
class CDataExchange;
struct tagDRAWITEMSTRUCT;
struct tagMEASUREITEMSTRUCT;
using LPDRAWITEMSTRUCT = tagDRAWITEMSTRUCT*;
using LPMEASUREITEMSTRUCT = tagMEASUREITEMSTRUCT*;
struct HDROP__;
using HDROP = HDROP__*;

struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HMENU hMenu = nullptr;
  HWND hwndParent = nullptr;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  LONG style = 0;
  const char16_t* lpszName = nullptr;
  const char16_t* lpszClass = nullptr;
  DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};

struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};
enum : UINT { SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_DISABLENOSCROLL = 0x8, SIF_TRACKPOS = 0x10,
              SIF_ALL = 0x17 };
// EnableScrollBar arrows
enum : UINT { ESB_ENABLE_BOTH = 0x0, ESB_DISABLE_LTUP = 0x1, ESB_DISABLE_RTDN = 0x2, ESB_DISABLE_BOTH = 0x3,
              ESB_DISABLE_LEFT = 0x1, ESB_DISABLE_RIGHT = 0x2, ESB_DISABLE_UP = 0x1, ESB_DISABLE_DOWN = 0x2 };

// GetWindowLongPtr indices and GetWindow relations
enum : int { GWL_STYLE = -16, GWL_EXSTYLE = -20, GWL_ID = -12, GWLP_USERDATA = -21 };
enum : UINT { GW_HWNDFIRST = 0, GW_HWNDLAST = 1, GW_HWNDNEXT = 2, GW_HWNDPREV = 3, GW_OWNER = 4, GW_CHILD = 5 };
// RedrawWindow flags
enum : UINT { RDW_INVALIDATE = 0x1, RDW_ERASE = 0x4, RDW_UPDATENOW = 0x100, RDW_ALLCHILDREN = 0x80,
              RDW_FRAME = 0x400, RDW_NOERASE = 0x20 };

class CWnd : public CCmdTarget {
  PLAT_DECLARE_DYNCREATE(CWnd)
 public:
  CWnd() = default;
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  // The object attached to `hwnd`; for a window without one, a stand-in owned by the window.
  static CWnd* FromHandle(HWND hwnd);
  static CWnd* FromHandlePermanent(HWND hwnd);
  BOOL Attach(HWND hwnd);
  HWND Detach();
  // Attaches this object to an existing window (a control made from a template) so its table handles the
  // window's messages from now on.
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  // Creation and destruction
  virtual BOOL Create(const char16_t* className, const char16_t* windowName, DWORD style, const RECT& rect,
                      CWnd* parent, UINT id, void* context = nullptr);
  BOOL CreateEx(DWORD exStyle, const char16_t* className, const char16_t* windowName, DWORD style,
                const RECT& rect, CWnd* parent, UINT id, void* param = nullptr);
  BOOL CreateEx(DWORD exStyle, const char16_t* className, const char16_t* windowName, DWORD style, int x, int y,
                int width, int height, HWND parent, HMENU idOrMenu, void* param = nullptr);
  virtual BOOL DestroyWindow();

  // Messages
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // The current message, passed on to the class procedure (what a handler calls to keep the usual behaviour).
  LRESULT Default();

  // Relations
  CWnd* GetParent() const;
  CWnd* SetParent(CWnd* newParent);
  CWnd* GetOwner() const;
  void SetOwner(CWnd* owner);
  CWnd* GetTopLevelParent() const;
  CWnd* GetDlgItem(int id) const;
  void GetDlgItem(int id, HWND* out) const;
  CWnd* GetWindow(UINT relation) const;
  CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
  CWnd* GetNextDlgGroupItem(CWnd* control, BOOL previous = FALSE) const;
  BOOL IsChild(const CWnd* wnd) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);
  class CFrameWnd* GetParentFrame() const;
  // The window of the same class procedure and text among top-level windows (FindWindow).
  static CWnd* FindWindow(const char16_t* className, const char16_t* windowName);

  // Text
  void SetWindowText(const char16_t* text);
  int GetWindowText(char16_t* buffer, int maxChars) const;
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;
  void SetDlgItemText(int id, const char16_t* text);
  int GetDlgItemText(int id, CString& text) const;
  int GetDlgItemText(int id, char16_t* buffer, int maxChars) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int firstId, int lastId, int checkId);
  int GetCheckedRadioButton(int firstId, int lastId) const;
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const;

  // Style and state
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL IsIconic() const;
  BOOL IsZoomed() const;

  // Geometry: client coordinates start at (0, 0); the window rectangle is in screen coordinates.
  void GetWindowRect(LPRECT rect) const;
  void GetClientRect(LPRECT rect) const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  void CenterWindow(CWnd* alternateOwner = nullptr);

  // Focus, capture, activation
  CWnd* SetFocus();
  static CWnd* GetFocus();
  CWnd* SetCapture();
  static CWnd* GetCapture();
  CWnd* SetActiveWindow();
  static CWnd* GetActiveWindow();
  BOOL SetForegroundWindow();
  void BringWindowToTop();

  // Painting
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
  void ValidateRect(LPCRECT rect);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT rect = nullptr, void* region = nullptr, UINT flags = RDW_INVALIDATE | RDW_UPDATENOW);
  BOOL GetUpdateRect(LPRECT rect, BOOL erase = FALSE) const;
  // The window's back surface with a DC on it is given to OnPaint by CPaintDC; drawing outside paint uses
  // CClientDC on the same surface.

  // Timers (WM_TIMER to this window)
  UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void* unused = nullptr);
  BOOL KillTimer(UINT_PTR id);

  // Scroll bars of the window (SB_HORZ, SB_VERT; the system's rules in the functions below).
  BOOL SetScrollInfo(int bar, const SCROLLINFO* info, BOOL redraw = TRUE);
  BOOL GetScrollInfo(int bar, SCROLLINFO* info, UINT mask = SIF_ALL) const;
  int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
  int GetScrollPos(int bar) const;
  void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);
  void GetScrollRange(int bar, int* minPos, int* maxPos) const;
  // The highest position: the range's maximum less the page (plus one).
  int GetScrollLimit(int bar) const;
  void ShowScrollBar(UINT bar, BOOL show = TRUE);
  BOOL EnableScrollBar(int bar, UINT arrows = ESB_ENABLE_BOTH);
  // Shows or hides the window's own bar (SB_HORZ, SB_VERT, SB_BOTH), as the class library does for windows
  // without sibling scroll bar controls.
  void EnableScrollBarCtrl(int bar, BOOL enable = TRUE);
  // The sibling scroll bar control standing in for the window's bar: none here.
  virtual CScrollBar* GetScrollBarCtrl(int bar) const { return nullptr; }
  // Moves the client area's contents by (dx, dy): the area is painted again, child windows move along (when
  // `rect` is null).
  void ScrollWindow(int dx, int dy, LPCRECT rect = nullptr, LPCRECT clip = nullptr);

  // Menus and files
  CMenu* GetMenu() const;
  BOOL SetMenu(CMenu* menu);
  void DragAcceptFiles(BOOL accept = TRUE);

  // Data exchange (dialogs and form views)
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* pDX) {}

  // Message box through the message-box service, captioned with the application title.
  int MessageBox(const char16_t* text, const char16_t* caption = nullptr, UINT type = 0);

  // Overridables
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A notification from this child to its parent: the child's own table gets the first say (reflection).
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL PreTranslateMessage(struct MSG* msg);
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs) { return TRUE; }
  virtual void PreSubclassWindow() {}
  // Called after the window is gone; objects that own themselves delete themselves here.
  virtual void PostNcDestroy() {}
  virtual BOOL ContinueModal();
  virtual void EndModalLoop(int result);

  // Handlers the tables call; each defaults to the class procedure's behaviour.
  int OnCreate(LPCREATESTRUCT cs);
  void OnDestroy();
  void OnNcDestroy();
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* dc);
  void OnSize(UINT type, int cx, int cy);
  void OnMove(int x, int y);
  void OnShowWindow(BOOL show, UINT status);
  void OnClose();
  void OnTimer(UINT_PTR id);
  void OnSetFocus(CWnd* oldWnd);
  void OnKillFocus(CWnd* newWnd);
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnRButtonUp(UINT flags, CPoint point);
  void OnRButtonDblClk(UINT flags, CPoint point);
  void OnMButtonDown(UINT flags, CPoint point);
  void OnMButtonUp(UINT flags, CPoint point);
  void OnMButtonDblClk(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  void OnMouseLeave();
  void OnKeyDown(UINT ch, UINT repeat, UINT flags);
  void OnKeyUp(UINT ch, UINT repeat, UINT flags);
  void OnChar(UINT ch, UINT repeat, UINT flags);
  void OnSysKeyDown(UINT ch, UINT repeat, UINT flags);
  void OnSysKeyUp(UINT ch, UINT repeat, UINT flags);
  void OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar);
  void OnVScroll(UINT code, UINT pos, CScrollBar* scrollBar);
  void OnContextMenu(CWnd* wnd, CPoint point);
  void OnCaptureChanged(CWnd* wnd);
  void OnActivate(UINT state, CWnd* other, BOOL minimized);
  void OnEnable(BOOL enable);
  void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT dis);
  void OnMeasureItem(int idCtl, LPMEASUREITEMSTRUCT mis);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnDropFiles(HDROP drop);
  void OnSysCommand(UINT id, LPARAM lParam);
  void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);

 protected:
  DECLARE_MESSAGE_MAP()

  friend LRESULT SendMessage(HWND, UINT, WPARAM, LPARAM);
};

// A message as the queue holds it.
struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt{0, 0};
};

// The window functions of the system's interface, for code that works with handles.
HWND CreateWindowEx(DWORD exStyle, const char16_t* className, const char16_t* windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, void* param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuitMessage(int exitCode);
HWND GetDlgItem(HWND dialog, int id);
HWND GetParent(HWND hwnd);
BOOL SetWindowText(HWND hwnd, const char16_t* text);
int GetWindowText(HWND hwnd, char16_t* buffer, int maxChars);
BOOL ShowWindow(HWND hwnd, int command);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
BOOL GetClientRect(HWND hwnd, LPRECT rect);
BOOL GetWindowRect(HWND hwnd, LPRECT rect);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL ScreenToClient(HWND hwnd, LPPOINT point);
BOOL ClientToScreen(HWND hwnd, LPPOINT point);
int GetDlgCtrlID(HWND hwnd);
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, void* unused);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// Window scroll bars (bar SB_HORZ, SB_VERT) and scroll bar controls (SB_CTL). Window bars follow their numbers:
// a change of range or page that leaves nothing to scroll hides the bar (SIF_DISABLENOSCROLL disables it
// instead), one that gives something to scroll shows it again. Showing or hiding a bar sets the window's
// WS_HSCROLL / WS_VSCROLL style and changes its client area (WM_SIZE).
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
// Disables the arrows named (ESB_*); FALSE when nothing changed.
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows);
BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* rect, const RECT* clip);

namespace plat {
// The CMenu of a menu handle (defined with the menus).
CMenu* MenuFromHandle(HMENU menu);
}  // namespace plat

// Mouse positions travel in lParam as two signed 16-bit client coordinates.
inline LPARAM PointToLParam(CPoint p) { return MAKELPARAM(WORD(SHORT(p.x)), WORD(SHORT(p.y))); }

// Window message table entries with the usual handler signatures.
#define PLAT_ON_MOUSE(msg, fn) \
  PLAT_MAP_ENTRY(Message, msg, 0, 0, self->fn(UINT(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))))
#define PLAT_ON_KEY(msg, fn) \
  PLAT_MAP_ENTRY(Message, msg, 0, 0, self->fn(UINT(wParam), UINT(LOWORD(lParam)), UINT(HIWORD(lParam))))
#define ON_WM_CREATE() \
  PLAT_MAP_ENTRY(Message, WM_CREATE, 0, 0, *result = self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)))
#define ON_WM_DESTROY() PLAT_MAP_ENTRY(Message, WM_DESTROY, 0, 0, self->OnDestroy())
#define ON_WM_NCDESTROY() PLAT_MAP_ENTRY(Message, WM_NCDESTROY, 0, 0, self->OnNcDestroy())
#define ON_WM_PAINT() PLAT_MAP_ENTRY(Message, WM_PAINT, 0, 0, self->OnPaint())
#define ON_WM_ERASEBKGND() \
  PLAT_MAP_ENTRY(Message, WM_ERASEBKGND, 0, 0, *result = self->OnEraseBkgnd(reinterpret_cast<CDC*>(wParam)))
#define ON_WM_SIZE() \
  PLAT_MAP_ENTRY(Message, WM_SIZE, 0, 0, self->OnSize(UINT(wParam), int(LOWORD(lParam)), int(HIWORD(lParam))))
#define ON_WM_MOVE() PLAT_MAP_ENTRY(Message, WM_MOVE, 0, 0, self->OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))
#define ON_WM_SHOWWINDOW() \
  PLAT_MAP_ENTRY(Message, WM_SHOWWINDOW, 0, 0, self->OnShowWindow(BOOL(wParam), UINT(lParam)))
#define ON_WM_CLOSE() PLAT_MAP_ENTRY(Message, WM_CLOSE, 0, 0, self->OnClose())
#define ON_WM_TIMER() PLAT_MAP_ENTRY(Message, WM_TIMER, 0, 0, self->OnTimer(UINT_PTR(wParam)))
#define ON_WM_SETFOCUS() \
  PLAT_MAP_ENTRY(Message, WM_SETFOCUS, 0, 0, self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))))
#define ON_WM_KILLFOCUS() \
  PLAT_MAP_ENTRY(Message, WM_KILLFOCUS, 0, 0, self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))))
#define ON_WM_SETCURSOR()                                                                                   \
  PLAT_MAP_ENTRY(Message, WM_SETCURSOR, 0, 0,                                                               \
                 *result = self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)),              \
                                             UINT(LOWORD(lParam)), UINT(HIWORD(lParam))))
#define ON_WM_LBUTTONDOWN() PLAT_ON_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() PLAT_ON_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() PLAT_ON_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() PLAT_ON_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() PLAT_ON_MOUSE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() PLAT_ON_MOUSE(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() PLAT_ON_MOUSE(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() PLAT_ON_MOUSE(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() PLAT_ON_MOUSE(WM_MBUTTONDBLCLK, OnMButtonDblClk)
#define ON_WM_MOUSEMOVE() PLAT_ON_MOUSE(WM_MOUSEMOVE, OnMouseMove)
// The wheel's point is in screen coordinates, as the system sends it.
#define ON_WM_MOUSEWHEEL()                                                                                  \
  PLAT_MAP_ENTRY(Message, WM_MOUSEWHEEL, 0, 0,                                                              \
                 *result = self->OnMouseWheel(UINT(LOWORD(wParam)), SHORT(HIWORD(wParam)),                  \
                                              CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))))
#define ON_WM_MOUSELEAVE() PLAT_MAP_ENTRY(Message, WM_MOUSELEAVE, 0, 0, self->OnMouseLeave())
#define ON_WM_KEYDOWN() PLAT_ON_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() PLAT_ON_KEY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() PLAT_ON_KEY(WM_CHAR, OnChar)
#define ON_WM_SYSKEYDOWN() PLAT_ON_KEY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() PLAT_ON_KEY(WM_SYSKEYUP, OnSysKeyUp)
#define ON_WM_HSCROLL()                                                                                      \
  PLAT_MAP_ENTRY(Message, WM_HSCROLL, 0, 0,                                                                  \
                 self->OnHScroll(UINT(LOWORD(wParam)), UINT(HIWORD(wParam)),                                 \
                                 reinterpret_cast<CScrollBar*>(lParam ? CWnd::FromHandle(reinterpret_cast<HWND>(lParam)) : nullptr)))
#define ON_WM_VSCROLL()                                                                                      \
  PLAT_MAP_ENTRY(Message, WM_VSCROLL, 0, 0,                                                                  \
                 self->OnVScroll(UINT(LOWORD(wParam)), UINT(HIWORD(wParam)),                                 \
                                 reinterpret_cast<CScrollBar*>(lParam ? CWnd::FromHandle(reinterpret_cast<HWND>(lParam)) : nullptr)))
#define ON_WM_CONTEXTMENU()                                                                                  \
  PLAT_MAP_ENTRY(Message, WM_CONTEXTMENU, 0, 0,                                                              \
                 self->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)),                       \
                                     CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))))
#define ON_WM_CAPTURECHANGED() \
  PLAT_MAP_ENTRY(Message, WM_CAPTURECHANGED, 0, 0, self->OnCaptureChanged(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))))
#define ON_WM_ACTIVATE()                                                                                    \
  PLAT_MAP_ENTRY(Message, WM_ACTIVATE, 0, 0,                                                                \
                 self->OnActivate(UINT(LOWORD(wParam)), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),   \
                                  BOOL(HIWORD(wParam))))
#define ON_WM_ENABLE() PLAT_MAP_ENTRY(Message, WM_ENABLE, 0, 0, self->OnEnable(BOOL(wParam)))
#define ON_WM_DRAWITEM() \
  PLAT_MAP_ENTRY(Message, WM_DRAWITEM, 0, 0, self->OnDrawItem(int(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)))
#define ON_WM_MEASUREITEM()                            \
  PLAT_MAP_ENTRY(Message, WM_MEASUREITEM, 0, 0,        \
                 self->OnMeasureItem(int(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)))
#define ON_WM_GETMINMAXINFO() \
  PLAT_MAP_ENTRY(Message, WM_GETMINMAXINFO, 0, 0, self->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)))
#define ON_WM_DROPFILES() PLAT_MAP_ENTRY(Message, WM_DROPFILES, 0, 0, self->OnDropFiles(reinterpret_cast<HDROP>(wParam)))
#define ON_WM_SYSCOMMAND() PLAT_MAP_ENTRY(Message, WM_SYSCOMMAND, 0, 0, self->OnSysCommand(UINT(wParam), lParam))
#define ON_WM_INITMENUPOPUP()                                                                          \
  PLAT_MAP_ENTRY(Message, WM_INITMENUPOPUP, 0, 0,                                                      \
                 self->OnInitMenuPopup(plat::MenuFromHandle(reinterpret_cast<HMENU>(wParam)),           \
                                       UINT(LOWORD(lParam)),                                           \
                                       BOOL(HIWORD(lParam))))
