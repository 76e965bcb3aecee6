// CListCtrl: the class library's members over the list control's messages.
#include "platform/ui/list_ctrl.h"

PLAT_IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

WPARAM W(int value) { return WPARAM(INT_PTR(value)); }
template <class T>
LPARAM L(T* pointer) {
  return reinterpret_cast<LPARAM>(pointer);
}

}  // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  plat::RegisterStandardControls();
  return CWnd::Create(WC_LISTVIEW, nullptr, style, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, const LVCOLUMN* info) {
  return int(SendMessage(LVM_INSERTCOLUMN, W(column), L(info)));
}

int CListCtrl::InsertColumn(int column, const char16_t* heading, int format, int width, int subItem) {
  LVCOLUMN info;
  info.mask = LVCF_TEXT | LVCF_FMT;
  info.pszText = const_cast<char16_t*>(heading ? heading : u"");
  info.fmt = format;
  if (width != -1) {
    info.mask |= LVCF_WIDTH;
    info.cx = width;
  }
  if (subItem != -1) {
    info.mask |= LVCF_SUBITEM;
    info.iSubItem = subItem;
  }
  return InsertColumn(column, &info);
}

BOOL CListCtrl::DeleteColumn(int column) { return BOOL(SendMessage(LVM_DELETECOLUMN, W(column))); }
BOOL CListCtrl::GetColumn(int column, LVCOLUMN* info) const {
  return BOOL(SendMessage(LVM_GETCOLUMN, W(column), L(info)));
}
BOOL CListCtrl::SetColumn(int column, const LVCOLUMN* info) {
  return BOOL(SendMessage(LVM_SETCOLUMN, W(column), L(info)));
}
int CListCtrl::GetColumnWidth(int column) const { return int(SendMessage(LVM_GETCOLUMNWIDTH, W(column))); }
BOOL CListCtrl::SetColumnWidth(int column, int width) {
  return BOOL(SendMessage(LVM_SETCOLUMNWIDTH, W(column), MAKELPARAM(WORD(SHORT(width)), 0)));
}

int CListCtrl::InsertItem(const LVITEM* item) { return int(SendMessage(LVM_INSERTITEM, 0, L(item))); }
int CListCtrl::InsertItem(int index, const char16_t* label) { return InsertItem(LVIF_TEXT, index, label, 0, 0, 0, 0); }
int CListCtrl::InsertItem(int index, const char16_t* label, int image) {
  return InsertItem(LVIF_TEXT | LVIF_IMAGE, index, label, 0, 0, image, 0);
}

int CListCtrl::InsertItem(UINT mask, int index, const char16_t* label, UINT state, UINT stateMask, int image,
                          LPARAM param) {
  LVITEM item;
  item.mask = mask;
  item.iItem = index;
  item.pszText = const_cast<char16_t*>(label);
  item.state = state;
  item.stateMask = stateMask;
  item.iImage = image;
  item.lParam = param;
  return InsertItem(&item);
}

BOOL CListCtrl::DeleteItem(int index) { return BOOL(SendMessage(LVM_DELETEITEM, W(index))); }
BOOL CListCtrl::DeleteAllItems() { return BOOL(SendMessage(LVM_DELETEALLITEMS)); }
int CListCtrl::GetItemCount() const { return int(SendMessage(LVM_GETITEMCOUNT)); }
BOOL CListCtrl::GetItem(LVITEM* item) const { return BOOL(SendMessage(LVM_GETITEM, 0, L(item))); }
BOOL CListCtrl::SetItem(const LVITEM* item) { return BOOL(SendMessage(LVM_SETITEM, 0, L(item))); }

BOOL CListCtrl::SetItem(int index, int subItem, UINT mask, const char16_t* text, int image, UINT state,
                        UINT stateMask, LPARAM param) {
  LVITEM item;
  item.mask = mask;
  item.iItem = index;
  item.iSubItem = subItem;
  item.pszText = const_cast<char16_t*>(text);
  item.iImage = image;
  item.state = state;
  item.stateMask = stateMask;
  item.lParam = param;
  return SetItem(&item);
}

BOOL CListCtrl::SetItemText(int index, int subItem, const char16_t* text) {
  LVITEM item;
  item.iSubItem = subItem;
  item.pszText = const_cast<char16_t*>(text);
  return BOOL(SendMessage(LVM_SETITEMTEXT, W(index), L(&item)));
}

CString CListCtrl::GetItemText(int index, int subItem) const {
  // The text's length is not asked for separately: grow the buffer until the text fits.
  CString text;
  for (int size = 256;; size *= 4) {
    LVITEM item;
    item.iSubItem = subItem;
    item.cchTextMax = size;
    item.pszText = text.GetBuffer(size);
    const int copied = int(SendMessage(LVM_GETITEMTEXT, W(index), L(&item)));
    text.ReleaseBuffer(copied);
    if (copied < size - 1) return text;
  }
}

int CListCtrl::GetItemText(int index, int subItem, char16_t* buffer, int maxChars) const {
  LVITEM item;
  item.iSubItem = subItem;
  item.pszText = buffer;
  item.cchTextMax = maxChars;
  return int(SendMessage(LVM_GETITEMTEXT, W(index), L(&item)));
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
  return SetItem(index, 0, LVIF_PARAM, nullptr, 0, 0, 0, LPARAM(data));
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
  LVITEM item;
  item.mask = LVIF_PARAM;
  item.iItem = index;
  return GetItem(&item) ? DWORD_PTR(item.lParam) : 0;
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
  LVITEM item;
  item.state = state;
  item.stateMask = mask;
  return SetItemState(index, &item);
}

