// Window handles: creation, destruction, message sending, focus, capture, geometry and the default procedure.
#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_set>

#include "platform/ui/message_queue.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/wnd.h"

namespace plat {
namespace {

struct ClassKey {
  std::u16string name;  // lower case
  bool operator<(const ClassKey& o) const { return name < o.name; }
};

std::u16string Lower(const char16_t* s) {
  std::u16string out = s ? s : u"";
  for (auto& c : out)
    if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
  return out;
}

struct WindowState {
  std::map<ClassKey, WndProc> classes;
  std::unordered_set<HWND> live;
  std::vector<HWND> topLevel;
  HWND focus = nullptr;
  HWND capture = nullptr;
  HWND active = nullptr;
  IPeerFactory* peers = nullptr;
};

WindowState& State() {
  static auto* state = [] {
    auto* s = new WindowState;
    s->classes[{u"afxwnd"}] = DefaultWindowProc;
    s->classes[{u"#32770"}] = DefaultWindowProc;  // dialogs
    return s;
  }();
  return *state;
}

void RemoveChild(HWND parent, HWND child) {
  auto& list = parent ? parent->children : State().topLevel;
  list.erase(std::remove(list.begin(), list.end(), child), list.end());
}

}  // namespace

void RegisterWindowClass(const char16_t* className, WndProc proc) { State().classes[{Lower(className)}] = proc; }

WndProc FindWindowClass(const char16_t* className) {
  auto& classes = State().classes;
  auto it = classes.find({Lower(className && *className ? className : u"AfxWnd")});
  return it == classes.end() ? nullptr : it->second;
}

void SetPeerFactory(IPeerFactory* factory) { State().peers = factory; }
IPeerFactory* GetPeerFactory() { return State().peers; }

bool IsLiveWindow(HWND hwnd) { return hwnd && State().live.count(hwnd) && !hwnd->destroying; }

void NotifyPeer(HWND hwnd) {
  if (hwnd && hwnd->peer) hwnd->peer->OnStateChanged(hwnd);
}

std::vector<HWND> TopLevelWindows() { return State().topLevel; }

LRESULT DefaultWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT:
      hwnd->text = reinterpret_cast<const char16_t*>(lParam);
      NotifyPeer(hwnd);
      return TRUE;
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<char16_t*>(lParam);
      int max = int(wParam);
      if (!buffer || max <= 0) return 0;
      int n = std::min(max - 1, hwnd->text.GetLength());
      std::copy_n(hwnd->text.GetString(), n, buffer);
      buffer[n] = 0;
      return n;
    }
    case WM_GETTEXTLENGTH:
      return hwnd->text.GetLength();
    case WM_SETFONT:
      hwnd->font = reinterpret_cast<CFont*>(wParam);
      if (lParam) NotifyPeer(hwnd);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(hwnd->font);
    case WM_PAINT:
      hwnd->needsPaint = false;
      hwnd->invalid.SetRectEmpty();
      return 0;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SETCURSOR:
      // A child lets its parent choose first, as the system does.
      if ((hwnd->style & WS_CHILD) && hwnd->parent) return SendMessage(hwnd->parent, message, wParam, lParam);
      return FALSE;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU:
      if ((hwnd->style & WS_CHILD) && hwnd->parent) return SendMessage(hwnd->parent, message, wParam, lParam);
      return 0;
    default:
      return 0;
  }
}

}  // namespace plat

using plat::State;

HWND CreateWindowEx(DWORD exStyle, const char16_t* className, const char16_t* windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, void* param) {
  return plat::CreateWindowFor(nullptr, exStyle, className, windowName, style, x, y, width, height, parent, idOrMenu,
                               param);
}

