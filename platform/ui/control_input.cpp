#include "platform/ui/control_input.h"

#include "platform/base/timex.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_queue.h"

namespace plat::UserInput {
namespace {

bool IsClass(HWND hwnd, const char16_t* name) { return hwnd->className.CompareNoCase(name) == 0; }
bool IsCombo(HWND hwnd) { return IsClass(hwnd, u"ComboBox") || IsClass(hwnd, WC_COMBOBOXEX); }
bool Usable(HWND hwnd) { return IsLiveWindow(hwnd) && !(hwnd->style & WS_DISABLED); }

}  // namespace

bool Focus(HWND window) {
  if (!Usable(window)) return false;
  ::SetFocus(window);
  return ::GetFocus() == window;
}

bool TypeText(HWND control, const CString& text) {
  if (!Focus(control)) return false;
  if (IsClass(control, u"Edit")) return EditReplaceAllAsTyped(control, text);
  if (IsCombo(control)) return UserTypeComboText(control, text);
  return false;
}

bool PressChar(HWND window, char16_t ch) {
  if (!Focus(window)) return false;
  MSG msg;
  msg.hwnd = window;
  msg.message = WM_CHAR;
  msg.wParam = WPARAM(ch);
  msg.lParam = 1;  // one repeat
  msg.time = GetTickCount();
  DispatchInputMessage(msg);
  return true;
}

bool Click(HWND control) {
  if (!Usable(control)) return false;
  if (IsClass(control, u"Static")) return ClickStatic(control);
  if (!IsClass(control, u"Button") || (control->style & BS_TYPEMASK) == BS_GROUPBOX) return false;
  Focus(control);
  return ClickButton(control);
}

bool SelectItem(HWND control, int index) {
  if (!Usable(control)) return false;
  if (IsClass(control, WC_LISTVIEW)) return ClickListItem(control, index);
  if (IsClass(control, WC_TABCONTROL)) return SelectTab(control, index);
  if (IsCombo(control)) return Focus(control) && UserSelectComboItem(control, index);
  if (IsClass(control, u"ListBox")) return Focus(control) && UserSelectListBoxItem(control, index);
  return false;
}

bool ToggleCheckItem(HWND control, int index) {
  if (!Usable(control)) return false;
  if (IsClass(control, u"ListBox")) return Focus(control) && UserToggleListBoxCheck(control, index);
  if (!IsClass(control, WC_LISTVIEW)) return false;
  auto& d = ControlDataOf<ListViewData>(control);
  if (!(d.exStyle & LVS_EX_CHECKBOXES) || index < 0 || index >= int(d.items.size())) return false;
  Focus(control);
  const UINT image = (::SendMessage(control, LVM_GETITEMSTATE, WPARAM(index), LVIS_STATEIMAGEMASK) >> 12) == 2 ? 1 : 2;
  LVITEM item;
  item.state = INDEXTOSTATEIMAGEMASK(image);
  item.stateMask = LVIS_STATEIMAGEMASK;
  ::SendMessage(control, LVM_SETITEMSTATE, WPARAM(index), reinterpret_cast<LPARAM>(&item));
  return true;
}

bool DropDown(HWND combo, bool open) {
  if (!Usable(combo) || !IsCombo(combo)) return false;
  if (open) Focus(combo);
  return ShowComboDropDown(combo, open);
}

namespace {

bool ClickList(HWND list, int item, int subItem, bool doubleClick) {
  if (!Usable(list)) return false;
  if (IsClass(list, WC_LISTVIEW)) return Focus(list) && UserClickListViewItem(list, item, subItem, doubleClick);
  if (IsClass(list, u"ListBox")) return Focus(list) && UserSelectListBoxItem(list, item, doubleClick);
  return false;
}

}  // namespace

bool ClickListItem(HWND list, int item, int subItem) { return ClickList(list, item, subItem, false); }
bool DoubleClickListItem(HWND list, int item, int subItem) { return ClickList(list, item, subItem, true); }

bool ClickListColumn(HWND list, int column) {
  return Usable(list) && IsClass(list, WC_LISTVIEW) && UserClickListViewColumn(list, column);
}

bool EndLabelEdit(HWND list, bool accept) {
  return IsLiveWindow(list) && IsClass(list, WC_LISTVIEW) && EndListViewLabelEdit(list, accept);
}

bool SpinArrow(HWND spin, int direction, UINT heldSeconds) {
  // The arrows do not take the focus.
  return Usable(spin) && IsClass(spin, UPDOWN_CLASS) && UserSpinArrow(spin, direction, heldSeconds);
}

bool MoveSlider(HWND slider, int pos) {
  return Usable(slider) && IsClass(slider, TRACKBAR_CLASS) && Focus(slider) && UserMoveSlider(slider, pos);
}

bool SelectTab(HWND tab, int index) {
  if (!Usable(tab) || !IsClass(tab, WC_TABCONTROL)) return false;
  if (!(tab->style & TCS_FOCUSNEVER)) Focus(tab);
  return UserSelectTab(tab, index);
}

bool Scroll(HWND scrollBar, UINT code, int pos) {
  return Usable(scrollBar) && IsClass(scrollBar, u"ScrollBar") && UserScroll(scrollBar, code, pos);
}

bool ScrollWindowBar(HWND window, int bar, UINT code, int pos) {
  if (!Usable(window) || (bar != SB_HORZ && bar != SB_VERT)) return false;
  if (!(window->style & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) || !window->scroll[bar].Enabled()) return false;
  const bool thumb = code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
  if (thumb) window->scroll[bar].trackPos = pos;
  ::SendMessage(window, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(WORD(code), thumb ? WORD(SHORT(pos)) : 0),
                0);
  return true;
}

}  // namespace plat::UserInput
