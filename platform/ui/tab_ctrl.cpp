#include "platform/ui/tab_ctrl.h"

#include <algorithm>
#include <utility>

PLAT_IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace plat {
namespace {

// Tabs are measured at an average character width: there is no screen font to ask.
constexpr int kTabHeight = 20;
constexpr int kCharWidth = 7;
constexpr int kTabPadding = 12;
constexpr int kImageWidth = 20;
constexpr int kMargin = 2;
constexpr int kBorder = 4;

bool Valid(const TabData& d, int index) { return index >= 0 && index < int(d.items.size()); }

int TabHeight(const TabData& d) { return d.itemSize.cy > 0 ? d.itemSize.cy : kTabHeight; }

int TabWidth(HWND hwnd, const TabData& d, const TabItem& item) {
  if ((hwnd->style & TCS_FIXEDWIDTH) && d.itemSize.cx > 0) return d.itemSize.cx;
  return item.text.GetLength() * kCharWidth + kTabPadding + (item.image >= 0 && d.imageList ? kImageWidth : 0);
}

CRect TabRect(HWND hwnd, const TabData& d, int index) {
  int x = kMargin;
  for (int i = 0; i < index; ++i) x += TabWidth(hwnd, d, d.items[std::size_t(i)]);
  const int height = TabHeight(d);
  const int top = (hwnd->style & TCS_BOTTOM) ? ClientHeightOf(hwnd) - kMargin - height : kMargin;
  return CRect(x, top, x + TabWidth(hwnd, d, d.items[std::size_t(index)]), top + height);
}

void Fill(TabItem& item, const TCITEM& from) {
  if (from.mask & TCIF_TEXT) item.text = from.pszText && from.pszText != LPSTR_TEXTCALLBACK ? from.pszText : u"";
  if (from.mask & TCIF_IMAGE) item.image = from.iImage;
  if (from.mask & TCIF_PARAM) item.param = from.lParam;
  if (from.mask & TCIF_STATE) item.state = (item.state & ~from.dwStateMask) | (from.dwState & from.dwStateMask);
}

void Read(const TabItem& item, TCITEM& to) {
  if (to.mask & TCIF_TEXT) CopyTextOut(item.text, to.pszText, to.cchTextMax);
  if (to.mask & TCIF_IMAGE) to.iImage = item.image;
  if (to.mask & TCIF_PARAM) to.lParam = item.param;
  if (to.mask & TCIF_STATE) to.dwState = item.state & to.dwStateMask;
}

void AdjustRect(HWND hwnd, const TabData& d, bool larger, RECT& rect) {
  CRect r(rect);
  const int row = TabHeight(d) + kMargin;
  const int sign = larger ? -1 : 1;
  r.DeflateRect(sign * kBorder, sign * kBorder);
  if (hwnd->style & TCS_BOTTOM)
    r.bottom -= sign * row;
  else
    r.top += sign * row;
  rect = r;
}

}  // namespace

bool UserSelectTab(HWND tab, int index) {
  if (!IsLiveWindow(tab) || (tab->style & WS_DISABLED)) return false;
  auto& d = ControlDataOf<TabData>(tab);
  if (!Valid(d, index) || index == d.curSel) return false;
  NMHDR header{};
  if (SendNotifyToParent(tab, header, TCN_SELCHANGING) != 0 || !IsLiveWindow(tab)) return false;
  auto& now = ControlDataOf<TabData>(tab);
  if (!Valid(now, index)) return false;
  now.curSel = index;
  NotifyPeer(tab);
  SendNotifyToParent(tab, header, TCN_SELCHANGE);
  return true;
}

LRESULT TabWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const int index = int(INT_PTR(wParam));
  switch (message) {
    case WM_CREATE:
      ControlDataOf<TabData>(hwnd);
      return 0;
    case TCM_INSERTITEM: {
      const auto* from = reinterpret_cast<const TCITEM*>(lParam);
      auto& d = ControlDataOf<TabData>(hwnd);
      if (!from || index < 0) return -1;
      const int at = std::min(index, int(d.items.size()));
      TabItem item;
      Fill(item, *from);
      d.items.insert(d.items.begin() + at, std::move(item));
      // The first tab becomes the current one.
      if (d.items.size() == 1)
        d.curSel = 0;
      else if (d.curSel >= at)
        ++d.curSel;
      NotifyPeer(hwnd);
      return at;
    }
    case TCM_DELETEITEM: {
      auto& d = ControlDataOf<TabData>(hwnd);
      if (!Valid(d, index)) return FALSE;
      d.items.erase(d.items.begin() + index);
      if (d.curSel == index)
        d.curSel = -1;
      else if (d.curSel > index)
        --d.curSel;
      NotifyPeer(hwnd);
      return TRUE;
    }
    case TCM_DELETEALLITEMS: {
      auto& d = ControlDataOf<TabData>(hwnd);
      d.items.clear();
      d.curSel = -1;
      NotifyPeer(hwnd);
      return TRUE;
    }
    case TCM_GETITEMCOUNT:
      return LRESULT(ControlDataOf<TabData>(hwnd).items.size());
    case TCM_GETCURSEL:
      return ControlDataOf<TabData>(hwnd).curSel;
    case TCM_SETCURSEL: {
      auto& d = ControlDataOf<TabData>(hwnd);
      if (!Valid(d, index)) return -1;
      const int old = std::exchange(d.curSel, index);
      NotifyPeer(hwnd);
      return old;
    }
    case TCM_GETITEM: {
      auto* to = reinterpret_cast<TCITEM*>(lParam);
      const auto& d = ControlDataOf<TabData>(hwnd);
      if (!to || !Valid(d, index)) return FALSE;
      Read(d.items[std::size_t(index)], *to);
      return TRUE;
    }
    case TCM_SETITEM: {
      const auto* from = reinterpret_cast<const TCITEM*>(lParam);
      auto& d = ControlDataOf<TabData>(hwnd);
      if (!from || !Valid(d, index)) return FALSE;
      Fill(d.items[std::size_t(index)], *from);
      NotifyPeer(hwnd);
      return TRUE;
    }
    case TCM_GETITEMRECT: {
      auto* rect = reinterpret_cast<RECT*>(lParam);
      const auto& d = ControlDataOf<TabData>(hwnd);
      if (!rect || !Valid(d, index)) return FALSE;
      *rect = TabRect(hwnd, d, index);
      return TRUE;
    }
    case TCM_HITTEST: {
      auto* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
      if (!info) return -1;
      const auto& d = ControlDataOf<TabData>(hwnd);
      for (int i = 0; i < int(d.items.size()); ++i) {
        if (TabRect(hwnd, d, i).PtInRect(info->pt)) {
          info->flags = TCHT_ONITEMLABEL;
          return i;
        }
      }
      info->flags = TCHT_NOWHERE;
      return -1;
    }
    case TCM_ADJUSTRECT:
      if (lParam) AdjustRect(hwnd, ControlDataOf<TabData>(hwnd), wParam != 0, *reinterpret_cast<RECT*>(lParam));
      return 0;
    case TCM_SETITEMSIZE: {
      auto& d = ControlDataOf<TabData>(hwnd);
      const CSize old = d.itemSize;
      d.itemSize = CSize(LOWORD(lParam), HIWORD(lParam));
      NotifyPeer(hwnd);
      return LRESULT(DWORD(MAKELONG(WORD(old.cx), WORD(old.cy))));
    }
    case TCM_GETROWCOUNT:
      return 1;
    case TCM_SETIMAGELIST: {
      CImageList* old = std::exchange(ControlDataOf<TabData>(hwnd).imageList, reinterpret_cast<CImageList*>(lParam));
      NotifyPeer(hwnd);
      return reinterpret_cast<LRESULT>(old);
    }
    case TCM_GETIMAGELIST:
      return reinterpret_cast<LRESULT>(ControlDataOf<TabData>(hwnd).imageList);
    default:
      return DefaultWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace plat

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  plat::RegisterStandardControls();
  return CWnd::Create(WC_TABCONTROL, nullptr, style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, const TCITEM* item) {
  return LONG(SendMessage(TCM_INSERTITEM, WPARAM(INT_PTR(index)), reinterpret_cast<LPARAM>(item)));
}
LONG CTabCtrl::InsertItem(int index, const char16_t* text) {
  TCITEM item;
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char16_t*>(text);
  return InsertItem(index, &item);
}
LONG CTabCtrl::InsertItem(int index, const char16_t* text, int image) {
  TCITEM item;
  item.mask = TCIF_TEXT | TCIF_IMAGE;
  item.pszText = const_cast<char16_t*>(text);
  item.iImage = image;
  return InsertItem(index, &item);
}
BOOL CTabCtrl::DeleteItem(int index) { return BOOL(SendMessage(TCM_DELETEITEM, WPARAM(INT_PTR(index)))); }
BOOL CTabCtrl::DeleteAllItems() { return BOOL(SendMessage(TCM_DELETEALLITEMS)); }
int CTabCtrl::GetItemCount() const { return int(SendMessage(TCM_GETITEMCOUNT)); }
int CTabCtrl::GetCurSel() const { return int(SendMessage(TCM_GETCURSEL)); }
int CTabCtrl::SetCurSel(int index) { return int(SendMessage(TCM_SETCURSEL, WPARAM(INT_PTR(index)))); }
BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
  return BOOL(SendMessage(TCM_GETITEM, WPARAM(INT_PTR(index)), reinterpret_cast<LPARAM>(item)));
}
BOOL CTabCtrl::SetItem(int index, const TCITEM* item) {
  return BOOL(SendMessage(TCM_SETITEM, WPARAM(INT_PTR(index)), reinterpret_cast<LPARAM>(item)));
}
BOOL CTabCtrl::GetItemRect(int index, LPRECT rect) const {
  return BOOL(SendMessage(TCM_GETITEMRECT, WPARAM(INT_PTR(index)), reinterpret_cast<LPARAM>(rect)));
}
int CTabCtrl::HitTest(TCHITTESTINFO* info) const {
  return int(SendMessage(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}
void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) {
  SendMessage(TCM_ADJUSTRECT, WPARAM(larger), reinterpret_cast<LPARAM>(rect));
}
CSize CTabCtrl::SetItemSize(CSize size) {
  const DWORD old = DWORD(SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(WORD(size.cx), WORD(size.cy))));
  return CSize(LOWORD(old), HIWORD(old));
}
int CTabCtrl::GetRowCount() const { return int(SendMessage(TCM_GETROWCOUNT)); }
CImageList* CTabCtrl::SetImageList(CImageList* imageList) {
  return reinterpret_cast<CImageList*>(SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(imageList)));
}
CImageList* CTabCtrl::GetImageList() const { return reinterpret_cast<CImageList*>(SendMessage(TCM_GETIMAGELIST)); }
