// The generic peer's input: wx mouse, key, focus and gesture events as the core's messages.
#include <wx/settings.h>
#include <wx/time.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <bitset>
#include <cstdlib>

#include "platform/ui/accelerators.h"
#include "platform/ui/cursor_service.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/wnd.h"
#include "platform/wx/key_map.h"
#include "platform/wx/window_peer.h"
#include "platform/wx/wx_app.h"
#include "platform/wx/wx_cursors.h"

namespace plat::wx {
namespace {

constexpr UINT HTCLIENT = 1;

struct SyncState {
  HWND focus = nullptr;            // the core's focus as last brought to wx
  wxWeakRef<wxWindow> captured;    // the widget we made capture the mouse
  wxWeakRef<wxWindow> hovered;     // the canvas last under the pointer
};

SyncState& Sync() {
  static SyncState state;
  return state;
}

// The widget that takes the input of a window: a generic window's canvas, else the peer's widget.
wxWindow* InputWidgetOf(HWND hwnd) {
  WidgetPeer* peer = PeerOf(hwnd);
  if (!peer) return nullptr;
  if (auto* window = dynamic_cast<WindowPeer*>(peer)) return window->Canvas();
  return peer->Widget();
}

UINT ModifierFlags(const wxMouseState& state) {
  UINT flags = 0;
  if (state.LeftIsDown()) flags |= MK_LBUTTON;
  if (state.RightIsDown()) flags |= MK_RBUTTON;
  if (state.MiddleIsDown()) flags |= MK_MBUTTON;
  if (state.ShiftDown()) flags |= MK_SHIFT;
  if (state.RawControlDown()) flags |= MK_CONTROL;
  return flags;
}

DWORD EventTime(long timestamp) {
  return timestamp ? DWORD(timestamp) : DWORD(wxGetUTCTimeMillis().GetLo());
}

// Answers whether a PreTranslateMessage took the message.
bool Dispatch(const MSG& msg) {
  bool taken = false;
  Guarded([&] { taken = DispatchInputMessage(msg); });
  Guarded([] { SyncFocusAndCapture(); });
  return taken;
}

}  // namespace

struct WindowPeer::Input {
  // The system decides a double click at the second press; GTK reports the press, then the double click. The
  // press is turned into the double click here and wx's own double click dropped.
  int lastButton = 0;
  DWORD lastDownTime = 0;
  wxPoint lastDownAt;
  bool swallowDoubleClick = false;
  std::bitset<256> keysDown;  // for the repeat bit of key messages
  wxPoint panAt;
};

WindowPeer::~WindowPeer() {
  delete m_input;
  DeleteBars(m_bars);
}

void WindowPeer::BindInput() {
  m_input = new Input;
  wxWindow* canvas = m_canvas;

  auto post = [this](UINT message, WPARAM wParam, LPARAM lParam, DWORD time, const wxPoint& screen) {
    MSG msg;
    msg.hwnd = Handle();
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = time;
    msg.pt = POINT{screen.x, screen.y};
    return Dispatch(msg);
  };

  auto setCursor = [this](UINT mouseMessage) {
    HWND hwnd = Handle();
    if (::GetCapture() || CursorService::Waiting()) return;
    Guarded([&] {
      const LRESULT taken = ::SendMessage(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
                                          MAKELPARAM(WORD(HTCLIENT), WORD(mouseMessage)));
      if (!taken && IsLiveWindow(hwnd)) CursorService::Set(CursorService::Standard(IDC_ARROW));
    });
  };

  auto mouse = [this, canvas, post, setCursor](wxMouseEvent& event) {
    HWND hwnd = Handle();
    if (!IsLiveWindow(hwnd) || !m_input) {
      event.Skip();
      return;
    }
    Input& in = *m_input;
    const wxEventType type = event.GetEventType();
    UINT flags = ModifierFlags(event);
    const DWORD time = EventTime(event.GetTimestamp());
    const wxPoint at = event.GetPosition();
    const wxPoint screen = canvas->ClientToScreen(at);
    const LPARAM where = PointToLParam(CPoint(at.x, at.y));

    if (type == wxEVT_MOTION) {
      if (KeepPointerConfined(screen)) return;  // the warp brings a motion inside
      Sync().hovered = canvas;
      setCursor(WM_MOUSEMOVE);
      if (IsLiveWindow(hwnd)) post(WM_MOUSEMOVE, flags, where, time, screen);
      return;
    }
    if (type == wxEVT_LEAVE_WINDOW) {
      if (Sync().hovered.get() == canvas) Sync().hovered = nullptr;
      post(WM_MOUSELEAVE, 0, 0, time, screen);
      return;
    }
    if (type == wxEVT_ENTER_WINDOW) {
      Sync().hovered = canvas;
      event.Skip();
      return;
    }
    if (type == wxEVT_MOUSEWHEEL) {
      const int unit = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
      const int delta = event.GetWheelRotation() * 120 / unit;
      const UINT message = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL;
      // The wheel's point is in screen coordinates, as the system sends it.
      post(message, MAKEWPARAM(WORD(flags), WORD(SHORT(delta))), PointToLParam(CPoint(screen.x, screen.y)), time,
           screen);
      return;
    }

    int button = 0;  // 1 left, 2 right, 3 middle
    bool down = false, up = false;
    if (type == wxEVT_LEFT_DOWN) button = 1, down = true;
    else if (type == wxEVT_LEFT_UP) button = 1, up = true;
    else if (type == wxEVT_LEFT_DCLICK) button = 1;
    else if (type == wxEVT_RIGHT_DOWN) button = 2, down = true;
    else if (type == wxEVT_RIGHT_UP) button = 2, up = true;
    else if (type == wxEVT_RIGHT_DCLICK) button = 2;
    else if (type == wxEVT_MIDDLE_DOWN) button = 3, down = true;
    else if (type == wxEVT_MIDDLE_UP) button = 3, up = true;
    else if (type == wxEVT_MIDDLE_DCLICK) button = 3;
    if (button == 0) {
      event.Skip();
      return;
    }
    static constexpr UINT kButtonFlag[] = {0, MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
    static constexpr UINT kDown[] = {0, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static constexpr UINT kUp[] = {0, WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    static constexpr UINT kDouble[] = {0, WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};
    // The press counts in the flags of its own message, the release does not.
    if (up)
      flags &= ~kButtonFlag[button];
    else
      flags |= kButtonFlag[button];

    UINT message = 0;
    if (down) {
      int limit = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
      if (limit <= 0) limit = 500;
      int dx = wxSystemSettings::GetMetric(wxSYS_DCLICK_X), dy = wxSystemSettings::GetMetric(wxSYS_DCLICK_Y);
      if (dx <= 0) dx = 4;
      if (dy <= 0) dy = 4;
      const bool isDouble = in.lastButton == button && DWORD(time - in.lastDownTime) <= DWORD(limit) &&
                            std::abs(at.x - in.lastDownAt.x) <= dx && std::abs(at.y - in.lastDownAt.y) <= dy;
      message = isDouble ? kDouble[button] : kDown[button];
      in.swallowDoubleClick = isDouble;
      // A third press starts over.
      in.lastButton = isDouble ? 0 : button;
      in.lastDownTime = time;
      in.lastDownAt = at;
      // A press gives the window the focus, as clicking a view does.
      if (wxWindow::FindFocus() != canvas && canvas->IsShownOnScreen()) canvas->SetFocus();
      setCursor(message);
    } else if (up) {
      in.swallowDoubleClick = false;
      message = kUp[button];
    } else {
      if (std::exchange(in.swallowDoubleClick, false)) return;
      message = kDouble[button];
      in.lastButton = 0;
    }
    if (IsLiveWindow(hwnd)) post(message, flags, where, time, screen);
  };
  for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                           wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK, wxEVT_MOTION,
                           wxEVT_MOUSEWHEEL, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW})
    canvas->Bind(type, mouse);

  auto key = [this, post](wxKeyEvent& event) {
    HWND hwnd = Handle();
    event.Skip();  // a key-down goes on to make the character event
    if (!IsLiveWindow(hwnd) || !m_input) return;
    const UINT vk = VirtualKeyOf(event.GetKeyCode());
    if (vk == 0 || vk > 255) return;
    const bool down = event.GetEventType() == wxEVT_KEY_DOWN;
    // Alt without Ctrl (AltGr is both) makes system keys, and so does F10.
    const bool alt = event.AltDown() && !event.RawControlDown();
    const bool system = alt || vk == VK_F10 || vk == VK_MENU;
    const bool wasDown = m_input->keysDown[vk];
    m_input->keysDown[vk] = down;
    LPARAM lParam = 1;
    if (IsExtendedKey(event.GetKeyCode())) lParam |= 1 << 24;
    if (alt) lParam |= 1 << 29;
    if (down ? wasDown : true) lParam |= 1 << 30;
    if (!down) lParam |= LPARAM(1u << 31);
    const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    MSG note;
    note.hwnd = hwnd;
    note.message = message;
    note.wParam = vk;
    note.lParam = lParam;
    Guarded([&] { NoteKeyMessage(note); });
    const wxPoint screen = wxGetMousePosition();
    // A key an accelerator or a dialog took makes no character, as on the system.
    if (post(message, vk, lParam, EventTime(event.GetTimestamp()), screen) && down) event.Skip(false);
  };
  canvas->Bind(wxEVT_KEY_DOWN, key);
  canvas->Bind(wxEVT_KEY_UP, key);

  canvas->Bind(wxEVT_CHAR, [this, post](wxKeyEvent& event) {
    HWND hwnd = Handle();
    if (!IsLiveWindow(hwnd)) {
      event.Skip();
      return;
    }
    // The Delete key makes no character on the system.
    if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_NUMPAD_DELETE) return;
    std::uint32_t ch = event.GetUnicodeKey();
    if (ch == WXK_NONE) {
      const int code = event.GetKeyCode();
      if (code <= 0 || code >= WXK_START) return;  // a key without a character
      ch = std::uint32_t(code);
    }
    const bool alt = event.AltDown() && !event.RawControlDown();
    const UINT message = alt ? WM_SYSCHAR : WM_CHAR;
    const LPARAM lParam = 1 | (alt ? 1 << 29 : 0);
    const DWORD time = EventTime(event.GetTimestamp());
    const wxPoint screen = wxGetMousePosition();
    if (ch > 0xFFFF) {
      // Outside the basic plane: two UTF-16 units, as the system sends them.
      ch -= 0x10000;
      post(message, 0xD800 + (ch >> 10), lParam, time, screen);
      if (IsLiveWindow(hwnd)) post(message, 0xDC00 + (ch & 0x3FF), lParam, time, screen);
    } else {
      post(message, ch, lParam, time, screen);
    }
  });

  canvas->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    HWND hwnd = Handle();
    if (!IsLiveWindow(hwnd)) return;
    Sync().focus = hwnd;
    if (::GetFocus() != hwnd) Guarded([&] { ::SetFocus(hwnd); });
  });
  canvas->Bind(wxEVT_KILL_FOCUS, [this, canvas](wxFocusEvent& event) {
    event.Skip();
    // Keys released elsewhere must not count as held when the focus comes back.
    if (m_input) m_input->keysDown.reset();
    if (!IsLiveWindow(Handle())) return;
    // Where the focus goes is known once the new widget had its event: to one of ours, it told the core.
    wxWeakRef<wxWindow> ref(canvas);
    HWND hwnd = Handle();
    wxTheApp->CallAfter([ref, hwnd] {
      if (!ref || !IsLiveWindow(hwnd) || ::GetFocus() != hwnd || wxWindow::FindFocus() == ref.get()) return;
      Sync().focus = nullptr;
      Guarded([] { ::SetFocus(nullptr); });
    });
  });
  canvas->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
    Sync().captured = nullptr;
    if (IsLiveWindow(Handle()) && ::GetCapture() == Handle()) Guarded([] { ::ReleaseCapture(); });
  });

  // Gestures.
  canvas->EnableTouchEvents(wxTOUCH_ALL_GESTURES);
  auto gesture = [post](UINT id, const wxGestureEvent& event, GestureInfo& info) {
    info.id = id;
    if (event.IsGestureStart()) info.flags |= GF_BEGIN;
    if (event.IsGestureEnd()) info.flags |= GF_END;
    const wxPoint screen = wxGetMousePosition();
    post(WM_GESTURE, id, reinterpret_cast<LPARAM>(&info), DWORD(wxGetUTCTimeMillis().GetLo()), screen);
  };
  canvas->Bind(wxEVT_GESTURE_ZOOM, [gesture](wxZoomGestureEvent& event) {
    GestureInfo info;
    info.point = CPoint(event.GetPosition().x, event.GetPosition().y);
    info.zoom = event.GetZoomFactor();
    gesture(GID_ZOOM, event, info);
  });
  canvas->Bind(wxEVT_GESTURE_ROTATE, [gesture](wxRotateGestureEvent& event) {
    GestureInfo info;
    info.point = CPoint(event.GetPosition().x, event.GetPosition().y);
    info.angle = -event.GetRotationAngle();  // wx turns clockwise
    gesture(GID_ROTATE, event, info);
  });
  canvas->Bind(wxEVT_GESTURE_PAN, [this, gesture](wxPanGestureEvent& event) {
    if (!m_input) return;
    GestureInfo info;
    if (event.IsGestureStart()) m_input->panAt = event.GetPosition();
    info.panFrom = CPoint(m_input->panAt.x, m_input->panAt.y);
    if (!event.IsGestureStart()) m_input->panAt += event.GetDelta();
    info.point = CPoint(m_input->panAt.x, m_input->panAt.y);
    gesture(GID_PAN, event, info);
  });
  canvas->Bind(wxEVT_TWO_FINGER_TAP, [gesture](wxTwoFingerTapEvent& event) {
    GestureInfo info;
    info.point = CPoint(event.GetPosition().x, event.GetPosition().y);
    info.flags = GF_BEGIN | GF_END;
    gesture(GID_TWOFINGERTAP, event, info);
  });
  canvas->Bind(wxEVT_PRESS_AND_TAP, [gesture](wxPressAndTapEvent& event) {
    GestureInfo info;
    info.point = CPoint(event.GetPosition().x, event.GetPosition().y);
    info.flags = GF_BEGIN | GF_END;
    gesture(GID_PRESSANDTAP, event, info);
  });
}

void SyncFocusAndCapture() {
  SyncState& s = Sync();
  HWND capture = ::GetCapture();
  wxWindow* wanted = IsLiveWindow(capture) ? InputWidgetOf(capture) : nullptr;
  wxWindow* ours = s.captured.get();
  if (wanted != ours) {
    if (ours && ours->HasCapture()) ours->ReleaseMouse();
    s.captured = nullptr;
    if (wanted && wanted->IsShownOnScreen() && !wanted->HasCapture()) {
      wanted->CaptureMouse();
      s.captured = wanted;
    }
  }
  HWND focus = ::GetFocus();
  if (focus != s.focus) {
    s.focus = focus;
    wxWindow* widget = IsLiveWindow(focus) ? InputWidgetOf(focus) : nullptr;
    if (widget && wxWindow::FindFocus() != widget && widget->IsShownOnScreen() && widget->IsEnabled())
      widget->SetFocus();
  }
}

wxWindow* HoveredCanvas() { return Sync().hovered.get(); }

}  // namespace plat::wx
