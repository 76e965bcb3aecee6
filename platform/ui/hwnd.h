// The state behind a window handle. A window exists without any screen: its class procedure gives it the
// behaviour of its kind (an edit keeps its text, a combo box its items), a C++ CWnd may be attached to handle its
// messages, and a peer may show it on screen. The peer is told of changes; it never owns the state.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CWnd;
class CFont;
struct HWND__;
using HWND = HWND__*;
struct HMENU__;
using HMENU = HMENU__*;

namespace plat {

// Default behaviour of a window class for the messages its C++ object leaves unhandled.
using WndProc = LRESULT (*)(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Registers (or replaces) a window class; names compare without case ("Edit" = "EDIT").
void RegisterWindowClass(const char16_t* className, WndProc proc);
WndProc FindWindowClass(const char16_t* className);

// A new temporary object for a window of `className` that no C++ object handles: its control class (CEdit for
// "Edit", CComboBox for "ComboBox", ...), else a plain CWnd.
CWnd* MakeStandInWnd(const CString& className);

// The default procedure of plain windows: text, show/enable, painting bookkeeping, closing.
LRESULT DefaultWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Kind-specific state of a control, kept by its class procedure.
struct ControlData {
  virtual ~ControlData() = default;
};

// What a screen peer is told. All calls come on the interface thread.
class IWndPeer {
 public:
  virtual ~IWndPeer() = default;
  virtual void OnStateChanged(HWND hwnd) = 0;  // text, style, show/enable, position, control data
  virtual void OnInvalidated(HWND hwnd, const CRect& rect) = 0;
  virtual void OnDestroyed(HWND hwnd) = 0;
};

// Creates peers for new windows (installed by the window layer; none in tests and the library build).
class IPeerFactory {
 public:
  virtual ~IPeerFactory() = default;
  virtual IWndPeer* CreatePeer(HWND hwnd) = 0;
};
void SetPeerFactory(IPeerFactory* factory);
IPeerFactory* GetPeerFactory();

// A scroll bar's numbers, for the bars of a window (shown while its WS_HSCROLL / WS_VSCROLL style is set) and for
// scroll bar controls.
struct ScrollState {
  int min = 0;
  int max = 100;
  UINT page = 0;
  int pos = 0;
  int trackPos = 0;
  UINT disabledArrows = 0;  // ESB_DISABLE_LTUP | ESB_DISABLE_RTDN

  bool Enabled() const { return disabledArrows != 0x3; }
  // The highest position: where the page still fits in the range.
  int Limit() const { return max - (page > 0 ? int(page) - 1 : 0); }
};

}  // namespace plat

struct HWND__ {
  CString className;
  plat::WndProc proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  UINT id = 0;
  CString text;
  CRect rect;  // in the parent's client coordinates (screen coordinates for top-level windows)
  HWND parent = nullptr;
  HWND owner = nullptr;
  std::vector<HWND> children;  // creation order = tab order
  CWnd* wnd = nullptr;         // the C++ object handling the messages
  bool ownsWnd = false;        // `wnd` is a stand-in object made by FromHandle
  bool destroying = false;
  CFont* font = nullptr;
  HMENU menu = nullptr;
  LONG_PTR userData = 0;
  plat::ScrollState scroll[2];  // SB_HORZ, SB_VERT
  CRect invalid;                // bounding box of the area waiting for WM_PAINT
  bool needsPaint = false;
  bool eraseOnPaint = false;
  std::unique_ptr<plat::ControlData> data;
  plat::IWndPeer* peer = nullptr;
};

namespace plat {

// Handle life: true while `hwnd` names a window that has not been destroyed.
bool IsLiveWindow(HWND hwnd);
// The size of the window's client area: the window less the scroll bars it shows.
CSize ClientSize(HWND hwnd);
// Tells the peer (if any) that the window's state changed.
void NotifyPeer(HWND hwnd);
// Bookkeeping of windows waiting for WM_PAINT (the queue paints them when it runs dry).
void NotePendingPaint(HWND hwnd);
void ForgetPendingPaint(HWND hwnd);
// Every live top-level window, in creation order.
std::vector<HWND> TopLevelWindows();

// Creates a window with `wnd` (may be null) attached before WM_CREATE, so its table sees the creation.
HWND CreateWindowFor(CWnd* wnd, DWORD exStyle, const char16_t* className, const char16_t* windowName, DWORD style,
                     int x, int y, int width, int height, HWND parent, HMENU idOrMenu, void* param);
// Takes the window and its children down (WM_DESTROY, WM_NCDESTROY) and frees the handles.
bool DestroyHandle(HWND hwnd);
// The windows holding the keyboard focus, the mouse capture and activation (null when none).
HWND& FocusWindow();
HWND& CaptureWindow();
HWND& ActiveWindow();
// The message that `hwnd` is handling on this thread, innermost first (what CWnd::Default passes on).
bool CurrentMessageOf(HWND hwnd, UINT& message, WPARAM& wParam, LPARAM& lParam);

}  // namespace plat
