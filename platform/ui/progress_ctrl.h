// The progress bar (class "msctls_progress32"): a position in a range, moved by code. StepIt past the end
// starts over from the beginning, as the system's does.
#pragma once

#include "platform/ui/control_support.h"
#include "platform/ui/wnd.h"

inline constexpr char16_t PROGRESS_CLASS[] = u"msctls_progress32";

enum : DWORD { PBS_SMOOTH = 0x01, PBS_VERTICAL = 0x04, PBS_MARQUEE = 0x08 };
enum : UINT {
  PBM_SETRANGE = WM_USER + 1, PBM_SETPOS = WM_USER + 2, PBM_DELTAPOS = WM_USER + 3, PBM_SETSTEP = WM_USER + 4,
  PBM_STEPIT = WM_USER + 5, PBM_SETRANGE32 = WM_USER + 6, PBM_GETRANGE = WM_USER + 7, PBM_GETPOS = WM_USER + 8,
  PBM_SETBARCOLOR = WM_USER + 9, PBM_GETSTEP = WM_USER + 13, PBM_GETBKCOLOR = WM_USER + 14,
  PBM_GETBARCOLOR = WM_USER + 15, PBM_SETBKCOLOR = 0x2001,
};

struct PBRANGE {
  int iLow;
  int iHigh;
};

namespace plat {

struct ProgressData : ControlData {
  int low = 0;
  int high = 100;
  int pos = 0;
  int step = 10;
  COLORREF barColor = CLR_DEFAULT;
  COLORREF backColor = CLR_DEFAULT;
};

LRESULT ProgressWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace plat

class CProgressCtrl : public CWnd {
  PLAT_DECLARE_DYNAMIC(CProgressCtrl)
 public:
  CProgressCtrl() = default;

  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  void SetRange(short lower, short upper);
  void SetRange32(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  int SetPos(int pos);
  int GetPos() const;
  int OffsetPos(int delta);
  int SetStep(int step);
  int GetStep() const;
  int StepIt();
  COLORREF SetBarColor(COLORREF color);
  COLORREF GetBarColor() const;
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
};
