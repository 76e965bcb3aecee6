// Acting as the user on the standard controls: what a screen peer calls when the user did something on the real
// widget, and what tests call to play the user. Each call updates the control's state and sends the notifications
// the system sends for that action, in its order; the same change made by code sends fewer or none. Disabled
// controls refuse, as they do for a user; every call answers whether the action was taken.
#pragma once

#include "platform/base/cstring.h"
#include "platform/ui/hwnd.h"

namespace plat::UserInput {

// The keyboard focus moves to `window` (WM_KILLFOCUS to the old one, WM_SETFOCUS to it).
bool Focus(HWND window);

// Typing `text` over the whole text of an edit (EN_UPDATE, EN_CHANGE) or of a combo box's edit part
// (CBN_EDITUPDATE, CBN_EDITCHANGE); the control takes the focus first. The edit's filters apply.
bool TypeText(HWND control, const CString& text);
// One typed character: WM_CHAR through the input dispatch, so PreTranslateMessage and the control's own handlers
// see it. The window takes the focus first.
bool PressChar(HWND window, char16_t ch);

// A click on a button (focus, then its check rules and BN_CLICKED) or on a static with SS_NOTIFY (STN_CLICKED).
bool Click(HWND control);

// Choosing an item: in a combo box (CBN_SELENDOK, CBN_CLOSEUP when open, CBN_SELCHANGE), a list box
// (LBN_SELCHANGE), a list control (as ClickListItem) or a tab control (as SelectTab).
bool SelectItem(HWND control, int index);
// Clicking the check box of an item of a check list box (CLBN_CHKCHANGE) or of a list control with check boxes
// (LVN_ITEMCHANGED).
bool ToggleCheckItem(HWND control, int index);
// Opening or closing a combo box's list (CBN_DROPDOWN, CBN_CLOSEUP).
bool DropDown(HWND combo, bool open = true);

// Clicks on a list control's row (NM_CLICK; NM_DBLCLK and LVN_ITEMACTIVATE for a double click) or on a list
// box's item (LBN_SELCHANGE; LBN_DBLCLK). Item -1 is the empty area below the rows.
bool ClickListItem(HWND list, int item, int subItem = 0);
bool DoubleClickListItem(HWND list, int item, int subItem = 0);
// A click on a list control's column header (LVN_COLUMNCLICK).
bool ClickListColumn(HWND list, int column);
// Enter (accept) or Escape during a list control's label edit (LVN_ENDLABELEDIT).
bool EndLabelEdit(HWND list, bool accept);

// Pressing the up (direction > 0) or down arrow of an up-down control, held for `heldSeconds`.
bool SpinArrow(HWND spin, int direction, UINT heldSeconds = 0);
// Dragging a trackbar's thumb to `pos` and letting it go.
bool MoveSlider(HWND slider, int pos);
// Clicking tab `index` (TCN_SELCHANGING, which may refuse, then TCN_SELCHANGE).
bool SelectTab(HWND tab, int index);
// An action on a scroll bar control: WM_HSCROLL/WM_VSCROLL with `code` (and `pos` for the thumb codes).
bool Scroll(HWND scrollBar, UINT code, int pos = 0);
// An action on a window's own bar (SB_HORZ, SB_VERT) that it shows and that is enabled: WM_HSCROLL/WM_VSCROLL to
// the window, no control in lParam; the thumb codes set the bar's track position (SIF_TRACKPOS) first.
bool ScrollWindowBar(HWND window, int bar, UINT code, int pos = 0);

}  // namespace plat::UserInput
