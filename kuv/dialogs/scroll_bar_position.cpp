#include "kuv/dialogs/scroll_bar_position.h"

#include <algorithm>

#include "platform/ui/wnd.h"

namespace kuv {

namespace {

// The keys that scroll-bar owners pass on as scroll codes.
constexpr UINT kEndKey = 35;
constexpr UINT kHomeKey = 36;

}  // namespace

void SetScrollBarPosition(CWnd* control, INT& pos, INT page, UINT code) {
  HWND bar = control != nullptr ? control->GetSafeHwnd() : nullptr;
  const int current = ::GetScrollPos(bar, SB_CTL);
  int next = current;
  switch (code) {
    case SB_LINEUP:
      next = std::max(current - 1, 0);
      ::SetScrollPos(bar, SB_CTL, next, TRUE);
      pos = next;
      return;
    case SB_LINEDOWN: next = current + 1; break;
    case SB_PAGEUP: next = std::max(current - page, 0); break;
    case SB_PAGEDOWN: next = current + page; break;
    case SB_THUMBTRACK: {
      SCROLLINFO info;
      info.fMask = SIF_ALL;
      ::GetScrollInfo(bar, SB_CTL, &info);
      next = info.nTrackPos;
      break;
    }
    case kEndKey: {
      int low = 0, high = 0;
      ::GetScrollRange(bar, SB_CTL, &low, &high);
      next = high;
      break;
    }
    case kHomeKey: next = 0; break;
    default: return;
  }
  ::SetScrollPos(bar, SB_CTL, next, TRUE);
  pos = ::GetScrollPos(bar, SB_CTL);
}

}  // namespace kuv
