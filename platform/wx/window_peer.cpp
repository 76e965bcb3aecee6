#include "platform/wx/window_peer.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/window.h>

#include <algorithm>
#include <utility>

#include "platform/ui/paint_dc.h"
#include "platform/ui/wnd.h"
#include "platform/wx/id_map.h"
#include "platform/wx/services_wx.h"
#include "platform/wx/wx_app.h"

namespace plat::wx {
namespace {

wxRect WxRect(const CRect& r) { return wxRect(r.left, r.top, r.Width(), r.Height()); }
CRect CoreRect(const wxRect& r) { return CRect(r.x, r.y, r.x + r.width, r.y + r.height); }

// The part `area` of a surface as a bitmap (BGRX words to RGB bytes).
wxBitmap SurfaceBitmap(const Surface& surface, const CRect& area) {
  wxImage image(area.Width(), area.Height(), false);
  unsigned char* out = image.GetData();
  for (int y = area.top; y < area.bottom; ++y) {
    const std::uint32_t* row = surface.Row(y) + area.left;
    for (int x = 0; x < area.Width(); ++x) {
      const std::uint32_t pixel = row[x];
      *out++ = static_cast<unsigned char>(pixel >> 16);
      *out++ = static_cast<unsigned char>(pixel >> 8);
      *out++ = static_cast<unsigned char>(pixel);
    }
  }
  return wxBitmap(image);
}

long TopLevelStyle(HWND hwnd) {
  const DWORD style = hwnd->style;
  long wxStyle = 0;
  if ((style & WS_CAPTION) == WS_CAPTION) wxStyle |= wxCAPTION;
  if (style & WS_SYSMENU) wxStyle |= wxSYSTEM_MENU | wxCLOSE_BOX;
  if (style & WS_THICKFRAME) wxStyle |= wxRESIZE_BORDER;
  if ((style & WS_CAPTION) == WS_CAPTION && (style & WS_MINIMIZEBOX)) wxStyle |= wxMINIMIZE_BOX;
  if ((style & WS_CAPTION) == WS_CAPTION && (style & WS_MAXIMIZEBOX)) wxStyle |= wxMAXIMIZE_BOX;
  if (!(wxStyle & (wxCAPTION | wxRESIZE_BORDER))) wxStyle |= wxBORDER_NONE;
  if (hwnd->exStyle & WS_EX_TOOLWINDOW) wxStyle |= wxFRAME_TOOL_WINDOW;
  if (hwnd->exStyle & WS_EX_TOPMOST) wxStyle |= wxSTAY_ON_TOP;
  if (hwnd->owner) wxStyle |= wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR;
  return wxStyle;
}

wxWindow* NewCanvas(wxWindow* parent, wxWindowID id, const CRect& rect) {
  auto* canvas = new wxWindow;
  // Every pixel comes from the window's surface: nothing to erase first.
  canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
  canvas->Create(parent, id, wxPoint(rect.left, rect.top), wxSize(rect.Width(), rect.Height()),
                 wxWANTS_CHARS | wxBORDER_NONE | wxCLIP_CHILDREN);
  return canvas;
}

}  // namespace

WindowPeer::WindowPeer(HWND hwnd) : WidgetPeer(hwnd) {}

WindowPeer::WindowPeer(HWND hwnd, wxWindow* parent) : WidgetPeer(hwnd) {
  const CRect& r = hwnd->rect;
  const bool bars = HostsScrollBars(hwnd);
  const CSize client = ClientSize(hwnd);
  if (hwnd->style & WS_CHILD) {
    wxWindow* host = bars ? MakeBarHost(parent, WxIdOf(hwnd->id), r) : nullptr;
    wxWindow* canvas = host ? NewCanvas(host, wxID_ANY, CRect(0, 0, client.cx, client.cy))
                            : NewCanvas(parent, WxIdOf(hwnd->id), r);
    wxWindow* outer = host ? host : canvas;
    outer->Hide();  // shown when the window's state says so
    BindWidget(outer, canvas);
    if (host) MirrorBars();
    return;
  }
  auto* frame = new wxFrame(parent, wxID_ANY, WxText(hwnd->text), wxPoint(r.left, r.top), wxDefaultSize,
                            TopLevelStyle(hwnd));
  frame->SetClientSize(r.Width(), r.Height());
  // The frame's only child fills its client area.
  wxWindow* host = bars ? MakeBarHost(frame, wxID_ANY, CRect(0, 0, r.Width(), r.Height())) : nullptr;
  wxWindow* canvas = NewCanvas(host ? host : frame, wxID_ANY, CRect(0, 0, client.cx, client.cy));
  BindWidget(frame, canvas);
  if (host) MirrorBars();
  frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    if (!event.CanVeto()) {
      event.Skip();
      return;
    }
    // The window decides: its WM_CLOSE may destroy it, which takes the frame down.
    event.Veto();
    if (IsLiveWindow(Handle())) Guarded([&] { ::SendMessage(Handle(), WM_CLOSE, 0, 0); });
  });
  frame->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    Guarded([&] { ReportPlacement(); });
  });
  frame->Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
    event.Skip();
    Guarded([&] { ReportPlacement(); });
  });
}