namespace plat {

HWND CreateWindowFor(CWnd* wnd, DWORD exStyle, const char16_t* className, const char16_t* windowName, DWORD style,
                     int x, int y, int width, int height, HWND parent, HMENU idOrMenu, void* param) {
  WndProc proc = FindWindowClass(className);
  if (!proc) return nullptr;
  if ((style & WS_CHILD) && !IsLiveWindow(parent)) return nullptr;

  auto* hwnd = new HWND__;
  hwnd->className = className && *className ? className : u"AfxWnd";
  hwnd->proc = proc;
  hwnd->style = style;
  hwnd->exStyle = exStyle;
  hwnd->text = windowName;
  hwnd->rect = CRect(x, y, x + std::max(width, 0), y + std::max(height, 0));
  if (style & WS_CHILD) {
    hwnd->parent = parent;
    hwnd->id = UINT(reinterpret_cast<UINT_PTR>(idOrMenu));
    parent->children.push_back(hwnd);
  } else {
    hwnd->owner = parent;
    hwnd->menu = idOrMenu;
    State().topLevel.push_back(hwnd);
  }
  State().live.insert(hwnd);
  if (wnd) {
    wnd->m_hWnd = hwnd;
    hwnd->wnd = wnd;
  }
  if (auto* factory = State().peers) hwnd->peer = factory->CreatePeer(hwnd);

  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hMenu = idOrMenu;
  cs.hwndParent = parent;
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.style = LONG(style);
  cs.lpszName = hwnd->text.GetString();
  cs.lpszClass = hwnd->className.GetString();
  cs.dwExStyle = exStyle;
  if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  if (!IsLiveWindow(hwnd)) return nullptr;
  const CSize client = ClientSize(hwnd);
  SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(client.cx), WORD(client.cy)));
  SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(WORD(SHORT(x)), WORD(SHORT(y))));
  if (IsLiveWindow(hwnd) && (style & WS_VISIBLE)) SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
  NotifyPeer(hwnd);
  return IsLiveWindow(hwnd) ? hwnd : nullptr;
}

namespace {

// The system order: WM_DESTROY to the window, then to its children; WM_NCDESTROY to the children, then to it.
void SendDestroy(HWND hwnd) {
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  for (HWND child : std::vector<HWND>(hwnd->children))
    if (State().live.count(child)) SendDestroy(child);
}

void FinishDestroy(HWND hwnd) {
  for (HWND child : std::vector<HWND>(hwnd->children))
    if (State().live.count(child)) FinishDestroy(child);
  auto& s = State();
  if (s.focus == hwnd) s.focus = nullptr;
  if (s.capture == hwnd) s.capture = nullptr;
  if (s.active == hwnd) s.active = nullptr;
  MessageQueue::Forget(hwnd);
  ReleaseWindowSurface(hwnd);
  // WM_NCDESTROY still reaches the object; after it the handle is gone.
  hwnd->destroying = false;
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  hwnd->destroying = true;
  if (hwnd->peer) hwnd->peer->OnDestroyed(hwnd);
  RemoveChild(hwnd->parent, hwnd);
  if (!hwnd->parent) RemoveChild(nullptr, hwnd);
  s.live.erase(hwnd);
  CWnd* wnd = hwnd->wnd;
  bool owned = hwnd->ownsWnd;
  hwnd->wnd = nullptr;
  if (wnd) {
    wnd->m_hWnd = nullptr;
    if (owned)
      delete wnd;
    else
      wnd->PostNcDestroy();  // may delete the object
  }
  delete hwnd;
}

}  // namespace

bool DestroyHandle(HWND hwnd) {
  if (!IsLiveWindow(hwnd)) return false;
  if (State().capture == hwnd) ReleaseCapture();
  SendDestroy(hwnd);
  // Mark the whole tree so that nothing sends to it while it is taken down.
  std::vector<HWND> stack{hwnd};
  while (!stack.empty()) {
    HWND h = stack.back();
    stack.pop_back();
    h->destroying = true;
    for (HWND c : h->children) stack.push_back(c);
  }
  FinishDestroy(hwnd);
  return true;
}

HWND& FocusWindow() { return State().focus; }
HWND& CaptureWindow() { return State().capture; }
HWND& ActiveWindow() { return State().active; }

}  // namespace plat

BOOL DestroyWindow(HWND hwnd) {
  if (!plat::IsLiveWindow(hwnd)) return FALSE;
  if (hwnd->wnd) return hwnd->wnd->DestroyWindow();
  return plat::DestroyHandle(hwnd) ? TRUE : FALSE;
}

BOOL IsWindow(HWND hwnd) { return plat::IsLiveWindow(hwnd) ? TRUE : FALSE; }
