#include "platform/ui/list_box.h"

#include <algorithm>

PLAT_IMPLEMENT_DYNAMIC(CListBox, CWnd)
PLAT_IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

namespace plat {
namespace {

bool IsMulti(HWND hwnd) { return (hwnd->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
bool IsVariable(HWND hwnd) { return (hwnd->style & LBS_OWNERDRAWVARIABLE) != 0; }
// Owner-drawn list boxes without LBS_HASSTRINGS keep only the item data.
bool HasStrings(HWND hwnd) {
  return !(hwnd->style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (hwnd->style & LBS_HASSTRINGS);
}

int HeightOf(HWND hwnd, const ListBoxData& d, int index) {
  if (IsVariable(hwnd) && d.items.Valid(index) && d.items[index].height > 0) return d.items[index].height;
  return d.itemHeight;
}

// Rows stack down from the top row.
CRect ItemRect(HWND hwnd, const ListBoxData& d, int index) {
  int y = 0;
  if (!IsVariable(hwnd)) {
    y = (index - d.topIndex) * d.itemHeight;
  } else if (index >= d.topIndex) {
    for (int i = d.topIndex; i < index; ++i) y += HeightOf(hwnd, d, i);
  } else {
    for (int i = index; i < d.topIndex; ++i) y -= HeightOf(hwnd, d, i);
  }
  return CRect(0, y, ClientWidthOf(hwnd), y + HeightOf(hwnd, d, index));
}

LRESULT ItemFromPoint(HWND hwnd, const ListBoxData& d, CPoint point) {
  const int count = d.items.Count();
  bool outside = point.x < 0 || point.x >= ClientWidthOf(hwnd) || point.y < 0 || point.y >= ClientHeightOf(hwnd);
  if (count == 0) return MAKELONG(0, 1);
  int index = d.topIndex;
  if (point.y < 0) {
    outside = true;
  } else {
    int y = 0;
    while (index < count && y + HeightOf(hwnd, d, index) <= point.y) y += HeightOf(hwnd, d, index++);
    if (index >= count) {
      index = count - 1;
      outside = true;
    }
  }
  return LRESULT(DWORD(MAKELONG(WORD(std::clamp(index, 0, count - 1)), WORD(outside ? 1 : 0))));
}

void MeasureListItem(HWND hwnd, UINT itemID) {
  auto& d = ControlDataOf<ListBoxData>(hwnd);
  MEASUREITEMSTRUCT measure;
  measure.itemID = itemID;
  measure.itemHeight = UINT(d.itemHeight);
  measure.itemWidth = UINT(ClientWidthOf(hwnd));
  if (d.items.Valid(int(itemID))) measure.itemData = d.items[int(itemID)].data;
  SendMeasureItem(hwnd, measure);
  auto* after = FindControlData<ListBoxData>(hwnd);
  if (!after || measure.itemHeight == 0) return;
  if (IsVariable(hwnd) && after->items.Valid(int(itemID)))
    after->items[int(itemID)].height = int(measure.itemHeight);
  else if (!IsVariable(hwnd))
    after->itemHeight = int(measure.itemHeight);
}

void ShiftAfterInsert(int& index, int at) {
  if (index >= at) ++index;
}
void ShiftAfterDelete(int& index, int at, int count) {
  if (index == at)
    index = at < count ? at : count - 1;  // the next item takes the place
  else if (index > at)
    --index;
}

int InsertItem(HWND hwnd, int index, LPARAM value, bool sorted) {
  auto& d = ControlDataOf<ListBoxData>(hwnd);
  ListItem item;
  if (HasStrings(hwnd))
    item.text = reinterpret_cast<const char16_t*>(value);
  else
    item.data = DWORD_PTR(value);
  const int at =
      sorted && HasStrings(hwnd) ? d.items.InsertSorted(std::move(item)) : d.items.Insert(index, std::move(item));
  if (at < 0) return LB_ERR;
  if (d.curSel >= 0) ShiftAfterInsert(d.curSel, at);
  if (d.caret >= 0) ShiftAfterInsert(d.caret, at);
  if (d.anchor >= 0) ShiftAfterInsert(d.anchor, at);
  NotifyPeer(hwnd);
  if (IsVariable(hwnd)) MeasureListItem(hwnd, UINT(at));
  return at;
}

int DeleteItem(HWND hwnd, int index) {
  auto& d = ControlDataOf<ListBoxData>(hwnd);
  if (!d.items.Erase(index)) return LB_ERR;
  const int count = d.items.Count();
  if (d.curSel == index)
    d.curSel = -1;
  else if (d.curSel > index)
    --d.curSel;
  ShiftAfterDelete(d.caret, index, count);
  ShiftAfterDelete(d.anchor, index, count);
  d.topIndex = std::clamp(d.topIndex, 0, std::max(0, count - 1));
  NotifyPeer(hwnd);
  return count;
}

int FindItem(HWND hwnd, const ListBoxData& d, WPARAM start, LPARAM key, bool exact) {
  const int from = int(INT_PTR(start));
  if (!HasStrings(hwnd)) return d.items.FindData(from, DWORD_PTR(key));
  return d.items.Find(from, CString(reinterpret_cast<const char16_t*>(key)), exact);
}

void SelectRange(ListBoxData& d, bool select, int first, int last) {
  if (first > last) std::swap(first, last);
  first = std::max(first, 0);
  last = std::min(last, d.items.Count() - 1);
  for (int i = first; i <= last; ++i) d.items[i].selected = select;
}

int SelectedCount(const ListBoxData& d) {
  return int(std::count_if(d.items.All().begin(), d.items.All().end(), [](const ListItem& i) { return i.selected; }));
}

}  // namespace

bool UserSelectListBoxItem(HWND list, int index, bool doubleClick) {
  if (!IsLiveWindow(list) || (list->style & WS_DISABLED)) return false;
  auto& d = ControlDataOf<ListBoxData>(list);
  if (!d.items.Valid(index)) return false;
  if (list->style & LBS_EXTENDEDSEL) {
    for (auto& item : d.items.All()) item.selected = false;
    d.items[index].selected = true;
    d.anchor = index;
  } else if (list->style & LBS_MULTIPLESEL) {
    d.items[index].selected = !d.items[index].selected;
  } else {
    d.curSel = index;
  }
  d.caret = index;
  NotifyPeer(list);
  if (!(list->style & LBS_NOTIFY)) return true;
  SendCommandToParent(list, LBN_SELCHANGE);
  if (doubleClick && IsLiveWindow(list)) SendCommandToParent(list, LBN_DBLCLK);
  return true;
}

bool UserToggleListBoxCheck(HWND list, int index) {
  if (!IsLiveWindow(list) || (list->style & WS_DISABLED)) return false;
  auto& d = ControlDataOf<ListBoxData>(list);
  if (!d.items.Valid(index) || !d.items[index].enabled) return false;
  int& check = d.items[index].check;
  const UINT style = d.checkStyle & BS_TYPEMASK;
  check = style == BS_3STATE || style == BS_AUTO3STATE ? (check + 1) % 3 : (check == BST_UNCHECKED ? 1 : 0);
  NotifyPeer(list);
  SendCommandToParent(list, CLBN_CHKCHANGE);
  return true;
}

LRESULT ListBoxWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      ControlDataOf<ListBoxData>(hwnd);
      if (hwnd->style & LBS_OWNERDRAWFIXED) MeasureListItem(hwnd, 0);
      return 0;
    case LB_ADDSTRING:
      return InsertItem(hwnd, -1, lParam, (hwnd->style & LBS_SORT) != 0);
    case LB_INSERTSTRING:
      return InsertItem(hwnd, int(INT_PTR(wParam)), lParam, false);
    case LB_DELETESTRING:
      return DeleteItem(hwnd, int(INT_PTR(wParam)));
    case LB_RESETCONTENT: {
      auto& d = ControlDataOf<ListBoxData>(hwnd);
      d.items.Clear();
      d.curSel = d.caret = d.anchor = -1;
      d.topIndex = 0;
      NotifyPeer(hwnd);
      return 0;
    }
    case LB_GETCOUNT:
      return ControlDataOf<ListBoxData>(hwnd).items.Count();
    case LB_GETTEXT: {
      const auto& d = ControlDataOf<ListBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      if (!d.items.Valid(index) || !lParam) return LB_ERR;
      const CString& text = d.items[index].text;
      return CopyTextOut(text, reinterpret_cast<char16_t*>(lParam), text.GetLength() + 1);
    }
    case LB_GETTEXTLEN: {
      const auto& d = ControlDataOf<ListBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      return d.items.Valid(index) ? d.items[index].text.GetLength() : LB_ERR;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT: {
      const int found = FindItem(hwnd, ControlDataOf<ListBoxData>(hwnd), wParam, lParam, message == LB_FINDSTRINGEXACT);
      return found >= 0 ? found : LB_ERR;
    }
    case LB_SELECTSTRING: {
      if (IsMulti(hwnd)) return LB_ERR;
      auto& d = ControlDataOf<ListBoxData>(hwnd);
      const int found = FindItem(hwnd, d, wParam, lParam, false);
      if (found < 0) return LB_ERR;
      d.curSel = d.caret = found;
      NotifyPeer(hwnd);
      return found;
    }
    case LB_SETITEMDATA: {
      auto& d = ControlDataOf<ListBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      if (!d.items.Valid(index)) return LB_ERR;
      d.items[index].data = DWORD_PTR(lParam);
      return TRUE;
    }
    case LB_GETITEMDATA: {
      const auto& d = ControlDataOf<ListBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      return d.items.Valid(index) ? LRESULT(d.items[index].data) : LB_ERR;
    }
    case LB_SETCURSEL: {
      if (IsMulti(hwnd)) return LB_ERR;
      auto& d = ControlDataOf<ListBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      if (index != -1 && !d.items.Valid(index)) return LB_ERR;
      d.curSel = index;
      if (index >= 0) d.caret = index;
      NotifyPeer(hwnd);
      return index >= 0 ? index : LB_ERR;
    }
    case LB_GETCURSEL: {
      const auto& d = ControlDataOf<ListBoxData>(hwnd);
      if (IsMulti(hwnd)) return d.caret >= 0 ? d.caret : LB_ERR;
      return d.curSel >= 0 ? d.curSel : LB_ERR;
    }
    case LB_SETSEL: {
      if (!IsMulti(hwnd)) return LB_ERR;
      auto& d = ControlDataOf<ListBoxData>(hwnd);
      const int index = int(lParam);
      if (index == -1)
        SelectRange(d, wParam != 0, 0, d.items.Count() - 1);
      else if (d.items.Valid(index))
        d.items[index].selected = wParam != 0;
      else
        return LB_ERR;
      NotifyPeer(hwnd);
      return LB_OKAY;
    }
    case LB_GETSEL: {
      const auto& d = ControlDataOf<ListBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      if (!d.items.Valid(index)) return LB_ERR;
      return (IsMulti(hwnd) ? d.items[index].selected : index == d.curSel) ? 1 : 0;
    }
    case LB_GETSELCOUNT:
      return IsMulti(hwnd) ? SelectedCount(ControlDataOf<ListBoxData>(hwnd)) : LB_ERR;
    case LB_GETSELITEMS: {
      if (!IsMulti(hwnd)) return LB_ERR;
      const auto& d = ControlDataOf<ListBoxData>(hwnd);
      auto* out = reinterpret_cast<int*>(lParam);
      const int max = int(INT_PTR(wParam));
      int n = 0;
      for (int i = 0; out && i < d.items.Count() && n < max; ++i)
        if (d.items[i].selected) out[n++] = i;
      return n;
    }
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX: {
      if (!IsMulti(hwnd)) return LB_ERR;
      auto& d = ControlDataOf<ListBoxData>(hwnd);
      if (message == LB_SELITEMRANGE) {
        SelectRange(d, wParam != 0, LOWORD(lParam), HIWORD(lParam));
      } else {
        // A reversed range deselects.
        const int first = int(INT_PTR(wParam));
        const int last = int(lParam);
        SelectRange(d, first <= last, first, last);
      }
      NotifyPeer(hwnd);
      return LB_OKAY;
    }
    case LB_SETCARETINDEX:
    case LB_SETANCHORINDEX: {
      auto& d = ControlDataOf<ListBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      if (!d.items.Valid(index)) return LB_ERR;
      (message == LB_SETCARETINDEX ? d.caret : d.anchor) = index;
      NotifyPeer(hwnd);
      return LB_OKAY;
    }
    case LB_GETCARETINDEX: {
      const auto& d = ControlDataOf<ListBoxData>(hwnd);
      return d.caret >= 0 ? d.caret : (d.items.Count() > 0 ? 0 : LB_ERR);
    }
    case LB_GETANCHORINDEX:
      return ControlDataOf<ListBoxData>(hwnd).anchor;
    case LB_SETTOPINDEX: {
      auto& d = ControlDataOf<ListBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      if (!d.items.Valid(index)) return LB_ERR;
      d.topIndex = index;
      NotifyPeer(hwnd);
      return LB_OKAY;
    }
    case LB_GETTOPINDEX:
      return ControlDataOf<ListBoxData>(hwnd).topIndex;
    case LB_GETITEMRECT: {
      const auto& d = ControlDataOf<ListBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      if (!lParam || !d.items.Valid(index)) return LB_ERR;
      *reinterpret_cast<RECT*>(lParam) = ItemRect(hwnd, d, index);
      return TRUE;
    }
    case LB_ITEMFROMPOINT:
      return ItemFromPoint(hwnd, ControlDataOf<ListBoxData>(hwnd), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    case LB_SETITEMHEIGHT: {
      auto& d = ControlDataOf<ListBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      const int height = LOWORD(lParam);
      if (height <= 0 || height > 255) return LB_ERR;
      if (IsVariable(hwnd)) {
        if (!d.items.Valid(index)) return LB_ERR;
        d.items[index].height = height;
      } else {
        d.itemHeight = height;
      }
      NotifyPeer(hwnd);
      return LB_OKAY;
    }
    case LB_GETITEMHEIGHT:
      return HeightOf(hwnd, ControlDataOf<ListBoxData>(hwnd), int(INT_PTR(wParam)));
    case WM_SETFOCUS:
      SendCommandToParent(hwnd, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      SendCommandToParent(hwnd, LBN_KILLFOCUS);
      return 0;
    default:
      return DefaultWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace plat

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  plat::RegisterStandardControls();
  return CWnd::Create(u"ListBox", nullptr, style, rect, parent, id);
}

int CListBox::AddString(const char16_t* text) {
  return int(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : u"")));
}
int CListBox::InsertString(int index, const char16_t* text) {
  return int(SendMessage(LB_INSERTSTRING, WPARAM(INT_PTR(index)), reinterpret_cast<LPARAM>(text ? text : u"")));
}
int CListBox::DeleteString(UINT index) { return int(SendMessage(LB_DELETESTRING, index)); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetCount() const { return int(SendMessage(LB_GETCOUNT)); }

int CListBox::GetText(int index, char16_t* buffer) const {
  return int(SendMessage(LB_GETTEXT, WPARAM(INT_PTR(index)), reinterpret_cast<LPARAM>(buffer)));
}

void CListBox::GetText(int index, CString& text) const {
  const int length = GetTextLen(index);
  if (length < 0) {
    text.Empty();
    return;
  }
  char16_t* buffer = text.GetBuffer(length);
  GetText(index, buffer);
  text.ReleaseBuffer(length);
}

int CListBox::GetTextLen(int index) const { return int(SendMessage(LB_GETTEXTLEN, WPARAM(INT_PTR(index)))); }

int CListBox::FindString(int startAfter, const char16_t* prefix) const {
  return int(SendMessage(LB_FINDSTRING, WPARAM(INT_PTR(startAfter)), reinterpret_cast<LPARAM>(prefix ? prefix : u"")));
}
int CListBox::FindStringExact(int startAfter, const char16_t* text) const {
  return int(SendMessage(LB_FINDSTRINGEXACT, WPARAM(INT_PTR(startAfter)), reinterpret_cast<LPARAM>(text ? text : u"")));
}
int CListBox::SelectString(int startAfter, const char16_t* prefix) {
  return int(
      SendMessage(LB_SELECTSTRING, WPARAM(INT_PTR(startAfter)), reinterpret_cast<LPARAM>(prefix ? prefix : u"")));
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
  return int(SendMessage(LB_SETITEMDATA, WPARAM(INT_PTR(index)), LPARAM(data)));
}
DWORD_PTR CListBox::GetItemData(int index) const {
  return DWORD_PTR(SendMessage(LB_GETITEMDATA, WPARAM(INT_PTR(index))));
}
int CListBox::SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
void* CListBox::GetItemDataPtr(int index) const {
  const LRESULT data = SendMessage(LB_GETITEMDATA, WPARAM(INT_PTR(index)));
  return data == LB_ERR ? reinterpret_cast<void*>(INT_PTR(-1)) : reinterpret_cast<void*>(data);
}

int CListBox::GetCurSel() const { return int(SendMessage(LB_GETCURSEL)); }
int CListBox::SetCurSel(int index) { return int(SendMessage(LB_SETCURSEL, WPARAM(INT_PTR(index)))); }
int CListBox::SetSel(int index, BOOL select) { return int(SendMessage(LB_SETSEL, WPARAM(select), index)); }
int CListBox::GetSel(int index) const { return int(SendMessage(LB_GETSEL, WPARAM(INT_PTR(index)))); }
int CListBox::GetSelCount() const { return int(SendMessage(LB_GETSELCOUNT)); }
int CListBox::GetSelItems(int maxItems, int* indexes) const {
  return int(SendMessage(LB_GETSELITEMS, WPARAM(INT_PTR(maxItems)), reinterpret_cast<LPARAM>(indexes)));
}
int CListBox::SelItemRange(BOOL select, int first, int last) {
  return int(SendMessage(LB_SELITEMRANGE, WPARAM(select), MAKELPARAM(WORD(first), WORD(last))));
}
int CListBox::SetCaretIndex(int index, BOOL) { return int(SendMessage(LB_SETCARETINDEX, WPARAM(INT_PTR(index)))); }
int CListBox::GetCaretIndex() const { return int(SendMessage(LB_GETCARETINDEX)); }
void CListBox::SetAnchorIndex(int index) { SendMessage(LB_SETANCHORINDEX, WPARAM(INT_PTR(index))); }
int CListBox::GetAnchorIndex() const { return int(SendMessage(LB_GETANCHORINDEX)); }

int CListBox::GetTopIndex() const { return int(SendMessage(LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int index) { return int(SendMessage(LB_SETTOPINDEX, WPARAM(INT_PTR(index)))); }
int CListBox::GetItemRect(int index, LPRECT rect) const {
  return int(SendMessage(LB_GETITEMRECT, WPARAM(INT_PTR(index)), reinterpret_cast<LPARAM>(rect)));
}
UINT CListBox::ItemFromPoint(CPoint point, BOOL& outside) const {
  const DWORD result = DWORD(SendMessage(LB_ITEMFROMPOINT, 0, PointToLParam(point)));
  outside = HIWORD(result) != 0;
  return LOWORD(result);
}
int CListBox::SetItemHeight(int index, UINT height) {
  return int(SendMessage(LB_SETITEMHEIGHT, WPARAM(INT_PTR(index)), MAKELPARAM(WORD(height), 0)));
}
int CListBox::GetItemHeight(int index) const { return int(SendMessage(LB_GETITEMHEIGHT, WPARAM(INT_PTR(index)))); }

void CListBox::DrawItem(LPDRAWITEMSTRUCT) { plat::LeaveOwnerDrawToParent(); }
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) { plat::LeaveOwnerDrawToParent(); }

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  bool kept = false;
  if (message == WM_DRAWITEM)
    kept = plat::OwnerDrawKept([&] { DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); });
  else if (message == WM_MEASUREITEM)
    kept = plat::OwnerDrawKept([&] { MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); });
  if (kept) {
    if (result) *result = TRUE;
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, result);
}

void CCheckListBox::SetCheckStyle(UINT style) {
  if (auto* d = plat::FindControlData<plat::ListBoxData>(m_hWnd)) d->checkStyle = style;
}

UINT CCheckListBox::GetCheckStyle() const {
  const auto* d = plat::FindControlData<plat::ListBoxData>(m_hWnd);
  return d ? d->checkStyle : UINT(BS_AUTOCHECKBOX);
}

void CCheckListBox::SetCheck(int index, int check) {
  auto* d = plat::FindControlData<plat::ListBoxData>(m_hWnd);
  if (!d || !d->items.Valid(index)) return;
  d->items[index].check = std::clamp(check, 0, 2);
  plat::NotifyPeer(m_hWnd);
}

int CCheckListBox::GetCheck(int index) const {
  const auto* d = plat::FindControlData<plat::ListBoxData>(m_hWnd);
  return d && d->items.Valid(index) ? d->items[index].check : 0;
}

void CCheckListBox::Enable(int index, BOOL enabled) {
  auto* d = plat::FindControlData<plat::ListBoxData>(m_hWnd);
  if (!d || !d->items.Valid(index)) return;
  d->items[index].enabled = enabled != 0;
  plat::NotifyPeer(m_hWnd);
}

BOOL CCheckListBox::IsEnabled(int index) const {
  const auto* d = plat::FindControlData<plat::ListBoxData>(m_hWnd);
  return d && d->items.Valid(index) && d->items[index].enabled;
}
