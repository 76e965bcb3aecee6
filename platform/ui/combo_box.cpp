#include "platform/ui/combo_box.h"

#include <algorithm>

PLAT_IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace plat {
namespace {

constexpr int kNoLimit = 0x7FFFFFFE;

UINT KindOf(HWND hwnd) { return hwnd->style & 0x3; }
bool HasEdit(HWND hwnd) { return KindOf(hwnd) != CBS_DROPDOWNLIST; }
bool IsVariable(HWND hwnd) { return (hwnd->style & CBS_OWNERDRAWVARIABLE) != 0; }
// Owner-drawn combo boxes without CBS_HASSTRINGS keep only the item data.
bool HasStrings(HWND hwnd) {
  return !(hwnd->style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) || (hwnd->style & CBS_HASSTRINGS);
}

void ShowText(HWND hwnd, ComboBoxData& d, const CString& text) {
  hwnd->text = text;
  d.editSelStart = 0;
  d.editSelEnd = text.GetLength();
  NotifyPeer(hwnd);
}

// The text that goes with the current selection (the edit part keeps its text when nothing is selected).
void ShowSelection(HWND hwnd, ComboBoxData& d) {
  if (d.items.Valid(d.curSel))
    ShowText(hwnd, d, d.items[d.curSel].text);
  else
    ShowText(hwnd, d, CString());
}

int Select(HWND hwnd, ComboBoxData& d, int index) {
  d.curSel = d.items.Valid(index) ? index : -1;
  ShowSelection(hwnd, d);
  return d.curSel >= 0 ? d.curSel : CB_ERR;
}

int FindItem(HWND hwnd, const ComboBoxData& d, WPARAM start, LPARAM key, bool exact) {
  const int from = int(INT_PTR(start));
  if (!HasStrings(hwnd)) return d.items.FindData(from, DWORD_PTR(key));
  return d.items.Find(from, CString(reinterpret_cast<const char16_t*>(key)), exact);
}

void MeasureNewItem(HWND hwnd, int index) {
  if (!IsVariable(hwnd)) return;
  auto& d = ControlDataOf<ComboBoxData>(hwnd);
  MEASUREITEMSTRUCT measure;
  measure.itemID = UINT(index);
  measure.itemHeight = UINT(d.itemHeight);
  measure.itemData = d.items[index].data;
  SendMeasureItem(hwnd, measure);
  if (auto* data = FindControlData<ComboBoxData>(hwnd); data && data->items.Valid(index))
    data->items[index].height = int(measure.itemHeight);
}

// Owner-drawn fixed heights are asked once, when the box is made: the selection field, then the list items.
void MeasureFixedHeights(HWND hwnd) {
  if (!(hwnd->style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))) return;
  for (UINT itemID : {UINT(-1), UINT(0)}) {
    MEASUREITEMSTRUCT measure;
    measure.itemID = itemID;
    measure.itemHeight = UINT(itemID == UINT(-1) ? ControlDataOf<ComboBoxData>(hwnd).fieldHeight
                                                 : ControlDataOf<ComboBoxData>(hwnd).itemHeight);
    SendMeasureItem(hwnd, measure);
    if (!IsLiveWindow(hwnd)) return;
    auto& d = ControlDataOf<ComboBoxData>(hwnd);
    if (measure.itemHeight > 0) (itemID == UINT(-1) ? d.fieldHeight : d.itemHeight) = int(measure.itemHeight);
    if (IsVariable(hwnd)) break;  // variable heights are asked per item
  }
}

int InsertItem(HWND hwnd, int index, LPARAM value, bool sorted) {
  auto& d = ControlDataOf<ComboBoxData>(hwnd);
  ListItem item;
  if (HasStrings(hwnd))
    item.text = reinterpret_cast<const char16_t*>(value);
  else
    item.data = DWORD_PTR(value);
  const int at =
      sorted && HasStrings(hwnd) ? d.items.InsertSorted(std::move(item)) : d.items.Insert(index, std::move(item));
  if (at < 0) return CB_ERR;
  if (d.curSel >= at) ++d.curSel;
  NotifyPeer(hwnd);
  MeasureNewItem(hwnd, at);
  return at;
}

}  // namespace

HWND ComboHolding(HWND combo) {
  if (auto* ex = FindControlData<ComboBoxExData>(combo)) return ex->combo;
  return combo;
}

