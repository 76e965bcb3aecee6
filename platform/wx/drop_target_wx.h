// Files dropped from the desktop on a window that accepts them (WS_EX_ACCEPTFILES): the window gets WM_DROPFILES
// with an HDROP, as platform/ui/drop_files.h describes.
#pragma once

#include <wx/dnd.h>

#include "platform/ui/hwnd.h"

namespace plat::wx {

class FileDropTarget : public wxFileDropTarget {
 public:
  explicit FileDropTarget(HWND hwnd) : m_hwnd(hwnd) {}
  HWND Handle() const { return m_hwnd; }

  // Refuses the drag while the window does not accept files (its style may change after the target was set).
  wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
  bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

 private:
  HWND m_hwnd;
};

// Gives `widget` a FileDropTarget for `hwnd` when the window accepts files and takes it away when it no longer
// does; a drop target of another kind is left alone. Peers call it when the window's state changes.
void UpdateFileDropTarget(wxWindow* widget, HWND hwnd);

}  // namespace plat::wx
