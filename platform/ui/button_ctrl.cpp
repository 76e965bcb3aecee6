#include "platform/ui/button_ctrl.h"

#include <vector>

PLAT_IMPLEMENT_DYNAMIC(CButton, CWnd)

namespace plat {
namespace {

UINT TypeOf(HWND hwnd) { return hwnd->style & BS_TYPEMASK; }

bool IsRadio(UINT type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }
bool IsThreeState(UINT type) { return type == BS_3STATE || type == BS_AUTO3STATE; }
bool HasCheck(UINT type) {
  return IsRadio(type) || IsThreeState(type) || type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
}

bool IsButton(HWND hwnd) { return hwnd->className.CompareNoCase(u"Button") == 0; }

// The radio buttons of `button`'s group lose their check: the group runs from the last sibling with WS_GROUP up to
// the next one, in tab order.
void ClearRadioGroup(HWND button) {
  if (!(button->style & WS_CHILD) || !button->parent) return;
  const std::vector<HWND> siblings = button->parent->children;
  const auto n = siblings.size();
  std::size_t pos = 0;
  while (pos < n && siblings[pos] != button) ++pos;
  if (pos == n) return;
  std::size_t first = pos;
  while (first > 0 && !(siblings[first]->style & WS_GROUP)) --first;
  std::size_t last = pos + 1;
  while (last < n && !(siblings[last]->style & WS_GROUP)) ++last;
  for (std::size_t i = first; i < last; ++i) {
    HWND other = siblings[i];
    if (other != button && IsLiveWindow(other) && IsButton(other) && IsRadio(TypeOf(other)))
      ::SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

}  // namespace

bool ClickButton(HWND button) {
  if (!IsLiveWindow(button) || (button->style & WS_DISABLED)) return false;
  const UINT type = TypeOf(button);
  if (type == BS_GROUPBOX) return false;
  auto& d = ControlDataOf<ButtonData>(button);
  switch (type) {
    case BS_AUTOCHECKBOX: d.check = d.check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED; break;
    case BS_AUTO3STATE: d.check = (d.check + 1) % 3; break;
    case BS_AUTORADIOBUTTON:
      d.check = BST_CHECKED;
      ClearRadioGroup(button);
      break;
    default: break;
  }
  if (!IsLiveWindow(button)) return true;
  NotifyPeer(button);
  SendCommandToParent(button, BN_CLICKED);
  return true;
}

LRESULT ButtonWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      ControlDataOf<ButtonData>(hwnd);
      return 0;
    case BM_GETCHECK:
      return HasCheck(TypeOf(hwnd)) ? ControlDataOf<ButtonData>(hwnd).check : BST_UNCHECKED;
    case BM_SETCHECK: {
      const UINT type = TypeOf(hwnd);
      if (!HasCheck(type)) return 0;
      UINT check = UINT(wParam) > BST_INDETERMINATE ? BST_CHECKED : UINT(wParam);
      if (check == BST_INDETERMINATE && !IsThreeState(type)) check = BST_CHECKED;
      ControlDataOf<ButtonData>(hwnd).check = check;
      NotifyPeer(hwnd);
      return 0;
    }
    case BM_GETSTATE: {
      const auto& d = ControlDataOf<ButtonData>(hwnd);
      return (HasCheck(TypeOf(hwnd)) ? d.check : 0u) | (d.pushed ? UINT(BST_PUSHED) : 0u) |
             (d.focused ? UINT(BST_FOCUS) : 0u);
    }
    case BM_SETSTATE:
      ControlDataOf<ButtonData>(hwnd).pushed = wParam != 0;
      NotifyPeer(hwnd);
      return 0;
    case BM_SETSTYLE:
      hwnd->style = (hwnd->style & ~DWORD(BS_TYPEMASK)) | (DWORD(wParam) & BS_TYPEMASK);
      NotifyPeer(hwnd);
      return 0;
    case BM_CLICK:
      // As a mouse click: the button takes the focus first.
      if ((hwnd->style & WS_DISABLED) || TypeOf(hwnd) == BS_GROUPBOX) return 0;
      ::SetFocus(hwnd);
      ClickButton(hwnd);
      return 0;
    case BM_SETIMAGE: {
      auto& d = ControlDataOf<ButtonData>(hwnd);
      void* old = d.imageType == UINT(wParam) ? d.image : nullptr;
      d.imageType = UINT(wParam);
      d.image = reinterpret_cast<void*>(lParam);
      NotifyPeer(hwnd);
      return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE: {
      const auto& d = ControlDataOf<ButtonData>(hwnd);
      return d.imageType == UINT(wParam) ? reinterpret_cast<LRESULT>(d.image) : 0;
    }
    case WM_SETFOCUS:
      ControlDataOf<ButtonData>(hwnd).focused = true;
      NotifyPeer(hwnd);
      if (hwnd->style & BS_NOTIFY) SendCommandToParent(hwnd, BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS: {
      auto& d = ControlDataOf<ButtonData>(hwnd);
      d.focused = false;
      d.pushed = false;
      NotifyPeer(hwnd);
      if (hwnd->style & BS_NOTIFY) SendCommandToParent(hwnd, BN_KILLFOCUS);
      return 0;
    }
    default:
      return DefaultWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace plat

BOOL CButton::Create(const char16_t* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  plat::RegisterStandardControls();
  return CWnd::Create(u"Button", caption, style, rect, parent, id);
}

int CButton::GetCheck() const { return int(SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, WPARAM(check)); }
UINT CButton::GetState() const { return UINT(SendMessage(BM_GETSTATE)); }
void CButton::SetState(BOOL highlight) { SendMessage(BM_SETSTATE, WPARAM(highlight)); }
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFF; }
void CButton::SetButtonStyle(UINT style, BOOL redraw) { SendMessage(BM_SETSTYLE, style, redraw); }

HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
  return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}
HBITMAP CButton::GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP)); }
HICON CButton::SetIcon(HICON icon) {
  return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
}
HICON CButton::GetIcon() const { return reinterpret_cast<HICON>(SendMessage(BM_GETIMAGE, IMAGE_ICON)); }

void CButton::DrawItem(LPDRAWITEMSTRUCT) { plat::LeaveOwnerDrawToParent(); }

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_DRAWITEM && plat::OwnerDrawKept([&] { DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); })) {
    if (result) *result = TRUE;
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, result);
}