bool ShowComboDropDown(HWND combo, bool show) {
  combo = ComboHolding(combo);
  if (!IsLiveWindow(combo) || KindOf(combo) == CBS_SIMPLE) return false;
  if (ControlDataOf<ComboBoxData>(combo).dropped == show) return false;
  if (show) {
    SendCommandToParent(combo, CBN_DROPDOWN);  // before the list opens: the owner may fill it now
    if (!IsLiveWindow(combo)) return true;
    ControlDataOf<ComboBoxData>(combo).dropped = true;
    NotifyPeer(combo);
  } else {
    ControlDataOf<ComboBoxData>(combo).dropped = false;
    NotifyPeer(combo);
    SendCommandToParent(combo, CBN_CLOSEUP);
  }
  return true;
}

bool UserSelectComboItem(HWND combo, int index) {
  combo = ComboHolding(combo);
  if (!IsLiveWindow(combo) || (combo->style & WS_DISABLED)) return false;
  auto& d = ControlDataOf<ComboBoxData>(combo);
  if (!d.items.Valid(index)) return false;
  d.curSel = index;
  NotifyPeer(combo);
  SendCommandToParent(combo, CBN_SELENDOK);
  if (IsLiveWindow(combo) && ControlDataOf<ComboBoxData>(combo).dropped) ShowComboDropDown(combo, false);
  if (IsLiveWindow(combo)) SendCommandToParent(combo, CBN_SELCHANGE);
  if (IsLiveWindow(combo)) ShowSelection(combo, ControlDataOf<ComboBoxData>(combo));
  return true;
}

bool UserTypeComboText(HWND combo, const CString& text) {
  combo = ComboHolding(combo);
  if (!IsLiveWindow(combo) || (combo->style & WS_DISABLED) || !HasEdit(combo)) return false;
  auto& d = ControlDataOf<ComboBoxData>(combo);
  combo->text = text.GetLength() > d.editLimit ? text.Left(d.editLimit) : text;
  d.editSelStart = d.editSelEnd = combo->text.GetLength();
  // The list follows the typed text only when it names an item.
  d.curSel = HasStrings(combo) ? d.items.Find(-1, combo->text, true) : -1;
  NotifyPeer(combo);
  SendCommandToParent(combo, CBN_EDITUPDATE);
  if (IsLiveWindow(combo)) SendCommandToParent(combo, CBN_EDITCHANGE);
  return true;
}

