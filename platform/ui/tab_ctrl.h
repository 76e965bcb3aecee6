// The tab control (class "SysTabControl32"): a row of tabs with texts, images and item data. A tab chosen by the
// user asks the parent first (TCN_SELCHANGING, a non-zero answer keeps the current tab), then TCN_SELCHANGE.
// Tabs are laid out in one row at a width from their text, so that rectangles answer without a screen.
#pragma once

#include <vector>

#include "platform/ui/control_support.h"
#include "platform/ui/wnd.h"

inline constexpr char16_t WC_TABCONTROL[] = u"SysTabControl32";

enum : DWORD {
  TCS_BOTTOM = 0x0002, TCS_MULTISELECT = 0x0004, TCS_FLATBUTTONS = 0x0008, TCS_VERTICAL = 0x0080,
  TCS_BUTTONS = 0x0100, TCS_MULTILINE = 0x0200, TCS_FIXEDWIDTH = 0x0400, TCS_OWNERDRAWFIXED = 0x2000,
  TCS_TOOLTIPS = 0x4000, TCS_FOCUSNEVER = 0x8000,
};
enum : UINT {
  TCM_GETIMAGELIST = 0x1302, TCM_SETIMAGELIST = 0x1303, TCM_GETITEMCOUNT = 0x1304, TCM_DELETEITEM = 0x1308,
  TCM_DELETEALLITEMS = 0x1309, TCM_GETITEMRECT = 0x130A, TCM_GETCURSEL = 0x130B, TCM_SETCURSEL = 0x130C,
  TCM_HITTEST = 0x130D, TCM_ADJUSTRECT = 0x1328, TCM_SETITEMSIZE = 0x1329, TCM_GETROWCOUNT = 0x132C,
  TCM_GETITEM = 0x133C, TCM_SETITEM = 0x133D, TCM_INSERTITEM = 0x133E,
};
enum : UINT { TCIF_TEXT = 0x01, TCIF_IMAGE = 0x02, TCIF_RTLREADING = 0x04, TCIF_PARAM = 0x08, TCIF_STATE = 0x10 };
enum : UINT { TCHT_NOWHERE = 0x1, TCHT_ONITEMICON = 0x2, TCHT_ONITEMLABEL = 0x4, TCHT_ONITEM = 0x6 };

struct TCITEM {
  UINT mask = 0;
  DWORD dwState = 0;
  DWORD dwStateMask = 0;
  char16_t* pszText = nullptr;
  int cchTextMax = 0;
  int iImage = -1;
  LPARAM lParam = 0;
};

struct TCHITTESTINFO {
  POINT pt{0, 0};
  UINT flags = 0;
};

namespace plat {

struct TabItem {
  CString text;
  int image = -1;
  LPARAM param = 0;
  DWORD state = 0;
};

struct TabData : ControlData {
  std::vector<TabItem> items;
  int curSel = -1;
  CImageList* imageList = nullptr;
  CSize itemSize{0, 0};  // TCM_SETITEMSIZE; zero: from the text
};

LRESULT TabWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The user clicks tab `index`. Answers whether the selection changed.
bool UserSelectTab(HWND tab, int index);

}  // namespace plat

class CTabCtrl : public CWnd {
  PLAT_DECLARE_DYNAMIC(CTabCtrl)
 public:
  CTabCtrl() = default;

  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  LONG InsertItem(int index, const TCITEM* item);
  LONG InsertItem(int index, const char16_t* text);
  LONG InsertItem(int index, const char16_t* text, int image);
  BOOL DeleteItem(int index);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  BOOL GetItem(int index, TCITEM* item) const;
  BOOL SetItem(int index, const TCITEM* item);
  BOOL GetItemRect(int index, LPRECT rect) const;
  int HitTest(TCHITTESTINFO* info) const;
  // The display area for a window rectangle (larger = FALSE), or the window rectangle for a display area.
  void AdjustRect(BOOL larger, LPRECT rect);
  CSize SetItemSize(CSize size);
  int GetRowCount() const;
  CImageList* SetImageList(CImageList* imageList);
  CImageList* GetImageList() const;
};
