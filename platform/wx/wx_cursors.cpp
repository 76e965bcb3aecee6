#include "platform/wx/wx_cursors.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/thread.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "platform/gfx/image.h"
#include "platform/io/resources.h"
#include "platform/wx/services_wx.h"
#include "platform/wx/window_peer.h"
#include "platform/wx/wx_app.h"

namespace plat::wx {
namespace {

wxStockCursor StockOf(int idc) {
  switch (idc) {
    case IDC_IBEAM: return wxCURSOR_IBEAM;
    case IDC_WAIT: return wxCURSOR_WAIT;
    case IDC_CROSS: return wxCURSOR_CROSS;
    case IDC_SIZENWSE: return wxCURSOR_SIZENWSE;
    case IDC_SIZENESW: return wxCURSOR_SIZENESW;
    case IDC_SIZEWE: return wxCURSOR_SIZEWE;
    case IDC_SIZENS: return wxCURSOR_SIZENS;
    case IDC_SIZEALL: return wxCURSOR_SIZING;
    case IDC_NO: return wxCURSOR_NO_ENTRY;
    case IDC_HAND: return wxCURSOR_HAND;
    case IDC_APPSTARTING: return wxCURSOR_ARROWWAIT;
    default: return wxCURSOR_ARROW;  // the arrow, and the up arrow wx does not have
  }
}

// Runs `work` on the interface thread (a worker may begin the waiting cursor).
template <class Work>
void OnUiThread(Work work) {
  if (wxIsMainThread())
    work();
  else if (wxTheApp)
    wxTheApp->CallAfter(work);
}

// Warps the pointer through any shown top-level window (warping needs a window to measure from).
void Warp(const wxPoint& screen) {
  for (wxWindow* top : wxTopLevelWindows) {
    if (!top->IsShownOnScreen()) continue;
    const wxPoint client = top->ScreenToClient(screen);
    top->WarpPointer(client.x, client.y);
    return;
  }
}

}  // namespace

bool KeepPointerConfined(const wxPoint& screen) {
  RECT clip;
  if (!CursorService::Confinement(clip)) return false;
  const wxPoint inside(std::clamp(screen.x, int(clip.left), std::max(int(clip.left), int(clip.right) - 1)),
                       std::clamp(screen.y, int(clip.top), std::max(int(clip.top), int(clip.bottom) - 1)));
  if (inside == screen) return false;
  Warp(inside);
  return true;
}

void WxCursors::MovePointer(POINT screen) {
  OnUiThread([screen] { Warp(wxPoint(screen.x, screen.y)); });
}

bool WxCursors::PointerPosition(POINT& screen) {
  if (!wxIsMainThread()) return false;
  const wxPoint at = wxGetMousePosition();
  screen = POINT{at.x, at.y};
  return true;
}

void WxCursors::ConfinementChanged(const RECT* screen) {
  const bool confine = screen != nullptr;
  OnUiThread([this, confine] {
    wxWindow* held = m_confining.get();
    if (!confine) {
      if (held && held->HasCapture()) held->ReleaseMouse();
      m_confining = nullptr;
      return;
    }
    if (held) return;
    wxWindow* target = HoveredCanvas();
    if (!target) target = wxWindow::FindFocus();
    if (!target || !target->IsShownOnScreen() || target->HasCapture()) return;
    target->CaptureMouse();
    m_confining = target;
  });
}

WxCursors::~WxCursors() {
  if (m_busy && wxIsBusy()) wxEndBusyCursor();
}

wxCursor WxCursors::CursorOf(HCURSOR cursor) {
  if (!cursor) return wxCursor(wxCURSOR_ARROW);
  if (cursor->standard != 0) return wxCursor(StockOf(cursor->standard));
  auto it = m_resources.find(cursor->resourceId);
  if (it != m_resources.end()) return it->second;
  wxCursor made(wxCURSOR_ARROW);
  std::span<const BYTE> bytes = Resources::Global().FindBlob(kResCursor, cursor->resourceId);
  if (!bytes.empty()) {
    try {
      Image picture = Image::LoadFromMemory(bytes);
      wxImage image = WxImage(picture.pixels);
      if (picture.HasAlpha()) {
        image.InitAlpha();
        std::copy(picture.alpha.begin(), picture.alpha.end(), image.GetAlpha());
      }
      image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 0);
      image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 0);
      made = wxCursor(image);
    } catch (const std::exception&) {
      // A broken picture shows the arrow.
    }
  }
  m_resources.emplace(cursor->resourceId, made);
  return made;
}

void WxCursors::Show(HCURSOR cursor) {
  OnUiThread([this, cursor] {
    wxWindow* target = wxWindow::GetCapture();
    if (!target) target = HoveredCanvas();
    wxPoint at;
    if (!target) target = wxFindWindowAtPointer(at);
    if (target) target->SetCursor(CursorOf(cursor));
  });
}

void WxCursors::WaitChanged(bool waiting) {
  OnUiThread([this, waiting] {
    if (waiting && !m_busy) {
      m_busy = true;
      wxBeginBusyCursor();
    } else if (!waiting && m_busy) {
      m_busy = false;
      wxEndBusyCursor();
    }
  });
}

}  // namespace plat::wx
