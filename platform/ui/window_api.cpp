// The handle-based window functions: messages, text, state, geometry, focus and capture.
#include <algorithm>
#include <vector>

#include "platform/base/timex.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/wnd.h"

namespace plat {
namespace {

struct CurrentMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

thread_local std::vector<CurrentMessage> t_messages;

}  // namespace

// The message being handled on this thread (for CWnd::Default).
bool CurrentMessageOf(HWND hwnd, UINT& message, WPARAM& wParam, LPARAM& lParam) {
  for (auto it = t_messages.rbegin(); it != t_messages.rend(); ++it) {
    if (it->hwnd == hwnd) {
      message = it->message;
      wParam = it->wParam;
      lParam = it->lParam;
      return true;
    }
  }
  return false;
}

}  // namespace plat

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!plat::IsLiveWindow(hwnd)) return 0;
  plat::t_messages.push_back({hwnd, message, wParam, lParam});
  struct Pop {
    ~Pop() { plat::t_messages.pop_back(); }
  } pop;
  if (CWnd* wnd = hwnd->wnd; wnd && !hwnd->ownsWnd) return wnd->WindowProc(message, wParam, lParam);
  return hwnd->proc ? hwnd->proc(hwnd, message, wParam, lParam) : plat::DefaultWindowProc(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd && !plat::IsLiveWindow(hwnd)) return FALSE;
  MSG msg;
  msg.hwnd = hwnd;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  msg.time = GetTickCount();
  plat::MessageQueue::Post(msg);
  return TRUE;
}

void PostQuitMessage(int exitCode) { plat::MessageQueue::RequestQuit(exitCode); }

HWND GetDlgItem(HWND dialog, int id) {
  if (!plat::IsLiveWindow(dialog)) return nullptr;
  for (HWND child : dialog->children)
    if (int(child->id) == id) return child;
  return nullptr;
}

HWND GetParent(HWND hwnd) {
  if (!plat::IsLiveWindow(hwnd)) return nullptr;
  return (hwnd->style & WS_CHILD) ? hwnd->parent : hwnd->owner;
}

BOOL SetWindowText(HWND hwnd, const char16_t* text) {
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : u"")) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, char16_t* buffer, int maxChars) {
  return int(SendMessage(hwnd, WM_GETTEXT, WPARAM(maxChars), reinterpret_cast<LPARAM>(buffer)));
}

BOOL ShowWindow(HWND hwnd, int command) {
  if (!plat::IsLiveWindow(hwnd)) return FALSE;
  const bool wasVisible = (hwnd->style & WS_VISIBLE) != 0;
  const bool show = command != SW_HIDE;
  if (show == wasVisible) return wasVisible;
  if (show)
    hwnd->style |= WS_VISIBLE;
  else
    hwnd->style &= ~DWORD(WS_VISIBLE);
  if (command == SW_SHOWMAXIMIZED) hwnd->style |= WS_MAXIMIZE;
  if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED) hwnd->style |= WS_MINIMIZE;
  if (command == SW_RESTORE) hwnd->style &= ~DWORD(WS_MAXIMIZE | WS_MINIMIZE);
  SendMessage(hwnd, WM_SHOWWINDOW, show, 0);
  if (!show && plat::FocusWindow() && (plat::FocusWindow() == hwnd)) SetFocus(nullptr);
  if (show) InvalidateRect(hwnd, nullptr, TRUE);  // a window that appears gets painted
  plat::NotifyPeer(hwnd);
  return wasVisible;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  if (!plat::IsLiveWindow(hwnd)) return FALSE;
  const bool wasDisabled = (hwnd->style & WS_DISABLED) != 0;
  if (bool(enable) == !wasDisabled) return wasDisabled;
  if (enable)
    hwnd->style &= ~DWORD(WS_DISABLED);
  else
    hwnd->style |= WS_DISABLED;
  SendMessage(hwnd, WM_ENABLE, enable, 0);
  plat::NotifyPeer(hwnd);
  return wasDisabled;
}

BOOL IsWindowVisible(HWND hwnd) {
  if (!plat::IsLiveWindow(hwnd)) return FALSE;
  for (HWND h = hwnd; h; h = (h->style & WS_CHILD) ? h->parent : nullptr)
    if (!(h->style & WS_VISIBLE)) return FALSE;
  return TRUE;
}

BOOL IsWindowEnabled(HWND hwnd) { return plat::IsLiveWindow(hwnd) && !(hwnd->style & WS_DISABLED); }

