// The trackbar (class "msctls_trackbar32"): a position in a range with tick marks, page and line sizes and a
// selection range. A move by the user sends WM_HSCROLL (WM_VSCROLL with TBS_VERT) with TB_THUMBTRACK,
// TB_THUMBPOSITION and TB_ENDTRACK, then NM_RELEASEDCAPTURE.
#pragma once

#include <vector>

#include "platform/ui/control_support.h"
#include "platform/ui/wnd.h"

inline constexpr char16_t TRACKBAR_CLASS[] = u"msctls_trackbar32";

enum : DWORD {
  TBS_AUTOTICKS = 0x0001, TBS_VERT = 0x0002, TBS_HORZ = 0x0000, TBS_TOP = 0x0004, TBS_BOTTOM = 0x0000,
  TBS_LEFT = 0x0004, TBS_RIGHT = 0x0000, TBS_BOTH = 0x0008, TBS_NOTICKS = 0x0010, TBS_ENABLESELRANGE = 0x0020,
  TBS_FIXEDLENGTH = 0x0040, TBS_NOTHUMB = 0x0080, TBS_TOOLTIPS = 0x0100, TBS_REVERSED = 0x0200,
};
enum : UINT {
  TBM_GETPOS = WM_USER, TBM_GETRANGEMIN = WM_USER + 1, TBM_GETRANGEMAX = WM_USER + 2, TBM_GETTIC = WM_USER + 3,
  TBM_SETTIC = WM_USER + 4, TBM_SETPOS = WM_USER + 5, TBM_SETRANGE = WM_USER + 6, TBM_SETRANGEMIN = WM_USER + 7,
  TBM_SETRANGEMAX = WM_USER + 8, TBM_CLEARTICS = WM_USER + 9, TBM_SETSEL = WM_USER + 10,
  TBM_SETSELSTART = WM_USER + 11, TBM_SETSELEND = WM_USER + 12, TBM_GETNUMTICS = WM_USER + 16,
  TBM_GETSELSTART = WM_USER + 17, TBM_GETSELEND = WM_USER + 18, TBM_CLEARSEL = WM_USER + 19,
  TBM_SETTICFREQ = WM_USER + 20, TBM_SETPAGESIZE = WM_USER + 21, TBM_GETPAGESIZE = WM_USER + 22,
  TBM_SETLINESIZE = WM_USER + 23, TBM_GETLINESIZE = WM_USER + 24,
};
// Codes of the trackbar's scroll messages
enum : UINT {
  TB_LINEUP = 0, TB_LINEDOWN = 1, TB_PAGEUP = 2, TB_PAGEDOWN = 3, TB_THUMBPOSITION = 4, TB_THUMBTRACK = 5,
  TB_TOP = 6, TB_BOTTOM = 7, TB_ENDTRACK = 8,
};

namespace plat {

struct SliderData : ControlData {
  int min = 0;
  int max = 100;
  int pos = 0;
  int pageSize = 20;
  int lineSize = 1;
  int ticFrequency = 1;
  std::vector<int> tics;  // set one by one (TBM_SETTIC), in order
  int selStart = 0;
  int selEnd = 0;
};

LRESULT SliderWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The user drags the thumb to `pos` (kept in the range) and lets go.
bool UserMoveSlider(HWND slider, int pos);

}  // namespace plat

class CSliderCtrl : public CWnd {
  PLAT_DECLARE_DYNAMIC(CSliderCtrl)
 public:
  CSliderCtrl() = default;

  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  void SetRange(int minPos, int maxPos, BOOL redraw = FALSE);
  void GetRange(int& minPos, int& maxPos) const;
  void SetRangeMin(int minPos, BOOL redraw = FALSE);
  void SetRangeMax(int maxPos, BOOL redraw = FALSE);
  int GetRangeMin() const;
  int GetRangeMax() const;
  void SetPos(int pos);
  int GetPos() const;
  void SetTicFreq(int frequency);
  BOOL SetTic(int pos);
  int GetTic(int index) const;
  UINT GetNumTics() const;
  void ClearTics(BOOL redraw = FALSE);
  int SetPageSize(int size);
  int GetPageSize() const;
  int SetLineSize(int size);
  int GetLineSize() const;
  void SetSelection(int start, int end);
  void GetSelection(int& start, int& end) const;
  void ClearSel(BOOL redraw = FALSE);
};
