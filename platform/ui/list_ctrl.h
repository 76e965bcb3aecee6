// The list control (class "SysListView32") in report view: columns, rows of sub-item texts with item data,
// image and state, and label editing through an Edit child. State changes send LVN_ITEMCHANGING/LVN_ITEMCHANGED;
// clicks by the user send NM_CLICK/NM_DBLCLK. Rows are laid out at a fixed height under the header so that rectangles
// and hit tests answer without a screen.
#pragma once

#include <vector>

#include "platform/ui/control_support.h"
#include "platform/ui/edit_ctrl.h"
#include "platform/ui/owner_draw.h"
#include "platform/ui/wnd.h"

inline constexpr char16_t WC_LISTVIEW[] = u"SysListView32";

// Styles
enum : DWORD {
  LVS_ICON = 0x0000, LVS_REPORT = 0x0001, LVS_SMALLICON = 0x0002, LVS_LIST = 0x0003, LVS_TYPEMASK = 0x0003,
  LVS_SINGLESEL = 0x0004, LVS_SHOWSELALWAYS = 0x0008, LVS_SORTASCENDING = 0x0010, LVS_SORTDESCENDING = 0x0020,
  LVS_SHAREIMAGELISTS = 0x0040, LVS_NOLABELWRAP = 0x0080, LVS_AUTOARRANGE = 0x0100, LVS_EDITLABELS = 0x0200,
  LVS_OWNERDRAWFIXED = 0x0400, LVS_NOSCROLL = 0x2000, LVS_NOCOLUMNHEADER = 0x4000, LVS_NOSORTHEADER = 0x8000,
};
enum : DWORD {
  LVS_EX_GRIDLINES = 0x1, LVS_EX_SUBITEMIMAGES = 0x2, LVS_EX_CHECKBOXES = 0x4, LVS_EX_TRACKSELECT = 0x8,
  LVS_EX_HEADERDRAGDROP = 0x10, LVS_EX_FULLROWSELECT = 0x20, LVS_EX_ONECLICKACTIVATE = 0x40,
  LVS_EX_TWOCLICKACTIVATE = 0x80, LVS_EX_INFOTIP = 0x400, LVS_EX_LABELTIP = 0x4000, LVS_EX_DOUBLEBUFFER = 0x10000,
};

// Item states, fields, searches, column fields, image lists, rectangles and hit-test results
enum : UINT {
  LVIS_FOCUSED = 0x1, LVIS_SELECTED = 0x2, LVIS_CUT = 0x4, LVIS_DROPHILITED = 0x8, LVIS_OVERLAYMASK = 0xF00,
  LVIS_STATEIMAGEMASK = 0xF000,
};
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index) { return index << 12; }
enum : UINT { LVIF_TEXT = 0x1, LVIF_IMAGE = 0x2, LVIF_PARAM = 0x4, LVIF_STATE = 0x8, LVIF_INDENT = 0x10 };
enum : UINT {
  LVNI_ALL = 0x0, LVNI_FOCUSED = 0x1, LVNI_SELECTED = 0x2, LVNI_CUT = 0x4, LVNI_DROPHILITED = 0x8,
  LVNI_ABOVE = 0x100, LVNI_BELOW = 0x200, LVNI_TOLEFT = 0x400, LVNI_TORIGHT = 0x800,
};
enum : UINT { LVCF_FMT = 0x1, LVCF_WIDTH = 0x2, LVCF_TEXT = 0x4, LVCF_SUBITEM = 0x8, LVCF_IMAGE = 0x10,
              LVCF_ORDER = 0x20 };
enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2, LVCFMT_JUSTIFYMASK = 3 };
enum : int { LVSIL_NORMAL = 0, LVSIL_SMALL = 1, LVSIL_STATE = 2 };
enum : int { LVIR_BOUNDS = 0, LVIR_ICON = 1, LVIR_LABEL = 2, LVIR_SELECTBOUNDS = 3 };
enum : UINT {
  LVHT_NOWHERE = 0x1, LVHT_ONITEMICON = 0x2, LVHT_ONITEMLABEL = 0x4, LVHT_ONITEMSTATEICON = 0x8,
  LVHT_ONITEM = 0xE, LVHT_ABOVE = 0x8, LVHT_BELOW = 0x10, LVHT_TORIGHT = 0x20, LVHT_TOLEFT = 0x40,
};
constexpr int LVSCW_AUTOSIZE = -1;
constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;
constexpr UINT LVN_BEGINLABELEDITW = LVN_BEGINLABELEDIT;
constexpr UINT LVN_ENDLABELEDITW = LVN_ENDLABELEDIT;

