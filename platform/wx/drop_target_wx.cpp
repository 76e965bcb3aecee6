#include "platform/wx/drop_target_wx.h"

#include <vector>

#include <wx/window.h>

#include "platform/ui/drop_files.h"
#include "platform/ui/ui_constants.h"
#include "platform/wx/services_wx.h"
#include "platform/wx/wx_app.h"

namespace plat::wx {
namespace {

bool AcceptsFiles(HWND hwnd) { return hwnd && IsLiveWindow(hwnd) && (hwnd->exStyle & WS_EX_ACCEPTFILES); }

}  // namespace

wxDragResult FileDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) {
  return AcceptsFiles(m_hwnd) ? wxFileDropTarget::OnDragOver(x, y, suggested) : wxDragNone;
}

bool FileDropTarget::OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) {
  bool dropped = false;
  Guarded([&] {
    if (!AcceptsFiles(m_hwnd)) return;
    std::vector<CString> paths;
    paths.reserve(files.size());
    for (const wxString& file : files) paths.push_back(CoreText(file));
    dropped = DropFiles(m_hwnd, std::move(paths), POINT{LONG(x), LONG(y)});
  });
  return dropped;
}

void UpdateFileDropTarget(wxWindow* widget, HWND hwnd) {
  if (!widget) return;
  wxDropTarget* current = widget->GetDropTarget();
  auto* ours = dynamic_cast<FileDropTarget*>(current);
  const bool accepts = AcceptsFiles(hwnd);
  if (accepts && !current)
    widget->SetDropTarget(new FileDropTarget(hwnd));
  else if (accepts && ours && ours->Handle() != hwnd)
    widget->SetDropTarget(new FileDropTarget(hwnd));
  else if (!accepts && ours)
    widget->SetDropTarget(nullptr);
}

}  // namespace plat::wx
