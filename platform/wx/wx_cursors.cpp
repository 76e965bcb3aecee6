#include "platform/wx/wx_cursors.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/image.h>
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

}  // namespace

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
