#include "platform/ui/scroll_bar.h"

#include <algorithm>
#include <cstdint>

PLAT_IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace plat {
namespace {

// The position stays where the page still fits, as the system keeps it.
void KeepInRange(ScrollState& s) { s.pos = std::clamp(s.pos, s.min, std::max(s.min, s.Limit())); }

}  // namespace

bool ApplyScrollInfo(ScrollState& s, const SCROLLINFO& info) {
  bool changed = false;
  if (info.fMask & SIF_PAGE) {
    changed = changed || s.page != info.nPage;
    s.page = info.nPage;
  }
  if (info.fMask & SIF_RANGE) {
    const int max = std::max(info.nMin, info.nMax);
    changed = changed || s.min != info.nMin || s.max != max;
    s.min = info.nMin;
    s.max = max;
  }
  if (info.fMask & SIF_POS) s.pos = info.nPos;
  const std::int64_t range = std::int64_t(s.max) - s.min + 1;
  if (std::int64_t(s.page) > range) s.page = UINT(range);
  KeepInRange(s);
  return changed;
}

void ReadScrollInfo(const ScrollState& s, SCROLLINFO& info) {
  if (info.fMask & SIF_RANGE) {
    info.nMin = s.min;
    info.nMax = s.max;
  }
  if (info.fMask & SIF_PAGE) info.nPage = s.page;
  if (info.fMask & SIF_POS) info.nPos = s.pos;
  if (info.fMask & SIF_TRACKPOS) info.nTrackPos = s.trackPos;
}

bool UserScroll(HWND scrollBar, UINT code, int pos) {
  if (!IsLiveWindow(scrollBar) || (scrollBar->style & WS_DISABLED)) return false;
  auto& d = ControlDataOf<ScrollBarData>(scrollBar);
  const bool thumb = code == SB_THUMBTRACK || code == SB_THUMBPOSITION;
  if (thumb) d.state.trackPos = pos;
  const UINT bar = (scrollBar->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  ::SendMessage(::GetParent(scrollBar), bar, MAKEWPARAM(WORD(code), thumb ? WORD(SHORT(pos)) : 0),
                reinterpret_cast<LPARAM>(scrollBar));
  return true;
}

LRESULT ScrollBarWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      ControlDataOf<ScrollBarData>(hwnd);
      return 0;
    case SBM_SETPOS: {
      auto& s = ControlDataOf<ScrollBarData>(hwnd).state;
      const int old = s.pos;
      s.pos = int(INT_PTR(wParam));
      KeepInRange(s);
      if (lParam) NotifyPeer(hwnd);
      return old;
    }
    case SBM_GETPOS:
      return ControlDataOf<ScrollBarData>(hwnd).state.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      auto& s = ControlDataOf<ScrollBarData>(hwnd).state;
      const int old = s.pos;
      s.min = int(INT_PTR(wParam));
      s.max = int(lParam);
      KeepInRange(s);
      NotifyPeer(hwnd);
      return old;
    }
    case SBM_GETRANGE: {
      const auto& s = ControlDataOf<ScrollBarData>(hwnd).state;
      if (wParam) *reinterpret_cast<int*>(wParam) = s.min;
      if (lParam) *reinterpret_cast<int*>(lParam) = s.max;
      return 0;
    }
    case SBM_SETSCROLLINFO: {
      const auto* info = reinterpret_cast<const SCROLLINFO*>(lParam);
      auto& s = ControlDataOf<ScrollBarData>(hwnd).state;
      if (!info) return s.pos;
      ApplyScrollInfo(s, *info);
      if (wParam) NotifyPeer(hwnd);
      return s.pos;
    }
    case SBM_GETSCROLLINFO: {
      auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
      if (!info) return FALSE;
      ReadScrollInfo(ControlDataOf<ScrollBarData>(hwnd).state, *info);
      return TRUE;
    }
    case SBM_ENABLE_ARROWS: {
      auto& s = ControlDataOf<ScrollBarData>(hwnd).state;
      const UINT arrows = UINT(wParam) & ESB_DISABLE_BOTH;
      if (s.disabledArrows == arrows) return FALSE;
      s.disabledArrows = arrows;
      NotifyPeer(hwnd);
      return TRUE;
    }
    default:
      return DefaultWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace plat

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  plat::RegisterStandardControls();
  return CWnd::Create(u"ScrollBar", nullptr, style, rect, parent, id);
}

int CScrollBar::SetScrollPos(int pos, BOOL redraw) {
  return int(SendMessage(SBM_SETPOS, WPARAM(INT_PTR(pos)), redraw));
}
int CScrollBar::GetScrollPos() const { return int(SendMessage(SBM_GETPOS)); }
void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL redraw) {
  SendMessage(redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, WPARAM(INT_PTR(minPos)), maxPos);
}
void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const {
  SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(minPos), reinterpret_cast<LPARAM>(maxPos));
}
BOOL CScrollBar::SetScrollInfo(SCROLLINFO* info, BOOL redraw) {
  if (!info) return FALSE;
  SendMessage(SBM_SETSCROLLINFO, WPARAM(redraw), reinterpret_cast<LPARAM>(info));
  return TRUE;
}
BOOL CScrollBar::GetScrollInfo(SCROLLINFO* info, UINT mask) const {
  if (!info) return FALSE;
  info->fMask = mask;
  return BOOL(SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
}
int CScrollBar::GetScrollLimit() const {
  return plat::IsLiveWindow(m_hWnd) ? plat::ControlDataOf<plat::ScrollBarData>(m_hWnd).state.Limit() : 0;
}
BOOL CScrollBar::EnableScrollBar(UINT arrowFlags) { return BOOL(SendMessage(SBM_ENABLE_ARROWS, arrowFlags)); }
void CScrollBar::ShowScrollBar(BOOL show) { ShowWindow(show ? SW_SHOW : SW_HIDE); }
