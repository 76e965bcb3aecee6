// The extended combo box: a frame around a ComboBox child that holds the items (with their images). Combo box
// messages go on to the child, and the child's notifications come out under the extended box's id and handle.
#include "platform/ui/combo_box.h"

PLAT_IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)

namespace plat {
namespace {

bool IsComboMessage(UINT message) { return message >= CB_GETEDITSEL && message < CB_MSGMAX; }

void Fill(ListItem& item, const COMBOBOXEXITEM& from) {
  if (from.mask & CBEIF_TEXT)
    item.text = from.pszText && from.pszText != LPSTR_TEXTCALLBACK ? from.pszText : u"";
  if (from.mask & CBEIF_IMAGE) item.image = from.iImage;
  if (from.mask & CBEIF_SELECTEDIMAGE) item.selectedImage = from.iSelectedImage;
  if (from.mask & CBEIF_OVERLAY) item.overlay = from.iOverlay;
  if (from.mask & CBEIF_INDENT) item.indent = from.iIndent;
  if (from.mask & CBEIF_LPARAM) item.data = DWORD_PTR(from.lParam);
}

void Read(const ListItem& item, COMBOBOXEXITEM& to) {
  if (to.mask & CBEIF_TEXT) CopyTextOut(item.text, to.pszText, to.cchTextMax);
  if (to.mask & CBEIF_IMAGE) to.iImage = item.image;
  if (to.mask & CBEIF_SELECTEDIMAGE) to.iSelectedImage = item.selectedImage;
  if (to.mask & CBEIF_OVERLAY) to.iOverlay = item.overlay;
  if (to.mask & CBEIF_INDENT) to.iIndent = item.indent;
  if (to.mask & CBEIF_LPARAM) to.lParam = LPARAM(item.data);
}

}  // namespace

LRESULT ComboBoxExWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND combo = ControlDataOf<ComboBoxExData>(hwnd).combo;
  ComboBoxData* items = combo ? FindControlData<ComboBoxData>(combo) : nullptr;
  switch (message) {
    case WM_CREATE: {
      const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | (hwnd->style & (0x3 | CBS_AUTOHSCROLL));
      combo = CreateWindowEx(0, u"ComboBox", nullptr, style, 0, 0, hwnd->rect.Width(), hwnd->rect.Height(), hwnd,
                             reinterpret_cast<HMENU>(UINT_PTR(hwnd->id)), nullptr);
      if (!combo) return -1;
      ControlDataOf<ComboBoxExData>(hwnd).combo = combo;
      return 0;
    }
    case WM_SIZE:
      if (combo) ::MoveWindow(combo, 0, 0, LOWORD(lParam), HIWORD(lParam), FALSE);
      return 0;
    case WM_COMMAND:
      if (combo && reinterpret_cast<HWND>(lParam) == combo) SendCommandToParent(hwnd, HIWORD(wParam));
      return 0;
    case WM_SETFOCUS:
      if (combo) ::SetFocus(combo);
      return 0;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return combo ? ::SendMessage(combo, message, wParam, lParam) : DefaultWindowProc(hwnd, message, wParam, lParam);
    case WM_SETFONT:
      if (combo) ::SendMessage(combo, message, wParam, lParam);
      return DefaultWindowProc(hwnd, message, wParam, lParam);
    case CBEM_INSERTITEM: {
      const auto* from = reinterpret_cast<const COMBOBOXEXITEM*>(lParam);
      if (!items || !from) return -1;
      ListItem item;
      Fill(item, *from);
      const int at = items->items.Insert(int(from->iItem), std::move(item));
      if (at < 0) return -1;
      if (items->curSel >= at) ++items->curSel;
      NotifyPeer(combo);
      return at;
    }
    case CBEM_SETITEM: {
      const auto* from = reinterpret_cast<const COMBOBOXEXITEM*>(lParam);
      if (!items || !from) return FALSE;
      const int index = from->iItem < 0 ? items->curSel : int(from->iItem);
      if (!items->items.Valid(index)) return FALSE;
      Fill(items->items[index], *from);
      NotifyPeer(combo);
      if (index == items->curSel) ::SendMessage(combo, CB_SETCURSEL, WPARAM(index), 0);  // refresh the shown text
      return TRUE;
    }
    case CBEM_GETITEM: {
      auto* to = reinterpret_cast<COMBOBOXEXITEM*>(lParam);
      if (!items || !to) return FALSE;
      const int index = to->iItem < 0 ? items->curSel : int(to->iItem);
      if (!items->items.Valid(index)) return FALSE;
      Read(items->items[index], *to);
      return TRUE;
    }
    case CBEM_SETIMAGELIST: {
      auto& d = ControlDataOf<ComboBoxExData>(hwnd);
      CImageList* old = d.imageList;
      d.imageList = reinterpret_cast<CImageList*>(lParam);
      NotifyPeer(hwnd);
      return reinterpret_cast<LRESULT>(old);
    }
    case CBEM_GETIMAGELIST:
      return reinterpret_cast<LRESULT>(ControlDataOf<ComboBoxExData>(hwnd).imageList);
    case CBEM_GETCOMBOCONTROL:
      return reinterpret_cast<LRESULT>(combo);
    case CBEM_GETEDITCONTROL:
      return 0;
    default:
      if (IsComboMessage(message)) return combo ? ::SendMessage(combo, message, wParam, lParam) : CB_ERR;
      return DefaultWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace plat

BOOL CComboBoxEx::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  plat::RegisterStandardControls();
  return CWnd::Create(WC_COMBOBOXEX, nullptr, style, rect, parent, id);
}

int CComboBoxEx::InsertItem(const COMBOBOXEXITEM* item) {
  return int(SendMessage(CBEM_INSERTITEM, 0, reinterpret_cast<LPARAM>(item)));
}
int CComboBoxEx::DeleteItem(int index) { return int(SendMessage(CBEM_DELETEITEM, WPARAM(INT_PTR(index)))); }
BOOL CComboBoxEx::GetItem(COMBOBOXEXITEM* item) const {
  return BOOL(SendMessage(CBEM_GETITEM, 0, reinterpret_cast<LPARAM>(item)));
}
BOOL CComboBoxEx::SetItem(const COMBOBOXEXITEM* item) {
  return BOOL(SendMessage(CBEM_SETITEM, 0, reinterpret_cast<LPARAM>(item)));
}
CImageList* CComboBoxEx::SetImageList(CImageList* imageList) {
  return reinterpret_cast<CImageList*>(SendMessage(CBEM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(imageList)));
}
CImageList* CComboBoxEx::GetImageList() const {
  return reinterpret_cast<CImageList*>(SendMessage(CBEM_GETIMAGELIST));
}
CComboBox* CComboBoxEx::GetComboBoxCtrl() const {
  // The child is reached the class library's way: its handle's object seen as a combo box.
  return static_cast<CComboBox*>(CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(CBEM_GETCOMBOCONTROL))));
}