HWND SetFocus(HWND hwnd) {
  if (hwnd && !plat::IsLiveWindow(hwnd)) return nullptr;
  HWND old = plat::FocusWindow();
  if (old == hwnd) return old;
  plat::FocusWindow() = hwnd;
  if (plat::IsLiveWindow(old)) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  if (hwnd && plat::FocusWindow() == hwnd) SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus() { return plat::FocusWindow(); }

HWND SetCapture(HWND hwnd) {
  if (!plat::IsLiveWindow(hwnd)) return nullptr;
  HWND old = plat::CaptureWindow();
  plat::CaptureWindow() = hwnd;
  if (old && old != hwnd && plat::IsLiveWindow(old))
    SendMessage(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  HWND old = plat::CaptureWindow();
  plat::CaptureWindow() = nullptr;
  if (plat::IsLiveWindow(old)) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return plat::CaptureWindow(); }

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  if (!plat::IsLiveWindow(hwnd)) return FALSE;
  const CSize size = plat::ClientSize(hwnd);
  CRect client(0, 0, size.cx, size.cy);
  CRect area = rect ? CRect(*rect) : client;
  area &= client;
  if (hwnd->needsPaint && !hwnd->invalid.IsRectEmpty())
    hwnd->invalid |= area;
  else
    hwnd->invalid = area;
  hwnd->needsPaint = true;
  hwnd->eraseOnPaint = hwnd->eraseOnPaint || erase;
  plat::NotePendingPaint(hwnd);
  if (hwnd->peer) hwnd->peer->OnInvalidated(hwnd, area);
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  if (!plat::IsLiveWindow(hwnd)) return FALSE;
  if (hwnd->needsPaint) {
    plat::ForgetPendingPaint(hwnd);
    SendMessage(hwnd, WM_PAINT, 0, 0);
  }
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  if (!plat::IsLiveWindow(hwnd) || !rect) return FALSE;
  const CSize size = plat::ClientSize(hwnd);
  *rect = CRect(0, 0, size.cx, size.cy);
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  if (!plat::IsLiveWindow(hwnd) || !rect) return FALSE;
  CRect r = hwnd->rect;
  for (HWND p = (hwnd->style & WS_CHILD) ? hwnd->parent : nullptr; p; p = (p->style & WS_CHILD) ? p->parent : nullptr)
    r.OffsetRect(p->rect.left, p->rect.top);
  *rect = r;
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  if (!plat::IsLiveWindow(hwnd)) return FALSE;
  CRect old = hwnd->rect;
  hwnd->rect = CRect(x, y, x + std::max(width, 0), y + std::max(height, 0));
  if (old.TopLeft() != hwnd->rect.TopLeft()) SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(WORD(SHORT(x)), WORD(SHORT(y))));
  if (old.Size() != hwnd->rect.Size()) {
    const CSize client = plat::ClientSize(hwnd);
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(client.cx), WORD(client.cy)));
  }
  plat::NotifyPeer(hwnd);
  if (repaint) InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  CRect r;
  if (!point || !GetWindowRect(hwnd, &r)) return FALSE;
  point->x -= r.left;
  point->y -= r.top;
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  CRect r;
  if (!point || !GetWindowRect(hwnd, &r)) return FALSE;
  point->x += r.left;
  point->y += r.top;
  return TRUE;
}

int GetDlgCtrlID(HWND hwnd) { return plat::IsLiveWindow(hwnd) ? int(hwnd->id) : 0; }

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  if (!plat::IsLiveWindow(hwnd)) return 0;
  switch (index) {
    case GWL_STYLE: return LONG_PTR(hwnd->style);
    case GWL_EXSTYLE: return LONG_PTR(hwnd->exStyle);
    case GWL_ID: return LONG_PTR(hwnd->id);
    case GWLP_USERDATA: return hwnd->userData;
    default: return 0;
  }
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  if (!plat::IsLiveWindow(hwnd)) return 0;
  LONG_PTR old = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWL_STYLE: hwnd->style = DWORD(value); break;
    case GWL_EXSTYLE: hwnd->exStyle = DWORD(value); break;
    case GWL_ID: hwnd->id = UINT(value); break;
    case GWLP_USERDATA: hwnd->userData = value; break;
    default: return 0;
  }
  plat::NotifyPeer(hwnd);
  return old;
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, void*) {
  if (!plat::IsLiveWindow(hwnd)) return 0;
  return plat::TimerService::Get().Set(hwnd, id, elapseMs);
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) { return plat::TimerService::Get().Kill(hwnd, id) ? TRUE : FALSE; }
