// The generic peer: a plain wx window per core window. It shows the window's back surface (on paint the pending
// WM_PAINT runs first, then the surface is blitted), shows the window's own scroll bars beside it (a window that
// can have them gets a host holding the client area and the bars; the bars' actions come as WM_HSCROLL and
// WM_VSCROLL), and turns wx input into the core's messages: mouse buttons,
// moves, wheel and leave with MK_ flags and client points; keys as WM_KEYDOWN/WM_KEYUP/WM_CHAR with virtual-key
// codes; focus and capture kept in step both ways; size and position reported where the container places the
// widget; touch gestures as WM_GESTURE (below). No wx header is needed to read the gesture message.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "platform/wx/peer_factory.h"

// WM_GESTURE from a window peer: wParam is the gesture (GID_*), lParam points to a plat::GestureInfo that lives
// for the call. Every gesture sends GF_BEGIN on its first message and GF_END on its last; taps come as one message
// with both. The message's result is ignored.
enum : UINT { GID_ZOOM = 3, GID_PAN = 4, GID_ROTATE = 5, GID_TWOFINGERTAP = 6, GID_PRESSANDTAP = 7 };
enum : DWORD { GF_BEGIN = 0x1, GF_INERTIA = 0x2, GF_END = 0x4 };

namespace plat {

struct GestureInfo {
  UINT id = 0;       // GID_*
  DWORD flags = 0;   // GF_*
  CPoint point;      // client coordinates: the zoom or rotation centre, the pan position, the tap point
  double zoom = 1.0;   // GID_ZOOM: the scale since the gesture began (1 at the beginning)
  double angle = 0.0;  // GID_ROTATE: radians since the gesture began, counter-clockwise positive
  CPoint panFrom;      // GID_PAN: the previous pan position (equal to `point` on the first message)
};

}  // namespace plat

class wxWindow;

namespace plat::wx {

// The generic peer. Subclasses that make their own widget pass it to BindWidget.
class WindowPeer : public WidgetPeer {
 public:
  // Makes a child canvas in `parent`, or a top-level frame holding one for a window without WS_CHILD.
  WindowPeer(HWND hwnd, wxWindow* parent);
  ~WindowPeer() override;

  void OnStateChanged(HWND hwnd) override;
  void OnInvalidated(HWND hwnd, const CRect& rect) override;
  void OnSurfaceChanged(const CRect& rect) override;
  wxWindow* ChildParent(HWND child) override;

  // The widget that paints and takes the input (the frame's canvas for a top-level window).
  wxWindow* Canvas() const { return m_canvas; }

 protected:
  struct Input;  // mouse, key and gesture bookkeeping (window_peer_input.cpp)
  struct Bars;   // the window's own scroll bars (window_peer_bars.cpp)

  explicit WindowPeer(HWND hwnd);
  // Takes `canvas` as the widget that paints and takes the input, and `outer` (may equal it) as the peer's widget.
  void BindWidget(wxWindow* outer, wxWindow* canvas);

 private:
  void Paint();
  void BindInput();
  // Scroll bars (window_peer_bars.cpp): a host that holds the canvas and the bars, the bars' places, their
  // numbers.
  wxWindow* MakeBarHost(wxWindow* parent, int id, const CRect& rect);
  static void DeleteBars(Bars* bars);
  void LayoutBars();
  void MirrorBars();

  wxWindow* m_canvas = nullptr;
  Input* m_input = nullptr;
  Bars* m_bars = nullptr;
  bool m_painting = false;
  bool m_paintedOnce = false;
  bool m_hasDrawn = false;  // the window has drawn on its surface: show the surface, not the theme's background
  CRect m_paintBox;         // the area the running paint blits
};

WidgetPeer* MakeWindowPeer(HWND hwnd, wxWindow* parent);

// Whether a window gets scroll bars on screen: made with WS_HSCROLL or WS_VSCROLL, or a scroll view (which shows
// its bars later).
bool HostsScrollBars(HWND hwnd);

// The core changes focus and capture without telling the peers: brings wx's in line after input and on idle.
void SyncFocusAndCapture();

// The widget under the pointer that belongs to a window peer, for the cursor shown there (null for none).
wxWindow* HoveredCanvas();

}  // namespace plat::wx