LRESULT ComboBoxWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      ControlDataOf<ComboBoxData>(hwnd);
      MeasureFixedHeights(hwnd);
      return 0;
    case CB_ADDSTRING:
      return InsertItem(hwnd, -1, lParam, (hwnd->style & CBS_SORT) != 0);
    case CB_INSERTSTRING:
      return InsertItem(hwnd, int(INT_PTR(wParam)), lParam, false);
    case CB_DELETESTRING: {
      auto& d = ControlDataOf<ComboBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      if (!d.items.Erase(index)) return CB_ERR;
      if (d.curSel == index) {
        d.curSel = -1;
        if (!HasEdit(hwnd)) hwnd->text.Empty();
      } else if (d.curSel > index) {
        --d.curSel;
      }
      NotifyPeer(hwnd);
      return d.items.Count();
    }
    case CB_RESETCONTENT: {
      auto& d = ControlDataOf<ComboBoxData>(hwnd);
      d.items.Clear();
      d.curSel = -1;
      ShowText(hwnd, d, CString());
      return CB_OKAY;
    }
    case CB_GETCOUNT:
      return ControlDataOf<ComboBoxData>(hwnd).items.Count();
    case CB_GETCURSEL:
      return ControlDataOf<ComboBoxData>(hwnd).curSel;
    case CB_SETCURSEL:
      return Select(hwnd, ControlDataOf<ComboBoxData>(hwnd), int(INT_PTR(wParam)));
    case CB_GETLBTEXT: {
      const auto& d = ControlDataOf<ComboBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      if (!d.items.Valid(index) || !lParam) return CB_ERR;
      const CString& text = d.items[index].text;
      return CopyTextOut(text, reinterpret_cast<char16_t*>(lParam), text.GetLength() + 1);
    }
    case CB_GETLBTEXTLEN: {
      const auto& d = ControlDataOf<ComboBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      return d.items.Valid(index) ? d.items[index].text.GetLength() : CB_ERR;
    }
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT: {
      const int found =
          FindItem(hwnd, ControlDataOf<ComboBoxData>(hwnd), wParam, lParam, message == CB_FINDSTRINGEXACT);
      return found >= 0 ? found : CB_ERR;
    }
    case CB_SELECTSTRING: {
      auto& d = ControlDataOf<ComboBoxData>(hwnd);
      const int found = FindItem(hwnd, d, wParam, lParam, false);
      return found >= 0 ? Select(hwnd, d, found) : CB_ERR;
    }
    case CB_SETITEMDATA: {
      auto& d = ControlDataOf<ComboBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      if (!d.items.Valid(index)) return CB_ERR;
      d.items[index].data = DWORD_PTR(lParam);
      return TRUE;
    }
    case CB_GETITEMDATA: {
      const auto& d = ControlDataOf<ComboBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      return d.items.Valid(index) ? LRESULT(d.items[index].data) : CB_ERR;
    }
    case CB_LIMITTEXT: {
      if (!HasEdit(hwnd)) return CB_ERR;
      const int limit = int(INT_PTR(wParam));
      ControlDataOf<ComboBoxData>(hwnd).editLimit = limit <= 0 ? kNoLimit : limit;
      return TRUE;
    }
    case CB_GETEDITSEL: {
      if (!HasEdit(hwnd)) return CB_ERR;
      const auto& d = ControlDataOf<ComboBoxData>(hwnd);
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = DWORD(d.editSelStart);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = DWORD(d.editSelEnd);
      return LRESULT(DWORD(MAKELONG(WORD(d.editSelStart), WORD(d.editSelEnd))));
    }
    case CB_SETEDITSEL: {
      if (!HasEdit(hwnd)) return CB_ERR;
      auto& d = ControlDataOf<ComboBoxData>(hwnd);
      const int length = hwnd->text.GetLength();
      const int start = SHORT(LOWORD(lParam));
      const int end = SHORT(HIWORD(lParam));
      if (start < 0) {
        d.editSelStart = d.editSelEnd;
      } else {
        d.editSelStart = std::min(start, length);
        d.editSelEnd = end < 0 ? length : std::min(end, length);
        if (d.editSelStart > d.editSelEnd) std::swap(d.editSelStart, d.editSelEnd);
      }
      NotifyPeer(hwnd);
      return TRUE;
    }
    case CB_SHOWDROPDOWN:
      ShowComboDropDown(hwnd, wParam != 0);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return ControlDataOf<ComboBoxData>(hwnd).dropped ? TRUE : FALSE;
    case CB_SETITEMHEIGHT: {
      auto& d = ControlDataOf<ComboBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      const int height = int(lParam);
      if (height <= 0 || height > 255) return CB_ERR;
      if (index == -1)
        d.fieldHeight = height;
      else if (IsVariable(hwnd) && d.items.Valid(index))
        d.items[index].height = height;
      else
        d.itemHeight = height;
      NotifyPeer(hwnd);
      return CB_OKAY;
    }
    case CB_GETITEMHEIGHT: {
      const auto& d = ControlDataOf<ComboBoxData>(hwnd);
      const int index = int(INT_PTR(wParam));
      if (index == -1) return d.fieldHeight;
      if (IsVariable(hwnd) && d.items.Valid(index) && d.items[index].height > 0) return d.items[index].height;
      return d.itemHeight;
    }
    case CB_SETDROPPEDWIDTH:
      ControlDataOf<ComboBoxData>(hwnd).droppedWidth = int(INT_PTR(wParam));
      NotifyPeer(hwnd);
      [[fallthrough]];
    case CB_GETDROPPEDWIDTH:
      return std::max(ControlDataOf<ComboBoxData>(hwnd).droppedWidth, hwnd->rect.Width());
    case WM_SETTEXT: {
      auto& d = ControlDataOf<ComboBoxData>(hwnd);
      const CString text(reinterpret_cast<const char16_t*>(lParam));
      if (!HasEdit(hwnd)) {
        // A drop-down list shows only its items' texts.
        const int found = HasStrings(hwnd) ? d.items.Find(-1, text, true) : -1;
        if (found < 0) return CB_ERR;
        Select(hwnd, d, found);
        return TRUE;
      }
      ShowText(hwnd, d, text);
      d.editSelStart = d.editSelEnd = 0;
      return TRUE;
    }
    case WM_SETFOCUS:
      SendCommandToParent(hwnd, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      ShowComboDropDown(hwnd, false);
      if (IsLiveWindow(hwnd)) SendCommandToParent(hwnd, CBN_KILLFOCUS);
      return 0;
    default:
      return DefaultWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace plat

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  plat::RegisterStandardControls();
  return CWnd::Create(u"ComboBox", nullptr, style, rect, parent, id);
}