enum : UINT {
  LVM_GETBKCOLOR = 0x1000, LVM_SETBKCOLOR = 0x1001, LVM_GETIMAGELIST = 0x1002, LVM_SETIMAGELIST = 0x1003,
  LVM_GETITEMCOUNT = 0x1004, LVM_DELETEITEM = 0x1008, LVM_DELETEALLITEMS = 0x1009, LVM_GETNEXTITEM = 0x100C,
  LVM_GETITEMRECT = 0x100E, LVM_HITTEST = 0x1012, LVM_ENSUREVISIBLE = 0x1013, LVM_SCROLL = 0x1014,
  LVM_REDRAWITEMS = 0x1015, LVM_GETEDITCONTROL = 0x1018, LVM_DELETECOLUMN = 0x101C, LVM_GETCOLUMNWIDTH = 0x101D,
  LVM_SETCOLUMNWIDTH = 0x101E, LVM_GETTEXTCOLOR = 0x1023, LVM_SETTEXTCOLOR = 0x1024, LVM_GETTEXTBKCOLOR = 0x1025,
  LVM_SETTEXTBKCOLOR = 0x1026, LVM_GETTOPINDEX = 0x1027, LVM_GETCOUNTPERPAGE = 0x1028, LVM_UPDATE = 0x102A,
  LVM_SETITEMSTATE = 0x102B, LVM_GETITEMSTATE = 0x102C, LVM_SORTITEMS = 0x1030, LVM_GETSELECTEDCOUNT = 0x1032,
  LVM_SETEXTENDEDLISTVIEWSTYLE = 0x1036, LVM_GETEXTENDEDLISTVIEWSTYLE = 0x1037, LVM_GETSUBITEMRECT = 0x1038,
  LVM_SUBITEMHITTEST = 0x1039, LVM_GETSELECTIONMARK = 0x1042, LVM_SETSELECTIONMARK = 0x1043,
  LVM_GETITEM = 0x104B, LVM_SETITEM = 0x104C, LVM_INSERTITEM = 0x104D, LVM_GETCOLUMN = 0x105F,
  LVM_SETCOLUMN = 0x1060, LVM_INSERTCOLUMN = 0x1061, LVM_GETITEMTEXT = 0x1073, LVM_SETITEMTEXT = 0x1074,
  LVM_EDITLABEL = 0x1076, LVM_CANCELEDITLABEL = 0x10B3,
};

struct LVCOLUMN {
  UINT mask = 0;
  int fmt = LVCFMT_LEFT;
  int cx = 0;
  char16_t* pszText = nullptr;
  int cchTextMax = 0;
  int iSubItem = 0;
  int iImage = 0;
  int iOrder = 0;
};

struct LVITEM {
  UINT mask = 0;
  int iItem = 0;
  int iSubItem = 0;
  UINT state = 0;
  UINT stateMask = 0;
  char16_t* pszText = nullptr;
  int cchTextMax = 0;
  int iImage = 0;
  LPARAM lParam = 0;
  int iIndent = 0;
};

struct NMLISTVIEW {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
};
using LPNMLISTVIEW = NMLISTVIEW*;

