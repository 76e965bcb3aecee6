// The generic peer's scroll bars: real bars beside the client area, as the core's window shows them.
#include <wx/scrolbar.h>
#include <wx/window.h>

#include <algorithm>

#include "platform/sys/system_info.h"
#include "platform/ui/control_input.h"
#include "platform/ui/view.h"
#include "platform/wx/scroll_bar_mirror.h"
#include "platform/wx/window_peer.h"
#include "platform/wx/wx_app.h"

namespace plat::wx {

struct WindowPeer::Bars {
  wxWindow* host = nullptr;  // holds the canvas and the bars
  wxScrollBar* bar[2] = {nullptr, nullptr};  // SB_HORZ, SB_VERT, made when first shown
  bool dragging[2] = {false, false};
};

bool HostsScrollBars(HWND hwnd) {
  return (hwnd->style & (WS_HSCROLL | WS_VSCROLL)) || dynamic_cast<CScrollView*>(hwnd->wnd) != nullptr;
}

void WindowPeer::DeleteBars(Bars* bars) { delete bars; }

wxWindow* WindowPeer::MakeBarHost(wxWindow* parent, int id, const CRect& rect) {
  auto* host = new wxWindow(parent, id, wxPoint(rect.left, rect.top), wxSize(rect.Width(), rect.Height()),
                            wxBORDER_NONE | wxCLIP_CHILDREN);
  m_bars = new Bars;
  m_bars->host = host;
  host->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    Guarded([&] { LayoutBars(); });
  });
  // The bars go with the host; the record of them goes with the peer.
  host->Bind(wxEVT_DESTROY, [this, host](wxWindowDestroyEvent& event) {
    event.Skip();
    if (event.GetEventObject() == host && m_bars) m_bars->host = nullptr;
  });
  return host;
}

void WindowPeer::LayoutBars() {
  HWND hwnd = Handle();
  if (!m_bars || !m_bars->host || !IsLiveWindow(hwnd)) return;
  const wxSize size = m_bars->host->GetClientSize();
  const bool shown[2] = {(hwnd->style & WS_HSCROLL) != 0, (hwnd->style & WS_VSCROLL) != 0};
  const int thickness[2] = {::GetSystemMetrics(SM_CYHSCROLL), ::GetSystemMetrics(SM_CXVSCROLL)};
  const int width = std::max(size.x - (shown[SB_VERT] ? thickness[SB_VERT] : 0), 0);
  const int height = std::max(size.y - (shown[SB_HORZ] ? thickness[SB_HORZ] : 0), 0);
  if (m_canvas && m_canvas->GetRect() != wxRect(0, 0, width, height)) m_canvas->SetSize(0, 0, width, height);
  const wxRect places[2] = {wxRect(0, height, width, thickness[SB_HORZ]), wxRect(width, 0, thickness[SB_VERT], height)};
  for (int b : {SB_HORZ, SB_VERT}) {
    wxScrollBar*& bar = m_bars->bar[b];
    if (!bar && shown[b]) {
      bar = new wxScrollBar(m_bars->host, wxID_ANY, places[b].GetPosition(), places[b].GetSize(),
                            b == SB_HORZ ? wxSB_HORIZONTAL : wxSB_VERTICAL);
      BindScrollEvents(
          *bar, [this, b] { return IsLiveWindow(Handle()) ? Handle()->scroll[b].min : 0; },
          [this, b](UINT code, int pos) {
            HWND h = Handle();
            if (!IsLiveWindow(h)) return;
            Guarded([&] { UserInput::ScrollWindowBar(h, b, code, pos); });
            // The bar shows what the window made of it.
            if (IsLiveWindow(h)) MirrorBars();
          },
          m_bars->dragging[b]);
    }
    if (!bar) continue;
    if (bar->IsShown() != shown[b]) bar->Show(shown[b]);
    if (shown[b] && bar->GetRect() != places[b]) bar->SetSize(places[b]);
  }
}

void WindowPeer::MirrorBars() {
  HWND hwnd = Handle();
  if (!m_bars || !IsLiveWindow(hwnd)) return;
  for (int b : {SB_HORZ, SB_VERT})
    if (wxScrollBar* bar = m_bars->bar[b]) MirrorScrollState(*bar, hwnd->scroll[b], m_bars->dragging[b]);
}

}  // namespace plat::wx
