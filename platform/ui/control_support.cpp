#include "platform/ui/control_support.h"

#include <algorithm>

#include "platform/ui/wnd.h"

namespace plat {

LRESULT SendCommandToParent(HWND control, UINT code) {
  if (!IsLiveWindow(control) || !(control->style & WS_CHILD) || !control->parent) return 0;
  return ::SendMessage(control->parent, WM_COMMAND, MAKEWPARAM(WORD(control->id), WORD(code)),
                       reinterpret_cast<LPARAM>(control));
}

LRESULT SendNotifyToParent(HWND control, NMHDR& header, UINT code) {
  if (!IsLiveWindow(control)) return 0;
  header.hwndFrom = control;
  header.idFrom = control->id;
  header.code = code;
  HWND parent = ::GetParent(control);
  return parent ? ::SendMessage(parent, WM_NOTIFY, WPARAM(control->id), reinterpret_cast<LPARAM>(&header)) : 0;
}

int CompareItemText(const CString& a, const CString& b) { return a.CompareNoCase(b); }

bool StartsWithNoCase(const CString& text, const CString& prefix) {
  if (prefix.GetLength() > text.GetLength()) return false;
  return CString(text.GetString(), prefix.GetLength()).CompareNoCase(prefix) == 0;
}

int CopyTextOut(const CString& text, char16_t* buffer, int maxChars) {
  if (!buffer || maxChars <= 0) return 0;
  const int n = std::min(maxChars - 1, text.GetLength());
  std::copy_n(text.GetString(), n, buffer);
  buffer[n] = 0;
  return n;
}

}  // namespace plat