int CComboBox::AddString(const char16_t* text) {
  return int(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : u"")));
}
int CComboBox::InsertString(int index, const char16_t* text) {
  return int(SendMessage(CB_INSERTSTRING, WPARAM(INT_PTR(index)), reinterpret_cast<LPARAM>(text ? text : u"")));
}
int CComboBox::DeleteString(UINT index) { return int(SendMessage(CB_DELETESTRING, index)); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return int(SendMessage(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return int(SendMessage(CB_GETCURSEL)); }
int CComboBox::SetCurSel(int index) { return int(SendMessage(CB_SETCURSEL, WPARAM(INT_PTR(index)))); }

void CComboBox::GetLBText(int index, CString& text) const {
  const int length = GetLBTextLen(index);
  if (length < 0) {
    text.Empty();
    return;
  }
  char16_t* buffer = text.GetBuffer(length);
  SendMessage(CB_GETLBTEXT, WPARAM(INT_PTR(index)), reinterpret_cast<LPARAM>(buffer));
  text.ReleaseBuffer(length);
}

int CComboBox::GetLBText(int index, char16_t* buffer) const {
  return int(SendMessage(CB_GETLBTEXT, WPARAM(INT_PTR(index)), reinterpret_cast<LPARAM>(buffer)));
}
int CComboBox::GetLBTextLen(int index) const { return int(SendMessage(CB_GETLBTEXTLEN, WPARAM(INT_PTR(index)))); }

int CComboBox::FindString(int startAfter, const char16_t* prefix) const {
  return int(SendMessage(CB_FINDSTRING, WPARAM(INT_PTR(startAfter)), reinterpret_cast<LPARAM>(prefix ? prefix : u"")));
}
int CComboBox::FindStringExact(int startAfter, const char16_t* text) const {
  return int(SendMessage(CB_FINDSTRINGEXACT, WPARAM(INT_PTR(startAfter)), reinterpret_cast<LPARAM>(text ? text : u"")));
}
int CComboBox::SelectString(int startAfter, const char16_t* prefix) {
  return int(
      SendMessage(CB_SELECTSTRING, WPARAM(INT_PTR(startAfter)), reinterpret_cast<LPARAM>(prefix ? prefix : u"")));
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return int(SendMessage(CB_SETITEMDATA, WPARAM(INT_PTR(index)), LPARAM(data)));
}
DWORD_PTR CComboBox::GetItemData(int index) const {
  return DWORD_PTR(SendMessage(CB_GETITEMDATA, WPARAM(INT_PTR(index))));
}
int CComboBox::SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
void* CComboBox::GetItemDataPtr(int index) const {
  const LRESULT data = SendMessage(CB_GETITEMDATA, WPARAM(INT_PTR(index)));
  return data == CB_ERR ? reinterpret_cast<void*>(INT_PTR(-1)) : reinterpret_cast<void*>(data);
}

DWORD CComboBox::GetEditSel() const { return DWORD(SendMessage(CB_GETEDITSEL)); }
BOOL CComboBox::SetEditSel(int start, int end) {
  return BOOL(SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(WORD(SHORT(start)), WORD(SHORT(end)))));
}
BOOL CComboBox::LimitText(int maxChars) { return BOOL(SendMessage(CB_LIMITTEXT, WPARAM(INT_PTR(maxChars)))); }
void CComboBox::ShowDropDown(BOOL show) { SendMessage(CB_SHOWDROPDOWN, WPARAM(show)); }
BOOL CComboBox::GetDroppedState() const { return BOOL(SendMessage(CB_GETDROPPEDSTATE)); }
int CComboBox::SetItemHeight(int index, UINT height) {
  return int(SendMessage(CB_SETITEMHEIGHT, WPARAM(INT_PTR(index)), LPARAM(height)));
}
int CComboBox::GetItemHeight(int index) const { return int(SendMessage(CB_GETITEMHEIGHT, WPARAM(INT_PTR(index)))); }
int CComboBox::SetDroppedWidth(UINT width) { return int(SendMessage(CB_SETDROPPEDWIDTH, width)); }
int CComboBox::GetDroppedWidth() const { return int(SendMessage(CB_GETDROPPEDWIDTH)); }

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) { plat::LeaveOwnerDrawToParent(); }
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) { plat::LeaveOwnerDrawToParent(); }

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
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
