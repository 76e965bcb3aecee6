// What the standard control classes share: their per-window state, the notifications they send their parent, and
// the handle types and constants several of them use.
#pragma once

#include <memory>

#include "platform/base/cstring.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/ui/hwnd.h"
#include "platform/ui/ui_constants.h"

class CImageList;
struct HICON__;
using HICON = HICON__*;

// Image kinds of BM_SETIMAGE and STM_SETIMAGE
enum : UINT { IMAGE_BITMAP = 0, IMAGE_ICON = 1, IMAGE_CURSOR = 2, IMAGE_ENHMETAFILE = 3 };

// "Ask the owner for the text when it is needed" (list items, tool tips).
#define LPSTR_TEXTCALLBACK (reinterpret_cast<char16_t*>(INT_PTR(-1)))

// "Use the system colour" for the colour setters of the common controls.
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

constexpr UINT NM_RELEASEDCAPTURE = UINT(-16);

namespace plat {

// The control's state of kind T, made on first use (a control may miss WM_CREATE when its C++ object handles it).
template <class T>
T& ControlDataOf(HWND hwnd) {
  if (auto* data = dynamic_cast<T*>(hwnd->data.get())) return *data;
  hwnd->data = std::make_unique<T>();
  return static_cast<T&>(*hwnd->data);
}

// The state of kind T when `hwnd` is a live control of that kind, else null (for peers and wrappers).
template <class T>
T* FindControlData(HWND hwnd) {
  return IsLiveWindow(hwnd) ? dynamic_cast<T*>(hwnd->data.get()) : nullptr;
}

// WM_COMMAND with the control's id and `code` to its parent. Returns the parent's result.
LRESULT SendCommandToParent(HWND control, UINT code);
// WM_NOTIFY with `header` (filled with the control's handle, id and `code`) to its parent.
LRESULT SendNotifyToParent(HWND control, NMHDR& header, UINT code);

// Rows of text compared as the list controls sort them: without case.
int CompareItemText(const CString& a, const CString& b);
// `text` starts with `prefix`, without case.
bool StartsWithNoCase(const CString& text, const CString& prefix);

// Copies `text` into a caller's buffer of `maxChars` units (terminator included); returns the units copied.
int CopyTextOut(const CString& text, char16_t* buffer, int maxChars);

// The client width of a control (its window width: the controls have no non-client area here).
inline int ClientWidthOf(HWND hwnd) { return hwnd->rect.Width(); }
inline int ClientHeightOf(HWND hwnd) { return hwnd->rect.Height(); }

// Registers the class procedures of every standard control. Safe to call any number of times; the control
// wrappers' Create members call it, code that creates controls by class name calls it first.
void RegisterStandardControls();

}  // namespace plat
