#include "platform/ui/static_ctrl.h"

PLAT_IMPLEMENT_DYNAMIC(CStatic, CWnd)

namespace plat {

bool ClickStatic(HWND control, bool doubleClick) {
  if (!IsLiveWindow(control) || (control->style & WS_DISABLED) || !(control->style & SS_NOTIFY)) return false;
  SendCommandToParent(control, doubleClick ? STN_DBLCLK : STN_CLICKED);
  return true;
}

LRESULT StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      ControlDataOf<StaticData>(hwnd);
      return 0;
    case STM_SETIMAGE:
    case STM_SETICON: {
      auto& d = ControlDataOf<StaticData>(hwnd);
      const UINT type = message == STM_SETICON ? IMAGE_ICON : UINT(wParam);
      void* image = message == STM_SETICON ? reinterpret_cast<void*>(wParam) : reinterpret_cast<void*>(lParam);
      void* old = d.imageType == type ? d.image : nullptr;
      d.imageType = type;
      d.image = image;
      NotifyPeer(hwnd);
      return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE:
    case STM_GETICON: {
      const auto& d = ControlDataOf<StaticData>(hwnd);
      const UINT type = message == STM_GETICON ? IMAGE_ICON : UINT(wParam);
      return d.imageType == type ? reinterpret_cast<LRESULT>(d.image) : 0;
    }
    default:
      return DefaultWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace plat

BOOL CStatic::Create(const char16_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  plat::RegisterStandardControls();
  return CWnd::Create(u"Static", text, style, rect, parent, id);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
  return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}
HBITMAP CStatic::GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP)); }
HICON CStatic::SetIcon(HICON icon) {
  return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon)));
}
HICON CStatic::GetIcon() const { return reinterpret_cast<HICON>(SendMessage(STM_GETICON)); }

void CStatic::DrawItem(LPDRAWITEMSTRUCT) { plat::LeaveOwnerDrawToParent(); }

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_DRAWITEM && plat::OwnerDrawKept([&] { DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); })) {
    if (result) *result = TRUE;
    return TRUE;
  }
  return CWnd::OnChildNotify(message, wParam, lParam, result);
}
