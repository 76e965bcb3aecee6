// Files dropped on a window: the drop record behind an HDROP and the functions that read it. The window layer
// turns a desktop drop into DropFiles; the window that accepts files gets WM_DROPFILES with the HDROP in wParam.
#pragma once

#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/ui/wnd.h"

struct HDROP__ {
  std::vector<CString> files;  // full paths, in the order they were dropped
  POINT point{0, 0};           // in the client coordinates of the window that gets the message
  bool inClient = true;        // the point lies in that window's client area
};

namespace plat {

// Sends WM_DROPFILES for `files` dropped at `point` (client coordinates of `hwnd`) to `hwnd` or, when it does not
// accept files (WS_EX_ACCEPTFILES), to its nearest ancestor that does, with the point in that window's client
// coordinates. The drop lives until the message returns (DragFinish may free it earlier). False when no window
// accepts files or there are none.
bool DropFiles(HWND hwnd, std::vector<CString> files, POINT point);

}  // namespace plat

// With index 0xFFFFFFFF: the number of files. With a null buffer: the length of file `index` (no NUL counted).
// Otherwise copies at most chars - 1 units and a NUL; answers the units copied. 0 for a bad handle or index.
UINT DragQueryFile(HDROP drop, UINT index, char16_t* buffer, UINT chars);
// The drop point; TRUE when it lies in the client area.
BOOL DragQueryPoint(HDROP drop, POINT* point);
// Frees the drop; the handle is invalid afterwards.
void DragFinish(HDROP drop);