void WindowPeer::BindWidget(wxWindow* outer, wxWindow* canvas) {
  AttachWidget(outer);
  m_canvas = canvas;
  canvas->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
  canvas->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
  if (!outer->IsTopLevel()) {
    auto report = [this](wxEvent& event) {
      event.Skip();
      if (PlacedByContainer()) Guarded([&] { ReportPlacement(); });
    };
    canvas->Bind(wxEVT_SIZE, report);
    canvas->Bind(wxEVT_MOVE, report);
  }
  BindInput();
}

wxWindow* WindowPeer::ChildParent(HWND) { return m_canvas; }

void WindowPeer::OnStateChanged(HWND hwnd) {
  Guarded([&] {
    MirrorCommonState();
    if (m_bars && IsLiveWindow(hwnd)) {
      LayoutBars();
      MirrorBars();
    }
    if (Widget() && Widget()->IsTopLevel()) {
      const wxString title = WxText(hwnd->text);
      if (Widget()->GetLabel() != title) Widget()->SetLabel(title);
    }
  });
}

void WindowPeer::OnInvalidated(HWND, const CRect& rect) {
  if (!m_canvas || rect.IsRectEmpty()) return;
  if (m_painting && (CRect(rect) & m_paintBox) == rect) return;  // the running paint takes it
  m_canvas->RefreshRect(WxRect(rect), false);
}

void WindowPeer::OnSurfaceChanged(const CRect& rect) {
  m_hasDrawn = true;
  if (!m_canvas) return;
  // What the running paint draws is blitted by it.
  if (m_painting && (CRect(rect) & m_paintBox) == rect) return;
  m_canvas->RefreshRect(WxRect(rect), false);
}

void WindowPeer::Paint() {
  wxPaintDC dc(m_canvas);
  HWND hwnd = Handle();
  if (!IsLiveWindow(hwnd)) return;
  const wxRect box = m_canvas->GetUpdateRegion().GetBox();
  m_paintBox = CoreRect(box);
  m_painting = true;
  Guarded([&] {
    // The first showing paints it all, as the system invalidates a window that appears.
    if (!std::exchange(m_paintedOnce, true) && !hwnd->needsPaint) ::InvalidateRect(hwnd, nullptr, TRUE);
    ::UpdateWindow(hwnd);
  });
  m_painting = false;
  if (!IsLiveWindow(hwnd)) return;
  const Surface* surface = m_hasDrawn ? WindowSurface(hwnd) : nullptr;
  const CRect shown = surface ? m_paintBox & CRect(0, 0, surface->Width(), surface->Height()) : CRect();
  if (!shown.IsRectEmpty()) dc.DrawBitmap(SurfaceBitmap(*surface, shown), shown.left, shown.top);
  if (shown != m_paintBox) {
    // Beyond the surface (or with nothing drawn yet) the theme's background shows.
    wxRegion rest(box);
    if (!shown.IsRectEmpty()) rest.Subtract(WxRect(shown));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_canvas->GetBackgroundColour()));
    for (wxRegionIterator it(rest); it; ++it) dc.DrawRectangle(it.GetRect());
  }
}

WidgetPeer* MakeWindowPeer(HWND hwnd, wxWindow* parent) { return new WindowPeer(hwnd, parent); }

}  // namespace plat::wx