struct NMITEMACTIVATE {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
  UINT uKeyFlags;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;

struct NMLVDISPINFO {
  NMHDR hdr;
  LVITEM item;
};

struct LVHITTESTINFO {
  POINT pt{0, 0};
  UINT flags = 0;
  int iItem = -1;
  int iSubItem = 0;
};

// Orders two items by their item data: negative, zero or positive.
using PFNLVCOMPARE = int (*)(LPARAM item1, LPARAM item2, LPARAM sortData);

namespace plat {

struct ListViewColumn {
  CString text;
  int width = 0;
  int format = LVCFMT_LEFT;
  int image = -1;
};

struct ListViewItem {
  std::vector<CString> texts;  // [0] is the label, [n] the text of sub-item n
  LPARAM param = 0;
  UINT state = 0;
  int image = -1;
  int indent = 0;
};

struct ListViewData : ControlData {
  std::vector<ListViewColumn> columns;
  std::vector<ListViewItem> items;
  DWORD exStyle = 0;
  CImageList* imageLists[3] = {nullptr, nullptr, nullptr};  // LVSIL_NORMAL, LVSIL_SMALL, LVSIL_STATE
  int topIndex = 0;
  int scrollX = 0;
  int rowHeight = 17;
  int selectionMark = -1;
  COLORREF backColor = 0xFFFFFF;
  COLORREF textColor = 0x000000;
  COLORREF textBackColor = CLR_DEFAULT;
  HWND labelEdit = nullptr;  // the open label editor
  int editItem = -1;
};

LRESULT ListViewWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The user clicks row `item` (-1: below the rows) at `subItem`: the row becomes the only selected and focused one
// (LVN_ITEMCHANGING/LVN_ITEMCHANGED), then NM_CLICK; a double click adds NM_DBLCLK and LVN_ITEMACTIVATE.
bool UserClickListViewItem(HWND list, int item, int subItem, bool doubleClick);
// The user clicks the header of `column`: LVN_COLUMNCLICK.
bool UserClickListViewColumn(HWND list, int column);
// Ends the label edit as Enter (accept) or Escape would: LVN_ENDLABELEDIT, and the new label when the parent
// answers non-zero. Answers whether an edit was open.
bool EndListViewLabelEdit(HWND list, bool accept);

}  // namespace plat

class CListCtrl : public CWnd {
  PLAT_DECLARE_DYNAMIC(CListCtrl)
 public:
  CListCtrl() = default;

  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // Columns
  int InsertColumn(int column, const LVCOLUMN* info);
  int InsertColumn(int column, const char16_t* heading, int format = LVCFMT_LEFT, int width = -1,
                   int subItem = -1);
  BOOL DeleteColumn(int column);
  BOOL GetColumn(int column, LVCOLUMN* info) const;
  BOOL SetColumn(int column, const LVCOLUMN* info);
  int GetColumnWidth(int column) const;
  BOOL SetColumnWidth(int column, int width);

  // Items
  int InsertItem(const LVITEM* item);
  int InsertItem(int index, const char16_t* label);
  int InsertItem(int index, const char16_t* label, int image);
  int InsertItem(UINT mask, int index, const char16_t* label, UINT state, UINT stateMask, int image, LPARAM param);
  BOOL DeleteItem(int index);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  BOOL GetItem(LVITEM* item) const;
  BOOL SetItem(const LVITEM* item);
  BOOL SetItem(int index, int subItem, UINT mask, const char16_t* text, int image, UINT state, UINT stateMask,
               LPARAM param);
  BOOL SetItemText(int index, int subItem, const char16_t* text);
  CString GetItemText(int index, int subItem) const;
  int GetItemText(int index, int subItem, char16_t* buffer, int maxChars) const;
  BOOL SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  BOOL SetItemState(int index, UINT state, UINT mask);
  BOOL SetItemState(int index, LVITEM* item);
  UINT GetItemState(int index, UINT mask) const;
  // With LVS_EX_CHECKBOXES: the check box is state image 2 (checked) or 1.
  BOOL SetCheck(int index, BOOL check = TRUE);
  BOOL GetCheck(int index) const;

  // Selection
  int GetNextItem(int start, int flags) const;
  UINT GetSelectedCount() const;
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& position) const;
  int GetSelectionMark() const;
  int SetSelectionMark(int index);

  // View
  BOOL EnsureVisible(int index, BOOL partialOK);
  int GetTopIndex() const;
  int GetCountPerPage() const;
  BOOL Scroll(CSize size);
  BOOL GetItemRect(int index, LPRECT rect, UINT code) const;
  BOOL GetSubItemRect(int index, int subItem, int code, CRect& rect) const;
  int HitTest(LVHITTESTINFO* info) const;
  int HitTest(CPoint point, UINT* flags = nullptr) const;
  int SubItemHitTest(LVHITTESTINFO* info);
  BOOL RedrawItems(int first, int last);
  BOOL Update(int index);
  DWORD SetExtendedStyle(DWORD exStyle);
  DWORD GetExtendedStyle() const;
  CImageList* SetImageList(CImageList* imageList, int which);
  CImageList* GetImageList(int which) const;
  BOOL SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  BOOL SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  BOOL SetTextBkColor(COLORREF color);
  COLORREF GetTextBkColor() const;

  // Label editing: LVN_BEGINLABELEDIT (non-zero cancels) after the editor exists, so the parent may reach it.
  CEdit* EditLabel(int index);
  CEdit* GetEditControl() const;
  BOOL CancelEditLabel();

  BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data);

  // LVS_OWNERDRAWFIXED lists draw their rows here; by default the parent's WM_DRAWITEM draws.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
