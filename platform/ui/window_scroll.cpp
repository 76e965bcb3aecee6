// A window's own scroll bars: their numbers, when they show, the client area they take, and scrolling the
// window's contents.
#include <algorithm>
#include <cstring>

#include "platform/sys/system_info.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/wnd.h"

namespace plat {
namespace {

bool IsWindowBar(int bar) { return bar == SB_HORZ || bar == SB_VERT; }

DWORD StyleBits(int bar) {
  switch (bar) {
    case SB_HORZ: return WS_HSCROLL;
    case SB_VERT: return WS_VSCROLL;
    case SB_BOTH: return WS_HSCROLL | WS_VSCROLL;
    default: return 0;
  }
}

bool IsScrollBarControl(HWND hwnd) { return hwnd->className.CompareNoCase(u"ScrollBar") == 0; }

// Showing or hiding bars changes the client area: the window hears of its new size and is painted again.
void SetBarsShown(HWND hwnd, DWORD bits, bool show) {
  const DWORD old = hwnd->style;
  const DWORD style = show ? (old | bits) : (old & ~bits);
  if (style == old) return;
  const CSize before = ClientSize(hwnd);
  hwnd->style = style;
  const CSize after = ClientSize(hwnd);
  NotifyPeer(hwnd);
  if (after == before) return;
  ::SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(after.cx), WORD(after.cy)));
  if (IsLiveWindow(hwnd)) ::InvalidateRect(hwnd, nullptr, TRUE);
}

// Moves the pixels of `area` of the surface by (dx, dy), keeping what lands inside `area`.
void ShiftPixels(Surface& surface, const CRect& area, int dx, int dy) {
  const CRect to = CRect(area.left + dx, area.top + dy, area.right + dx, area.bottom + dy) & area;
  if (to.IsRectEmpty()) return;
  const std::size_t bytes = std::size_t(to.Width()) * sizeof(std::uint32_t);
  auto copyRow = [&](int y) { std::memmove(surface.Row(y) + to.left, surface.Row(y - dy) + to.left - dx, bytes); };
  if (dy > 0)
    for (int y = to.bottom - 1; y >= to.top; --y) copyRow(y);
  else
    for (int y = to.top; y < to.bottom; ++y) copyRow(y);
}

}  // namespace

CSize ClientSize(HWND hwnd) {
  if (!hwnd) return CSize();
  int width = hwnd->rect.Width(), height = hwnd->rect.Height();
  if (hwnd->style & WS_VSCROLL) width -= ::GetSystemMetrics(SM_CXVSCROLL);
  if (hwnd->style & WS_HSCROLL) height -= ::GetSystemMetrics(SM_CYHSCROLL);
  return CSize(std::max(width, 0), std::max(height, 0));
}

}  // namespace plat

using plat::IsLiveWindow;

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
  if (!IsLiveWindow(hwnd) || !info) return 0;
  if (bar == SB_CTL) {
    if (!plat::IsScrollBarControl(hwnd)) return 0;
    return int(SendMessage(hwnd, SBM_SETSCROLLINFO, WPARAM(redraw), reinterpret_cast<LPARAM>(info)));
  }
  if (!plat::IsWindowBar(bar)) return 0;
  plat::ScrollState& s = hwnd->scroll[bar];
  const bool changed = plat::ApplyScrollInfo(s, *info);
  const int pos = s.pos;
  if (info->fMask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL)) {
    if (s.min >= s.Limit()) {
      // Nothing to scroll.
      if (info->fMask & SIF_DISABLENOSCROLL)
        s.disabledArrows = ESB_DISABLE_BOTH;
      else if (changed)
        plat::SetBarsShown(hwnd, plat::StyleBits(bar), false);
    } else if (info->fMask != SIF_PAGE) {
      s.disabledArrows = ESB_ENABLE_BOTH;
      if (changed) plat::SetBarsShown(hwnd, plat::StyleBits(bar), true);
    }
  }
  if (redraw && IsLiveWindow(hwnd)) plat::NotifyPeer(hwnd);
  return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
  if (!IsLiveWindow(hwnd) || !info) return FALSE;
  if (bar == SB_CTL)
    return plat::IsScrollBarControl(hwnd) && SendMessage(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info));
  if (!plat::IsWindowBar(bar)) return FALSE;
  plat::ReadScrollInfo(hwnd->scroll[bar], *info);
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  const int old = GetScrollPos(hwnd, bar);
  SCROLLINFO info;
  info.fMask = SIF_POS;
  info.nPos = pos;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  SCROLLINFO info;
  info.fMask = SIF_POS;
  return GetScrollInfo(hwnd, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  if (!IsLiveWindow(hwnd)) return FALSE;
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  info.nMin = minPos;
  info.nMax = maxPos;
  SetScrollInfo(hwnd, bar, &info, redraw);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE;
  if (!GetScrollInfo(hwnd, bar, &info)) return FALSE;
  if (minPos) *minPos = info.nMin;
  if (maxPos) *maxPos = info.nMax;
  return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  if (!IsLiveWindow(hwnd)) return FALSE;
  if (bar == SB_CTL) {
    ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
    return TRUE;
  }
  const DWORD bits = plat::StyleBits(bar);
  if (!bits) return FALSE;
  plat::SetBarsShown(hwnd, bits, show != FALSE);
  return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  if (!IsLiveWindow(hwnd)) return FALSE;
  if (bar == SB_CTL) return plat::IsScrollBarControl(hwnd) && SendMessage(hwnd, SBM_ENABLE_ARROWS, arrows);
  arrows &= ESB_DISABLE_BOTH;
  bool changed = false;
  for (int b : {SB_HORZ, SB_VERT}) {
    if (!(plat::StyleBits(int(bar)) & plat::StyleBits(b))) continue;
    changed = changed || hwnd->scroll[b].disabledArrows != arrows;
    hwnd->scroll[b].disabledArrows = arrows;
  }
  if (changed) plat::NotifyPeer(hwnd);
  return changed;
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* rect, const RECT* clip) {
  if (!IsLiveWindow(hwnd)) return FALSE;
  if (dx == 0 && dy == 0) return TRUE;
  const CSize size = plat::ClientSize(hwnd);
  CRect area(0, 0, size.cx, size.cy);
  if (rect) area &= CRect(*rect);
  if (clip) area &= CRect(*clip);
  // Without a rectangle the child windows move along with the contents.
  if (!rect)
    for (HWND child : std::vector<HWND>(hwnd->children)) {
      if (!IsLiveWindow(child)) continue;
      const CRect r = child->rect;
      MoveWindow(child, r.left + dx, r.top + dy, r.Width(), r.Height(), FALSE);
    }
  if (!IsLiveWindow(hwnd) || area.IsRectEmpty()) return TRUE;
  if (plat::Surface* surface = plat::WindowSurface(hwnd)) plat::ShiftPixels(*surface, area, dx, dy);
  plat::NotifySurfaceChanged(hwnd, area);
  // What waited for paint moved with the contents; the strips the move uncovered wait too.
  if (hwnd->needsPaint) {
    CRect waiting = hwnd->invalid;
    waiting.OffsetRect(dx, dy);
    InvalidateRect(hwnd, &waiting, TRUE);
  }
  const CRect kept = CRect(area.left + dx, area.top + dy, area.right + dx, area.bottom + dy) & area;
  if (kept.IsRectEmpty()) {
    InvalidateRect(hwnd, &area, TRUE);
    return TRUE;
  }
  const CRect columns = dx > 0 ? CRect(area.left, area.top, kept.left, area.bottom)
                               : CRect(kept.right, area.top, area.right, area.bottom);
  const CRect rows = dy > 0 ? CRect(area.left, area.top, area.right, kept.top)
                            : CRect(area.left, kept.bottom, area.right, area.bottom);
  if (!columns.IsRectEmpty()) InvalidateRect(hwnd, &columns, TRUE);
  if (!rows.IsRectEmpty()) InvalidateRect(hwnd, &rows, TRUE);
  return TRUE;
}

