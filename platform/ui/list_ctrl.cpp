// The list control's class procedure: the rows and columns model, state changes with their notifications, the
// fixed-height layout behind rectangles and hit tests, and label editing.
#include "platform/ui/list_ctrl.h"

#include <algorithm>
#include <utility>

namespace plat {
namespace {

constexpr int kHeaderHeight = 21;
constexpr int kImageWidth = 16;
// Column auto-sizing measures text at an average character width: there is no screen font to ask.
constexpr int kCharWidth = 7;
constexpr int kTextMargin = 12;
// Private: the closed label editor is destroyed once the calls that closed it have returned.
constexpr UINT kDestroyLabelEdit = 0xC0E1;
constexpr UINT kLabelEditId = 1;

ListViewData& Data(HWND hwnd) { return ControlDataOf<ListViewData>(hwnd); }
bool Valid(const ListViewData& d, int index) { return index >= 0 && index < int(d.items.size()); }

const CString& TextOf(const ListViewItem& item, int subItem) {
  static const CString empty;
  return subItem >= 0 && subItem < int(item.texts.size()) ? item.texts[std::size_t(subItem)] : empty;
}

void SetTextOf(ListViewItem& item, int subItem, const char16_t* text) {
  if (subItem < 0) return;
  if (subItem >= int(item.texts.size())) item.texts.resize(std::size_t(subItem) + 1);
  item.texts[std::size_t(subItem)] = text && text != LPSTR_TEXTCALLBACK ? text : u"";
}

// ---- Layout ----

int HeaderHeight(HWND hwnd) { return (hwnd->style & LVS_NOCOLUMNHEADER) ? 0 : kHeaderHeight; }
int StateIconWidth(const ListViewData& d) {
  return d.imageLists[LVSIL_STATE] || (d.exStyle & LVS_EX_CHECKBOXES) ? kImageWidth : 0;
}
int IconWidth(const ListViewData& d) { return d.imageLists[LVSIL_SMALL] ? kImageWidth : 0; }

int ColumnLeft(const ListViewData& d, int column) {
  int x = -d.scrollX;
  for (int c = 0; c < column && c < int(d.columns.size()); ++c) x += d.columns[std::size_t(c)].width;
  return x;
}

CRect RowBounds(HWND hwnd, const ListViewData& d, int index) {
  const int top = HeaderHeight(hwnd) + (index - d.topIndex) * d.rowHeight;
  const int width = d.columns.empty() ? ClientWidthOf(hwnd) : ColumnLeft(d, int(d.columns.size())) + d.scrollX;
  return CRect(-d.scrollX, top, -d.scrollX + width, top + d.rowHeight);
}

CRect ItemPart(HWND hwnd, const ListViewData& d, int index, int code) {
  const CRect row = RowBounds(hwnd, d, index);
  const int labelRight = d.columns.empty() ? row.right : row.left + d.columns[0].width;
  const int stateRight = row.left + StateIconWidth(d);
  const int iconRight = stateRight + IconWidth(d);
  switch (code) {
    case LVIR_ICON: return CRect(stateRight, row.top, iconRight, row.bottom);
    case LVIR_LABEL: return CRect(iconRight, row.top, std::max(iconRight, labelRight), row.bottom);
    case LVIR_SELECTBOUNDS:
      return (d.exStyle & LVS_EX_FULLROWSELECT) ? row : CRect(stateRight, row.top, labelRight, row.bottom);
    default: return row;
  }
}

CRect SubItemPart(HWND hwnd, const ListViewData& d, int index, int subItem, int code) {
  // Sub-item 0's bounds are the whole row, as the system answers.
  if (subItem == 0) return ItemPart(hwnd, d, index, code);
  const CRect row = RowBounds(hwnd, d, index);
  const int left = ColumnLeft(d, subItem);
  const int right = left + d.columns[std::size_t(subItem)].width;
  const int iconRight = left + ((d.exStyle & LVS_EX_SUBITEMIMAGES) && d.imageLists[LVSIL_SMALL] ? kImageWidth : 0);
  switch (code) {
    case LVIR_ICON: return CRect(left, row.top, iconRight, row.bottom);
    case LVIR_LABEL: return CRect(iconRight, row.top, right, row.bottom);
    default: return CRect(left, row.top, right, row.bottom);
  }
}

int CountPerPage(HWND hwnd, const ListViewData& d) {
  return std::max(0, (ClientHeightOf(hwnd) - HeaderHeight(hwnd)) / std::max(1, d.rowHeight));
}

int HitTest(HWND hwnd, const ListViewData& d, LVHITTESTINFO& info, bool subItems) {
  info.flags = 0;
  info.iItem = -1;
  info.iSubItem = 0;
  const POINT p = info.pt;
  if (p.y < 0) info.flags |= LVHT_ABOVE;
  if (p.y >= ClientHeightOf(hwnd)) info.flags |= LVHT_BELOW;
  if (p.x < 0) info.flags |= LVHT_TOLEFT;
  if (p.x >= ClientWidthOf(hwnd)) info.flags |= LVHT_TORIGHT;
  if (info.flags) return -1;
  const int header = HeaderHeight(hwnd);
  const int row = p.y < header ? -1 : d.topIndex + (p.y - header) / std::max(1, d.rowHeight);
  if (!Valid(d, row)) {
    info.flags = LVHT_NOWHERE;
    return -1;
  }
  int column = 0;
  if (subItems) {
    column = -1;
    for (int c = 0; c < int(d.columns.size()); ++c)
      if (p.x >= ColumnLeft(d, c) && p.x < ColumnLeft(d, c + 1)) column = c;
    if (column < 0) {
      info.flags = LVHT_NOWHERE;
      return -1;
    }
  }
  const CRect icon = ItemPart(hwnd, d, row, LVIR_ICON);
  const CRect label = ItemPart(hwnd, d, row, LVIR_LABEL);
  if (column > 0 ||
      ((d.exStyle & LVS_EX_FULLROWSELECT) && p.x >= label.right && p.x < RowBounds(hwnd, d, row).right))
    info.flags = LVHT_ONITEMLABEL;
  else if (p.x < icon.left)
    info.flags = LVHT_ONITEMSTATEICON;
  else if (p.x < icon.right)
    info.flags = LVHT_ONITEMICON;
  else if (p.x < label.right)
    info.flags = LVHT_ONITEMLABEL;
  else {
    // Beyond the first column a report row answers only with full-row selection.
    info.flags = LVHT_NOWHERE;
    return -1;
  }
  info.iItem = row;
  info.iSubItem = column;
  return row;
}

int AutoWidth(HWND hwnd, const ListViewData& d, int column, bool useHeader) {
  int width = 0;
  for (const auto& item : d.items) width = std::max(width, TextOf(item, column).GetLength() * kCharWidth);
  if (column == 0) width += StateIconWidth(d) + IconWidth(d);
  if (useHeader) {
    width = std::max(width, d.columns[std::size_t(column)].text.GetLength() * kCharWidth);
    // The last column takes what is left of the client width.
    if (column == int(d.columns.size()) - 1) {
      const int others = ColumnLeft(d, column) + d.scrollX;
      width = std::max(width + kTextMargin, ClientWidthOf(hwnd) - others);
      return width;
    }
  }
  return width + kTextMargin;
}

// ---- State changes ----

// Moves the state bits of one row; the parent may refuse in LVN_ITEMCHANGING. Answers whether the state changed.
bool ChangeState(HWND hwnd, int index, UINT state, UINT mask) {
  auto& d = Data(hwnd);
  if (!Valid(d, index)) return false;
  const UINT old = d.items[std::size_t(index)].state;
  const UINT now = (old & ~mask) | (state & mask);
  if (now == old) return false;
  NMLISTVIEW nm{};
  nm.iItem = index;
  nm.uNewState = now;
  nm.uOldState = old;
  nm.uChanged = LVIF_STATE;
  nm.lParam = d.items[std::size_t(index)].param;
  if (SendNotifyToParent(hwnd, nm.hdr, LVN_ITEMCHANGING) != 0 || !IsLiveWindow(hwnd)) return false;
  auto& after = Data(hwnd);
  if (!Valid(after, index)) return false;
  after.items[std::size_t(index)].state = now;
  NotifyPeer(hwnd);
  SendNotifyToParent(hwnd, nm.hdr, LVN_ITEMCHANGED);
  return true;
}

// Clears `bits` from every row but `keep`.
void ClearOthers(HWND hwnd, int keep, UINT bits) {
  for (int i = 0; IsLiveWindow(hwnd) && i < int(Data(hwnd).items.size()); ++i)
    if (i != keep && (Data(hwnd).items[std::size_t(i)].state & bits)) ChangeState(hwnd, i, 0, bits);
}

BOOL SetItemState(HWND hwnd, int index, UINT state, UINT mask) {
  if (index == -1) {
    // Focus belongs to one row only, and so does the selection of a single-selection list.
    mask &= ~UINT(LVIS_FOCUSED);
    if ((hwnd->style & LVS_SINGLESEL) && (state & LVIS_SELECTED)) mask &= ~UINT(LVIS_SELECTED);
    for (int i = 0; IsLiveWindow(hwnd) && i < int(Data(hwnd).items.size()); ++i) ChangeState(hwnd, i, state, mask);
    return TRUE;
  }
  if (!Valid(Data(hwnd), index)) return FALSE;
  if (mask & state & LVIS_FOCUSED) ClearOthers(hwnd, index, LVIS_FOCUSED);
  if ((hwnd->style & LVS_SINGLESEL) && (mask & state & LVIS_SELECTED)) ClearOthers(hwnd, index, LVIS_SELECTED);
  if (IsLiveWindow(hwnd)) ChangeState(hwnd, index, state, mask);
  return TRUE;
}

int NextItem(const ListViewData& d, int start, UINT flags) {
  const UINT wanted = flags & (LVNI_FOCUSED | LVNI_SELECTED | LVNI_CUT | LVNI_DROPHILITED);
  const int count = int(d.items.size());
  const bool up = (flags & LVNI_ABOVE) != 0;
  for (int i = up ? start - 1 : std::max(start + 1, 0); i >= 0 && i < count; i += up ? -1 : 1)
    if ((d.items[std::size_t(i)].state & wanted) == wanted) return i;
  return -1;
}

// ---- Items and columns ----

int InsertItem(HWND hwnd, const LVITEM* in) {
  if (!in || in->iSubItem != 0) return -1;
  auto& d = Data(hwnd);
  ListViewItem item;
  item.texts.resize(1);
  if (in->mask & LVIF_TEXT) SetTextOf(item, 0, in->pszText);
  if (in->mask & LVIF_IMAGE) item.image = in->iImage;
  if (in->mask & LVIF_PARAM) item.param = in->lParam;
  if (in->mask & LVIF_INDENT) item.indent = in->iIndent;
  if (in->mask & LVIF_STATE) item.state = in->state & in->stateMask;
  int index = std::clamp(in->iItem, 0, int(d.items.size()));
  if (hwnd->style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
    const bool down = (hwnd->style & LVS_SORTDESCENDING) != 0;
    const auto byLabel = [down](const ListViewItem& a, const ListViewItem& b) {
      const int order = CompareItemText(a.texts[0], b.texts[0]);
      return down ? order > 0 : order < 0;
    };
    index = int(std::upper_bound(d.items.begin(), d.items.end(), item, byLabel) - d.items.begin());
  }
  if (item.state & LVIS_FOCUSED)
    for (auto& other : d.items) other.state &= ~UINT(LVIS_FOCUSED);
  d.items.insert(d.items.begin() + index, std::move(item));
  if (d.selectionMark >= index) ++d.selectionMark;
  if (d.editItem >= index) ++d.editItem;
  NotifyPeer(hwnd);
  NMLISTVIEW nm{};
  nm.iItem = index;
  SendNotifyToParent(hwnd, nm.hdr, LVN_INSERTITEM);
  return index;
}

void ForgetRow(ListViewData& d, int index) {
  if (d.selectionMark == index)
    d.selectionMark = -1;
  else if (d.selectionMark > index)
    --d.selectionMark;
  if (d.editItem > index) --d.editItem;
  d.topIndex = std::clamp(d.topIndex, 0, std::max(0, int(d.items.size()) - 1));
}

BOOL DeleteItem(HWND hwnd, int index) {
  if (!Valid(Data(hwnd), index)) return FALSE;
  if (Data(hwnd).editItem == index) EndListViewLabelEdit(hwnd, false);
  if (!IsLiveWindow(hwnd) || !Valid(Data(hwnd), index)) return FALSE;
  NMLISTVIEW nm{};
  nm.iItem = index;
  nm.lParam = Data(hwnd).items[std::size_t(index)].param;
  SendNotifyToParent(hwnd, nm.hdr, LVN_DELETEITEM);
  if (!IsLiveWindow(hwnd)) return TRUE;
  auto& d = Data(hwnd);
  if (!Valid(d, index)) return FALSE;
  d.items.erase(d.items.begin() + index);
  ForgetRow(d, index);
  NotifyPeer(hwnd);
  return TRUE;
}

BOOL DeleteAllItems(HWND hwnd) {
  EndListViewLabelEdit(hwnd, false);
  if (!IsLiveWindow(hwnd)) return FALSE;
  NMLISTVIEW nm{};
  nm.iItem = -1;
  // A non-zero answer spares the parent one LVN_DELETEITEM per row.
  if (SendNotifyToParent(hwnd, nm.hdr, LVN_DELETEALLITEMS) == 0) {
    for (int i = 0; IsLiveWindow(hwnd) && i < int(Data(hwnd).items.size()); ++i) {
      NMLISTVIEW one{};
      one.iItem = i;
      one.lParam = Data(hwnd).items[std::size_t(i)].param;
      SendNotifyToParent(hwnd, one.hdr, LVN_DELETEITEM);
    }
  }
  if (!IsLiveWindow(hwnd)) return TRUE;
  auto& d = Data(hwnd);
  d.items.clear();
  d.selectionMark = -1;
  d.topIndex = 0;
  NotifyPeer(hwnd);
  return TRUE;
}

BOOL GetItem(const ListViewData& d, LVITEM* out) {
  if (!out || !Valid(d, out->iItem)) return FALSE;
  const ListViewItem& item = d.items[std::size_t(out->iItem)];
  if (out->mask & LVIF_TEXT) CopyTextOut(TextOf(item, out->iSubItem), out->pszText, out->cchTextMax);
  if (out->mask & LVIF_IMAGE) out->iImage = item.image;
  if (out->mask & LVIF_PARAM) out->lParam = item.param;
  if (out->mask & LVIF_INDENT) out->iIndent = item.indent;
  if (out->mask & LVIF_STATE) out->state = item.state & out->stateMask;
  return TRUE;
}

BOOL SetItem(HWND hwnd, const LVITEM* in) {
  auto& d = Data(hwnd);
  if (!in || !Valid(d, in->iItem) || in->iSubItem < 0) return FALSE;
  ListViewItem& item = d.items[std::size_t(in->iItem)];
  if (in->mask & LVIF_TEXT) SetTextOf(item, in->iSubItem, in->pszText);
  if (in->iSubItem == 0) {
    if (in->mask & LVIF_IMAGE) item.image = in->iImage;
    if (in->mask & LVIF_PARAM) item.param = in->lParam;
    if (in->mask & LVIF_INDENT) item.indent = in->iIndent;
  }
  NotifyPeer(hwnd);
  if ((in->mask & LVIF_STATE) && in->iSubItem == 0) SetItemState(hwnd, in->iItem, in->state, in->stateMask);
  return TRUE;
}

int InsertColumn(HWND hwnd, int index, const LVCOLUMN* in) {
  if (!in) return -1;
  auto& d = Data(hwnd);
  index = std::clamp(index, 0, int(d.columns.size()));
  ListViewColumn column;
  if (in->mask & LVCF_FMT) column.format = in->fmt & LVCFMT_JUSTIFYMASK;
  if (in->mask & LVCF_WIDTH) column.width = std::max(0, in->cx);
  if (in->mask & LVCF_TEXT) column.text = in->pszText ? in->pszText : u"";
  if (in->mask & LVCF_IMAGE) column.image = in->iImage;
  d.columns.insert(d.columns.begin() + index, std::move(column));
  // Sub-item texts move with their columns; the label stays the label.
  const auto at = std::size_t(std::max(index, 1));
  if (d.columns.size() > 1)
    for (auto& item : d.items)
      if (item.texts.size() > at) item.texts.insert(item.texts.begin() + std::ptrdiff_t(at), CString());
  NotifyPeer(hwnd);
  return index;
}

BOOL DeleteColumn(HWND hwnd, int index) {
  auto& d = Data(hwnd);
  if (index < 0 || index >= int(d.columns.size())) return FALSE;
  d.columns.erase(d.columns.begin() + index);
  if (index > 0)
    for (auto& item : d.items)
      if (int(item.texts.size()) > index) item.texts.erase(item.texts.begin() + index);
  NotifyPeer(hwnd);
  return TRUE;
}

BOOL GetColumn(const ListViewData& d, int index, LVCOLUMN* out) {
  if (!out || index < 0 || index >= int(d.columns.size())) return FALSE;
  const ListViewColumn& column = d.columns[std::size_t(index)];
  if (out->mask & LVCF_FMT) out->fmt = column.format;
  if (out->mask & LVCF_WIDTH) out->cx = column.width;
  if (out->mask & LVCF_TEXT) CopyTextOut(column.text, out->pszText, out->cchTextMax);
  if (out->mask & LVCF_SUBITEM) out->iSubItem = index;
  if (out->mask & LVCF_IMAGE) out->iImage = column.image;
  if (out->mask & LVCF_ORDER) out->iOrder = index;
  return TRUE;
}

BOOL SetColumn(HWND hwnd, int index, const LVCOLUMN* in) {
  auto& d = Data(hwnd);
  if (!in || index < 0 || index >= int(d.columns.size())) return FALSE;
  ListViewColumn& column = d.columns[std::size_t(index)];
  if (in->mask & LVCF_FMT) column.format = in->fmt & LVCFMT_JUSTIFYMASK;
  if (in->mask & LVCF_WIDTH) column.width = std::max(0, in->cx);
  if (in->mask & LVCF_TEXT) column.text = in->pszText ? in->pszText : u"";
  if (in->mask & LVCF_IMAGE) column.image = in->iImage;
  NotifyPeer(hwnd);
  return TRUE;
}

BOOL SortItems(HWND hwnd, PFNLVCOMPARE compare, LPARAM sortData) {
  if (!compare) return FALSE;
  EndListViewLabelEdit(hwnd, false);
  if (!IsLiveWindow(hwnd)) return FALSE;
  auto& d = Data(hwnd);
  std::stable_sort(d.items.begin(), d.items.end(), [&](const ListViewItem& a, const ListViewItem& b) {
    return compare(a.param, b.param, sortData) < 0;
  });
  NotifyPeer(hwnd);
  return TRUE;
}

// ---- Label editing ----

HWND BeginLabelEdit(HWND hwnd, int index) {
  EndListViewLabelEdit(hwnd, true);
  if (!IsLiveWindow(hwnd) || !Valid(Data(hwnd), index)) return nullptr;
  const CRect rect = ItemPart(hwnd, Data(hwnd), index, LVIR_LABEL);
  CString text = TextOf(Data(hwnd).items[std::size_t(index)], 0);
  HWND edit = CreateWindowEx(0, u"Edit", text, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect.left,
                             rect.top, rect.Width(), rect.Height(), hwnd,
                             reinterpret_cast<HMENU>(UINT_PTR(kLabelEditId)), nullptr);
  if (!edit) return nullptr;
  {
    auto& d = Data(hwnd);
    d.labelEdit = edit;
    d.editItem = index;
  }
  NMLVDISPINFO info{};
  info.item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
  info.item.iItem = index;
  info.item.pszText = text.GetBuffer(text.GetLength());
  info.item.cchTextMax = text.GetLength() + 1;
  info.item.lParam = Data(hwnd).items[std::size_t(index)].param;
  info.item.state = Data(hwnd).items[std::size_t(index)].state;
  const LRESULT refused = SendNotifyToParent(hwnd, info.hdr, LVN_BEGINLABELEDIT);
  text.ReleaseBuffer();
  if (!IsLiveWindow(hwnd)) return nullptr;
  auto& d = Data(hwnd);
  if (refused || d.labelEdit != edit) {
    if (d.labelEdit == edit) {
      d.labelEdit = nullptr;
      d.editItem = -1;
    }
    DestroyWindow(edit);
    return nullptr;
  }
  ::SendMessage(edit, EM_SETSEL, 0, -1);
  ::SetFocus(edit);
  return IsLiveWindow(edit) ? edit : nullptr;
}

}  // namespace

bool EndListViewLabelEdit(HWND list, bool accept) {
  if (!IsLiveWindow(list)) return false;
  auto& d = Data(list);
  HWND edit = d.labelEdit;
  const int index = d.editItem;
  if (!edit) return false;
  // Closed before anyone hears of it, so that focus moves below cannot close it twice.
  d.labelEdit = nullptr;
  d.editItem = -1;
  CString text = IsLiveWindow(edit) ? edit->text : CString();
  NMLVDISPINFO info{};
  info.item.mask = LVIF_TEXT;
  info.item.iItem = index;
  info.item.pszText = accept ? text.GetBuffer(text.GetLength()) : nullptr;
  info.item.cchTextMax = accept ? text.GetLength() + 1 : 0;
  if (Valid(d, index)) info.item.lParam = d.items[std::size_t(index)].param;
  const LRESULT taken = SendNotifyToParent(list, info.hdr, LVN_ENDLABELEDIT);
  if (accept) text.ReleaseBuffer();
  if (IsLiveWindow(list) && accept && taken && Valid(Data(list), index)) {
    SetTextOf(Data(list).items[std::size_t(index)], 0, text);
    NotifyPeer(list);
  }
  if (IsLiveWindow(edit)) {
    if (::GetFocus() == edit && IsLiveWindow(list)) ::SetFocus(list);
    ::ShowWindow(edit, SW_HIDE);
    if (IsLiveWindow(list)) ::PostMessage(list, kDestroyLabelEdit, reinterpret_cast<WPARAM>(edit), 0);
  }
  return true;
}

bool UserClickListViewItem(HWND list, int item, int subItem, bool doubleClick) {
  if (!IsLiveWindow(list) || (list->style & WS_DISABLED)) return false;
  if (item != -1 && !Valid(Data(list), item)) return false;
  ClearOthers(list, item, LVIS_SELECTED);
  if (item >= 0 && IsLiveWindow(list)) {
    SetItemState(list, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    if (IsLiveWindow(list)) Data(list).selectionMark = item;
  }
  if (!IsLiveWindow(list)) return true;
  NMITEMACTIVATE click{};
  click.iItem = item;
  click.iSubItem = subItem;
  if (item >= 0) {
    const auto& d = Data(list);
    const int column = subItem >= 0 && subItem < int(d.columns.size()) ? subItem : 0;
    click.ptAction =
        (column == 0 ? ItemPart(list, d, item, LVIR_LABEL) : SubItemPart(list, d, item, column, LVIR_BOUNDS))
            .CenterPoint();
  }
  SendNotifyToParent(list, click.hdr, NM_CLICK);
  if (!doubleClick || !IsLiveWindow(list)) return true;
  SendNotifyToParent(list, click.hdr, NM_DBLCLK);
  if (item >= 0 && IsLiveWindow(list)) SendNotifyToParent(list, click.hdr, LVN_ITEMACTIVATE);
  return true;
}

bool UserClickListViewColumn(HWND list, int column) {
  if (!IsLiveWindow(list) || (list->style & WS_DISABLED)) return false;
  if (column < 0 || column >= int(Data(list).columns.size())) return false;
  NMLISTVIEW nm{};
  nm.iItem = -1;
  nm.iSubItem = column;
  SendNotifyToParent(list, nm.hdr, LVN_COLUMNCLICK);
  return true;
}

LRESULT ListViewWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const int index = int(INT_PTR(wParam));
  switch (message) {
    case WM_CREATE:
      Data(hwnd);
      if (hwnd->style & LVS_OWNERDRAWFIXED) {
        MEASUREITEMSTRUCT measure;
        measure.itemHeight = UINT(Data(hwnd).rowHeight);
        SendMeasureItem(hwnd, measure);
        if (IsLiveWindow(hwnd) && measure.itemHeight > 0) Data(hwnd).rowHeight = int(measure.itemHeight);
      }
      return 0;
    case LVM_INSERTCOLUMN:
      return InsertColumn(hwnd, index, reinterpret_cast<const LVCOLUMN*>(lParam));
    case LVM_DELETECOLUMN:
      return DeleteColumn(hwnd, index);
    case LVM_GETCOLUMN:
      return GetColumn(Data(hwnd), index, reinterpret_cast<LVCOLUMN*>(lParam));
    case LVM_SETCOLUMN:
      return SetColumn(hwnd, index, reinterpret_cast<const LVCOLUMN*>(lParam));
    case LVM_GETCOLUMNWIDTH: {
      const auto& d = Data(hwnd);
      return index >= 0 && index < int(d.columns.size()) ? d.columns[std::size_t(index)].width : 0;
    }
    case LVM_SETCOLUMNWIDTH: {
      auto& d = Data(hwnd);
      if (index < 0 || index >= int(d.columns.size())) return FALSE;
      const int width = int(SHORT(LOWORD(lParam)));
      d.columns[std::size_t(index)].width = width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER
                                                ? AutoWidth(hwnd, d, index, width == LVSCW_AUTOSIZE_USEHEADER)
                                                : std::max(0, width);
      NotifyPeer(hwnd);
      return TRUE;
    }
    case LVM_INSERTITEM:
      return InsertItem(hwnd, reinterpret_cast<const LVITEM*>(lParam));
    case LVM_DELETEITEM:
      return DeleteItem(hwnd, index);
    case LVM_DELETEALLITEMS:
      return DeleteAllItems(hwnd);
    case LVM_GETITEMCOUNT:
      return LRESULT(Data(hwnd).items.size());
    case LVM_GETITEM:
      return GetItem(Data(hwnd), reinterpret_cast<LVITEM*>(lParam));
    case LVM_SETITEM:
      return SetItem(hwnd, reinterpret_cast<const LVITEM*>(lParam));
    case LVM_GETITEMTEXT: {
      auto* item = reinterpret_cast<LVITEM*>(lParam);
      const auto& d = Data(hwnd);
      if (!item || !Valid(d, index)) return 0;
      return CopyTextOut(TextOf(d.items[std::size_t(index)], item->iSubItem), item->pszText, item->cchTextMax);
    }
    case LVM_SETITEMTEXT: {
      const auto* item = reinterpret_cast<const LVITEM*>(lParam);
      auto& d = Data(hwnd);
      if (!item || !Valid(d, index)) return FALSE;
      SetTextOf(d.items[std::size_t(index)], item->iSubItem, item->pszText);
      NotifyPeer(hwnd);
      return TRUE;
    }
    case LVM_SETITEMSTATE: {
      const auto* item = reinterpret_cast<const LVITEM*>(lParam);
      return item ? SetItemState(hwnd, index, item->state, item->stateMask) : FALSE;
    }
    case LVM_GETITEMSTATE: {
      const auto& d = Data(hwnd);
      return Valid(d, index) ? LRESULT(d.items[std::size_t(index)].state & UINT(lParam)) : 0;
    }
    case LVM_GETNEXTITEM:
      return NextItem(Data(hwnd), index, UINT(lParam));
    case LVM_GETSELECTEDCOUNT: {
      const auto& items = Data(hwnd).items;
      return std::count_if(items.begin(), items.end(), [](const ListViewItem& i) { return i.state & LVIS_SELECTED; });
    }
    case LVM_GETSELECTIONMARK:
      return Data(hwnd).selectionMark;
    case LVM_SETSELECTIONMARK:
      return std::exchange(Data(hwnd).selectionMark, int(lParam));
    case LVM_ENSUREVISIBLE: {
      auto& d = Data(hwnd);
      if (!Valid(d, index)) return FALSE;
      const int perPage = std::max(1, CountPerPage(hwnd, d));
      if (index < d.topIndex)
        d.topIndex = index;
      else if (index >= d.topIndex + perPage)
        d.topIndex = index - perPage + 1;
      NotifyPeer(hwnd);
      return TRUE;
    }
    case LVM_GETTOPINDEX:
      return Data(hwnd).topIndex;
    case LVM_GETCOUNTPERPAGE:
      return CountPerPage(hwnd, Data(hwnd));
    case LVM_SCROLL: {
      auto& d = Data(hwnd);
      d.scrollX = std::max(0, d.scrollX + int(INT_PTR(wParam)));
      d.topIndex = std::clamp(d.topIndex + int(lParam) / std::max(1, d.rowHeight), 0,
                              std::max(0, int(d.items.size()) - 1));
      NotifyPeer(hwnd);
      return TRUE;
    }
    case LVM_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      const auto& d = Data(hwnd);
      if (!rect || !Valid(d, index)) return FALSE;
      *rect = ItemPart(hwnd, d, index, rect->left);
      return TRUE;
    }
    case LVM_GETSUBITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      const auto& d = Data(hwnd);
      if (!rect || !Valid(d, index) || rect->top < 0 || (rect->top > 0 && rect->top >= int(d.columns.size())))
        return FALSE;
      *rect = SubItemPart(hwnd, d, index, rect->top, rect->left);
      return TRUE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
      auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
      return info ? HitTest(hwnd, Data(hwnd), *info, message == LVM_SUBITEMHITTEST) : -1;
    }
    case LVM_SORTITEMS:
      return SortItems(hwnd, reinterpret_cast<PFNLVCOMPARE>(lParam), LPARAM(wParam));
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      auto& d = Data(hwnd);
      const DWORD old = d.exStyle;
      const DWORD mask = wParam ? DWORD(wParam) : 0xFFFFFFFFu;
      d.exStyle = (old & ~mask) | (DWORD(lParam) & mask);
      NotifyPeer(hwnd);
      return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
      return Data(hwnd).exStyle;
    case LVM_SETIMAGELIST: {
      if (index < LVSIL_NORMAL || index > LVSIL_STATE) return 0;
      CImageList* old = std::exchange(Data(hwnd).imageLists[index], reinterpret_cast<CImageList*>(lParam));
      NotifyPeer(hwnd);
      return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETIMAGELIST:
      return index < LVSIL_NORMAL || index > LVSIL_STATE ? 0 : reinterpret_cast<LRESULT>(Data(hwnd).imageLists[index]);
    case LVM_SETBKCOLOR:
    case LVM_SETTEXTCOLOR:
    case LVM_SETTEXTBKCOLOR: {
      auto& d = Data(hwnd);
      (message == LVM_SETBKCOLOR ? d.backColor : message == LVM_SETTEXTCOLOR ? d.textColor : d.textBackColor) =
          COLORREF(lParam);
      NotifyPeer(hwnd);
      return TRUE;
    }
    case LVM_GETBKCOLOR:
      return Data(hwnd).backColor;
    case LVM_GETTEXTCOLOR:
      return Data(hwnd).textColor;
    case LVM_GETTEXTBKCOLOR:
      return Data(hwnd).textBackColor;
    case LVM_REDRAWITEMS:
    case LVM_UPDATE:
      ::InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case LVM_EDITLABEL:
      if (index == -1) {
        EndListViewLabelEdit(hwnd, false);
        return 0;
      }
      return reinterpret_cast<LRESULT>(BeginLabelEdit(hwnd, index));
    case LVM_GETEDITCONTROL:
      return reinterpret_cast<LRESULT>(Data(hwnd).labelEdit);
    case LVM_CANCELEDITLABEL:
      EndListViewLabelEdit(hwnd, false);
      return 0;
    case WM_COMMAND:
      // The label editor losing the focus ends the edit and keeps the text, as the system's does.
      if (HIWORD(wParam) == EN_KILLFOCUS && reinterpret_cast<HWND>(lParam) == Data(hwnd).labelEdit)
        EndListViewLabelEdit(hwnd, true);
      return 0;
    case kDestroyLabelEdit: {
      HWND edit = reinterpret_cast<HWND>(wParam);
      if (IsLiveWindow(edit) && edit->parent == hwnd && edit != Data(hwnd).labelEdit) DestroyWindow(edit);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      NMHDR header{};
      SendNotifyToParent(hwnd, header, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
      return 0;
    }
    default:
      return DefaultWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace plat