BOOL CListCtrl::SetItemState(int index, LVITEM* item) { return BOOL(SendMessage(LVM_SETITEMSTATE, W(index), L(item))); }
UINT CListCtrl::GetItemState(int index, UINT mask) const {
  return UINT(SendMessage(LVM_GETITEMSTATE, W(index), LPARAM(mask)));
}

BOOL CListCtrl::SetCheck(int index, BOOL check) {
  return SetItemState(index, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}
BOOL CListCtrl::GetCheck(int index) const { return ((GetItemState(index, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1; }

int CListCtrl::GetNextItem(int start, int flags) const {
  return int(SendMessage(LVM_GETNEXTITEM, W(start), LPARAM(flags)));
}
UINT CListCtrl::GetSelectedCount() const { return UINT(SendMessage(LVM_GETSELECTEDCOUNT)); }

// A position is the row index plus one, so that the first row is not the null position.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  const int first = GetNextItem(-1, LVNI_SELECTED);
  return first < 0 ? nullptr : reinterpret_cast<POSITION>(UINT_PTR(first) + 1);
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const {
  const int index = int(reinterpret_cast<UINT_PTR>(position)) - 1;
  const int next = GetNextItem(index, LVNI_SELECTED);
  position = next < 0 ? nullptr : reinterpret_cast<POSITION>(UINT_PTR(next) + 1);
  return index;
}

int CListCtrl::GetSelectionMark() const { return int(SendMessage(LVM_GETSELECTIONMARK)); }
int CListCtrl::SetSelectionMark(int index) { return int(SendMessage(LVM_SETSELECTIONMARK, 0, index)); }

BOOL CListCtrl::EnsureVisible(int index, BOOL partialOK) {
  return BOOL(SendMessage(LVM_ENSUREVISIBLE, W(index), partialOK));
}
int CListCtrl::GetTopIndex() const { return int(SendMessage(LVM_GETTOPINDEX)); }
int CListCtrl::GetCountPerPage() const { return int(SendMessage(LVM_GETCOUNTPERPAGE)); }
BOOL CListCtrl::Scroll(CSize size) { return BOOL(SendMessage(LVM_SCROLL, W(size.cx), size.cy)); }

BOOL CListCtrl::GetItemRect(int index, LPRECT rect, UINT code) const {
  if (!rect) return FALSE;
  rect->left = LONG(code);
  return BOOL(SendMessage(LVM_GETITEMRECT, W(index), L(rect)));
}

BOOL CListCtrl::GetSubItemRect(int index, int subItem, int code, CRect& rect) const {
  rect.top = subItem;
  rect.left = code;
  return BOOL(SendMessage(LVM_GETSUBITEMRECT, W(index), L(static_cast<RECT*>(&rect))));
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const { return int(SendMessage(LVM_HITTEST, 0, L(info))); }

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
  LVHITTESTINFO info;
  info.pt = point;
  const int index = HitTest(&info);
  if (flags) *flags = info.flags;
  return index;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) { return int(SendMessage(LVM_SUBITEMHITTEST, 0, L(info))); }
BOOL CListCtrl::RedrawItems(int first, int last) { return BOOL(SendMessage(LVM_REDRAWITEMS, W(first), last)); }
BOOL CListCtrl::Update(int index) { return BOOL(SendMessage(LVM_UPDATE, W(index))); }

DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
  return DWORD(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LPARAM(exStyle)));
}
DWORD CListCtrl::GetExtendedStyle() const { return DWORD(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }

CImageList* CListCtrl::SetImageList(CImageList* imageList, int which) {
  return reinterpret_cast<CImageList*>(SendMessage(LVM_SETIMAGELIST, W(which), L(imageList)));
}
CImageList* CListCtrl::GetImageList(int which) const {
  return reinterpret_cast<CImageList*>(SendMessage(LVM_GETIMAGELIST, W(which)));
}

BOOL CListCtrl::SetBkColor(COLORREF color) { return BOOL(SendMessage(LVM_SETBKCOLOR, 0, LPARAM(color))); }
COLORREF CListCtrl::GetBkColor() const { return COLORREF(SendMessage(LVM_GETBKCOLOR)); }
BOOL CListCtrl::SetTextColor(COLORREF color) { return BOOL(SendMessage(LVM_SETTEXTCOLOR, 0, LPARAM(color))); }
COLORREF CListCtrl::GetTextColor() const { return COLORREF(SendMessage(LVM_GETTEXTCOLOR)); }
BOOL CListCtrl::SetTextBkColor(COLORREF color) { return BOOL(SendMessage(LVM_SETTEXTBKCOLOR, 0, LPARAM(color))); }
COLORREF CListCtrl::GetTextBkColor() const { return COLORREF(SendMessage(LVM_GETTEXTBKCOLOR)); }

CEdit* CListCtrl::EditLabel(int index) {
  // The editor is reached the class library's way: its handle's object seen as an edit.
  return static_cast<CEdit*>(CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_EDITLABEL, W(index)))));
}
CEdit* CListCtrl::GetEditControl() const {
  return static_cast<CEdit*>(CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_GETEDITCONTROL))));
}
BOOL CListCtrl::CancelEditLabel() {
  SendMessage(LVM_CANCELEDITLABEL);
  return TRUE;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
  return BOOL(SendMessage(LVM_SORTITEMS, WPARAM(data), reinterpret_cast<LPARAM>(compare)));
}

void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) { plat::LeaveOwnerDrawToParent(); }

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_DRAWITEM && plat::OwnerDrawKept([&] { DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); })) {
    if (result) *result = TRUE;
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, result);
}
