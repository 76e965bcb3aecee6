// Combo boxes (class "ComboBox") and extended combo boxes with images (class "ComboBoxEx32", which holds its
// items in a ComboBox child). The items, the selection, the drop-down state and the edit part's selection live
// in ComboBoxData; the text shown (the edit text, or the selected item's text of a drop-down list) is the window
// text. A selection by the user notifies the parent; the same selection made by code does not.
#pragma once

#include "platform/ui/control_support.h"
#include "platform/ui/list_items.h"
#include "platform/ui/owner_draw.h"
#include "platform/ui/wnd.h"

enum : UINT {
  CB_GETEDITSEL = 0x0140, CB_LIMITTEXT = 0x0141, CB_SETEDITSEL = 0x0142, CB_ADDSTRING = 0x0143,
  CB_DELETESTRING = 0x0144, CB_GETCOUNT = 0x0146, CB_GETCURSEL = 0x0147, CB_GETLBTEXT = 0x0148,
  CB_GETLBTEXTLEN = 0x0149, CB_INSERTSTRING = 0x014A, CB_RESETCONTENT = 0x014B, CB_FINDSTRING = 0x014C,
  CB_SELECTSTRING = 0x014D, CB_SETCURSEL = 0x014E, CB_SHOWDROPDOWN = 0x014F, CB_GETITEMDATA = 0x0150,
  CB_SETITEMDATA = 0x0151, CB_SETITEMHEIGHT = 0x0153, CB_GETITEMHEIGHT = 0x0154, CB_GETDROPPEDSTATE = 0x0157,
  CB_FINDSTRINGEXACT = 0x0158, CB_GETDROPPEDWIDTH = 0x015F, CB_SETDROPPEDWIDTH = 0x0160, CB_MSGMAX = 0x0165,
};
constexpr int CB_OKAY = 0;
constexpr int CB_ERR = -1;
constexpr int CB_ERRSPACE = -2;

// Extended combo box
enum : UINT {
  CBEM_SETIMAGELIST = WM_USER + 2, CBEM_GETIMAGELIST = WM_USER + 3, CBEM_GETCOMBOCONTROL = WM_USER + 6,
  CBEM_GETEDITCONTROL = WM_USER + 7, CBEM_INSERTITEM = WM_USER + 11, CBEM_SETITEM = WM_USER + 12,
  CBEM_GETITEM = WM_USER + 13, CBEM_DELETEITEM = CB_DELETESTRING,
};
enum : UINT { CBEIF_TEXT = 0x01, CBEIF_IMAGE = 0x02, CBEIF_SELECTEDIMAGE = 0x04, CBEIF_OVERLAY = 0x08,
              CBEIF_INDENT = 0x10, CBEIF_LPARAM = 0x20 };

struct COMBOBOXEXITEM {
  UINT mask = 0;
  INT_PTR iItem = 0;
  char16_t* pszText = nullptr;
  int cchTextMax = 0;
  int iImage = 0;
  int iSelectedImage = 0;
  int iOverlay = 0;
  int iIndent = 0;
  LPARAM lParam = 0;
};
using PCOMBOBOXEXITEM = COMBOBOXEXITEM*;

inline constexpr char16_t WC_COMBOBOXEX[] = u"ComboBoxEx32";

namespace plat {

struct ComboBoxData : ControlData {
  ListItems items;
  int curSel = -1;
  bool dropped = false;
  int editSelStart = 0;
  int editSelEnd = 0;
  int editLimit = 30000;
  int itemHeight = 16;
  int fieldHeight = 18;
  int droppedWidth = 0;  // 0: as wide as the combo box
};

struct ComboBoxExData : ControlData {
  HWND combo = nullptr;  // the ComboBox child that holds the items
  CImageList* imageList = nullptr;
};

LRESULT ComboBoxWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxExWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The ComboBox that holds the items: the window itself, or the child of an extended combo box.
HWND ComboHolding(HWND combo);

// The user picks item `index`: CBN_SELENDOK, CBN_CLOSEUP when the list was open, CBN_SELCHANGE; the shown text
// follows after CBN_SELCHANGE, as the system's does. Answers whether the pick was taken.
bool UserSelectComboItem(HWND combo, int index);
// The user types `text` into the edit part: CBN_EDITUPDATE, CBN_EDITCHANGE. Not for drop-down lists.
bool UserTypeComboText(HWND combo, const CString& text);
// Opens or closes the list (CBN_DROPDOWN before opening, CBN_CLOSEUP after closing).
bool ShowComboDropDown(HWND combo, bool show);

}  // namespace plat

class CComboBox : public CWnd {
  PLAT_DECLARE_DYNAMIC(CComboBox)
 public:
  CComboBox() = default;

  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  int AddString(const char16_t* text);
  int InsertString(int index, const char16_t* text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  void GetLBText(int index, CString& text) const;
  int GetLBText(int index, char16_t* buffer) const;
  int GetLBTextLen(int index) const;
  int FindString(int startAfter, const char16_t* prefix) const;
  int FindStringExact(int startAfter, const char16_t* text) const;
  int SelectString(int startAfter, const char16_t* prefix);
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  int SetItemDataPtr(int index, void* data);
  void* GetItemDataPtr(int index) const;
  DWORD GetEditSel() const;
  BOOL SetEditSel(int start, int end);
  BOOL LimitText(int maxChars);
  void ShowDropDown(BOOL show = TRUE);
  BOOL GetDroppedState() const;
  int SetItemHeight(int index, UINT height);
  int GetItemHeight(int index) const;
  int SetDroppedWidth(UINT width);
  int GetDroppedWidth() const;

  // Owner-drawn combo boxes draw and measure here; by default the parent's WM_DRAWITEM/WM_MEASUREITEM do.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);
  virtual void MeasureItem(LPMEASUREITEMSTRUCT item);
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CComboBoxEx : public CComboBox {
  PLAT_DECLARE_DYNAMIC(CComboBoxEx)
 public:
  CComboBoxEx() = default;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

  int InsertItem(const COMBOBOXEXITEM* item);
  int DeleteItem(int index);
  BOOL GetItem(COMBOBOXEXITEM* item) const;
  BOOL SetItem(const COMBOBOXEXITEM* item);
  CImageList* SetImageList(CImageList* imageList);
  CImageList* GetImageList() const;
  CComboBox* GetComboBoxCtrl() const;
};
