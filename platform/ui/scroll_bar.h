// The scroll bar control (class "ScrollBar"). Like the system's, it does not move itself: a user action only
// sends WM_HSCROLL/WM_VSCROLL (lParam = the control) to the parent, which sets the new position.
#pragma once

#include "platform/ui/control_support.h"
#include "platform/ui/wnd.h"

enum : UINT {
  SBM_SETPOS = 0x00E0, SBM_GETPOS = 0x00E1, SBM_SETRANGE = 0x00E2, SBM_GETRANGE = 0x00E3,
  SBM_ENABLE_ARROWS = 0x00E4, SBM_SETRANGEREDRAW = 0x00E6, SBM_SETSCROLLINFO = 0x00E9, SBM_GETSCROLLINFO = 0x00EA,
};

namespace plat {

struct ScrollBarData : ControlData {
  ScrollBarData() { state.max = 0; }  // a scroll bar control starts with an empty range
  ScrollState state;
};

// Takes the fields of `info` its mask names into `state` as the system does: a reversed range collapses to its
// minimum, the page is cut to the range, the position is kept between the minimum and Limit(). Answers whether the
// range or the page changed.
bool ApplyScrollInfo(ScrollState& state, const SCROLLINFO& info);
// Fills the fields of `info` its mask names.
void ReadScrollInfo(const ScrollState& state, SCROLLINFO& info);

LRESULT ScrollBarWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The user acts on the bar: `code` is SB_LINEUP ... SB_ENDSCROLL, `pos` the thumb position of SB_THUMBTRACK and
// SB_THUMBPOSITION.
bool UserScroll(HWND scrollBar, UINT code, int pos);

}  // namespace plat

class CScrollBar : public CWnd {
  PLAT_DECLARE_DYNAMIC(CScrollBar)
 public:
  CScrollBar() = default;

  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  int SetScrollPos(int pos, BOOL redraw = TRUE);
  int GetScrollPos() const;
  void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
  void GetScrollRange(int* minPos, int* maxPos) const;
  BOOL SetScrollInfo(SCROLLINFO* info, BOOL redraw = TRUE);
  BOOL GetScrollInfo(SCROLLINFO* info, UINT mask = SIF_ALL) const;
  int GetScrollLimit() const;
  BOOL EnableScrollBar(UINT arrowFlags = ESB_ENABLE_BOTH);
  void ShowScrollBar(BOOL show = TRUE);
};
