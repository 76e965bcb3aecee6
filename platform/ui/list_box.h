// List boxes (class "ListBox") with single, multiple or extended selection, and check list boxes (a check state
// per item). Items, selection, caret, top row and item heights live in ListBoxData. A selection by the user sends
// LBN_SELCHANGE (with LBS_NOTIFY), one made by code does not.
#pragma once

#include "platform/ui/control_support.h"
#include "platform/ui/list_items.h"
#include "platform/ui/owner_draw.h"
#include "platform/ui/wnd.h"

enum : UINT {
  LB_ADDSTRING = 0x0180, LB_INSERTSTRING = 0x0181, LB_DELETESTRING = 0x0182, LB_SELITEMRANGEEX = 0x0183,
  LB_RESETCONTENT = 0x0184, LB_SETSEL = 0x0185, LB_SETCURSEL = 0x0186, LB_GETSEL = 0x0187, LB_GETCURSEL = 0x0188,
  LB_GETTEXT = 0x0189, LB_GETTEXTLEN = 0x018A, LB_GETCOUNT = 0x018B, LB_SELECTSTRING = 0x018C,
  LB_GETTOPINDEX = 0x018E, LB_FINDSTRING = 0x018F, LB_GETSELCOUNT = 0x0190, LB_GETSELITEMS = 0x0191,
  LB_SETTOPINDEX = 0x0197, LB_GETITEMRECT = 0x0198, LB_GETITEMDATA = 0x0199, LB_SETITEMDATA = 0x019A,
  LB_SELITEMRANGE = 0x019B, LB_SETANCHORINDEX = 0x019C, LB_GETANCHORINDEX = 0x019D, LB_SETCARETINDEX = 0x019E,
  LB_GETCARETINDEX = 0x019F, LB_SETITEMHEIGHT = 0x01A0, LB_GETITEMHEIGHT = 0x01A1, LB_FINDSTRINGEXACT = 0x01A2,
  LB_ITEMFROMPOINT = 0x01A9,
};
constexpr int LB_OKAY = 0;
constexpr int LB_ERR = -1;
constexpr int LB_ERRSPACE = -2;

// A check box of a check list box changed by the user (WM_COMMAND code).
constexpr UINT CLBN_CHKCHANGE = 40;
#define ON_CLBN_CHKCHANGE(id, fn) ON_CONTROL(CLBN_CHKCHANGE, id, fn)

namespace plat {

struct ListBoxData : ControlData {
  ListItems items;
  int curSel = -1;  // single selection
  int caret = -1;   // the focused item of multiple-selection lists
  int anchor = -1;
  int topIndex = 0;
  int itemHeight = 16;
  UINT checkStyle = BS_AUTOCHECKBOX;  // check list boxes: BS_CHECKBOX, BS_AUTOCHECKBOX, BS_AUTO3STATE ...
};

LRESULT ListBoxWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The user clicks item `index`: a single-selection list selects it, LBS_MULTIPLESEL toggles it, LBS_EXTENDEDSEL
// selects only it; then LBN_SELCHANGE, and LBN_DBLCLK for a double click (both with LBS_NOTIFY).
bool UserSelectListBoxItem(HWND list, int index, bool doubleClick = false);
// The user clicks the check box of item `index`: the check moves on by the check style, then CLBN_CHKCHANGE.
bool UserToggleListBoxCheck(HWND list, int index);

}  // namespace plat

class CListBox : public CWnd {
  PLAT_DECLARE_DYNAMIC(CListBox)
 public:
  CListBox() = default;

  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  int AddString(const char16_t* text);
  int InsertString(int index, const char16_t* text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetText(int index, char16_t* buffer) const;
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const;
  int FindString(int startAfter, const char16_t* prefix) const;
  int FindStringExact(int startAfter, const char16_t* text) const;
  int SelectString(int startAfter, const char16_t* prefix);
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  int SetItemDataPtr(int index, void* data);
  void* GetItemDataPtr(int index) const;

  // Single selection
  int GetCurSel() const;
  int SetCurSel(int index);
  // Multiple selection
  int SetSel(int index, BOOL select = TRUE);
  int GetSel(int index) const;
  int GetSelCount() const;
  int GetSelItems(int maxItems, int* indexes) const;
  int SelItemRange(BOOL select, int first, int last);
  int SetCaretIndex(int index, BOOL scroll = TRUE);
  int GetCaretIndex() const;
  void SetAnchorIndex(int index);
  int GetAnchorIndex() const;

  int GetTopIndex() const;
  int SetTopIndex(int index);
  int GetItemRect(int index, LPRECT rect) const;
  // The nearest item; `outside` tells whether the point is outside the client area.
  UINT ItemFromPoint(CPoint point, BOOL& outside) const;
  int SetItemHeight(int index, UINT height);
  int GetItemHeight(int index) const;

  // Owner-drawn list boxes draw and measure here; by default the parent's WM_DRAWITEM/WM_MEASUREITEM do.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT item);
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

// A list box with a check box before each item; the check states live with the items.
class CCheckListBox : public CListBox {
  PLAT_DECLARE_DYNAMIC(CCheckListBox)
 public:
  CCheckListBox() = default;

  void SetCheckStyle(UINT style);
  UINT GetCheckStyle() const;
  void SetCheck(int index, int check);
  int GetCheck(int index) const;
  void Enable(int index, BOOL enabled = TRUE);
  BOOL IsEnabled(int index) const;
};