// ---- CWnd ----

BOOL CWnd::SetScrollInfo(int bar, const SCROLLINFO* info, BOOL redraw) {
  if (CScrollBar* control = GetScrollBarCtrl(bar)) return control->SetScrollInfo(const_cast<SCROLLINFO*>(info), redraw);
  if (!IsLiveWindow(m_hWnd) || !info || !plat::IsWindowBar(bar)) return FALSE;
  ::SetScrollInfo(m_hWnd, bar, info, redraw);
  return TRUE;
}

BOOL CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask) const {
  if (!info) return FALSE;
  info->fMask = mask;
  if (CScrollBar* control = GetScrollBarCtrl(bar)) return control->GetScrollInfo(info, mask);
  return ::GetScrollInfo(m_hWnd, bar, info);
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) {
  if (CScrollBar* control = GetScrollBarCtrl(bar)) return control->SetScrollPos(pos, redraw);
  return ::SetScrollPos(m_hWnd, bar, pos, redraw);
}

int CWnd::GetScrollPos(int bar) const {
  if (CScrollBar* control = GetScrollBarCtrl(bar)) return control->GetScrollPos();
  return ::GetScrollPos(m_hWnd, bar);
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw) {
  if (CScrollBar* control = GetScrollBarCtrl(bar)) return control->SetScrollRange(minPos, maxPos, redraw);
  ::SetScrollRange(m_hWnd, bar, minPos, maxPos, redraw);
}

void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const {
  if (CScrollBar* control = GetScrollBarCtrl(bar)) return control->GetScrollRange(minPos, maxPos);
  if (!::GetScrollRange(m_hWnd, bar, minPos, maxPos)) {
    if (minPos) *minPos = 0;
    if (maxPos) *maxPos = 0;
  }
}

int CWnd::GetScrollLimit(int bar) const {
  if (CScrollBar* control = GetScrollBarCtrl(bar)) return control->GetScrollLimit();
  return IsLiveWindow(m_hWnd) && plat::IsWindowBar(bar) ? m_hWnd->scroll[bar].Limit() : 0;
}

void CWnd::ShowScrollBar(UINT bar, BOOL show) { ::ShowScrollBar(m_hWnd, int(bar), show); }

BOOL CWnd::EnableScrollBar(int bar, UINT arrows) {
  if (CScrollBar* control = GetScrollBarCtrl(bar)) return control->EnableScrollBar(arrows);
  return ::EnableScrollBar(m_hWnd, UINT(bar), arrows);
}

void CWnd::EnableScrollBarCtrl(int bar, BOOL enable) {
  auto one = [&](int b) {
    if (CScrollBar* control = GetScrollBarCtrl(b))
      control->EnableWindow(enable);
    else
      ::ShowScrollBar(m_hWnd, b, enable);
  };
  if (bar == SB_BOTH) {
    one(SB_HORZ);
    one(SB_VERT);
  } else {
    one(bar);
  }
}

void CWnd::ScrollWindow(int dx, int dy, LPCRECT rect, LPCRECT clip) { ::ScrollWindow(m_hWnd, dx, dy, rect, clip); }
