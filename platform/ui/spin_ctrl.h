// The up-down control (class "msctls_updown32"): a position in a range, moved by its arrows. An arrow press asks
// the parent first (UDN_DELTAPOS, a non-zero answer cancels), then moves, writes the position into the buddy
// window with UDS_SETBUDDYINT, and sends WM_VSCROLL/WM_HSCROLL (SB_THUMBPOSITION, then SB_ENDSCROLL).
#pragma once

#include <vector>

#include "platform/ui/control_support.h"
#include "platform/ui/wnd.h"

inline constexpr char16_t UPDOWN_CLASS[] = u"msctls_updown32";

enum : DWORD {
  UDS_WRAP = 0x0001, UDS_SETBUDDYINT = 0x0002, UDS_ALIGNRIGHT = 0x0004, UDS_ALIGNLEFT = 0x0008,
  UDS_AUTOBUDDY = 0x0010, UDS_ARROWKEYS = 0x0020, UDS_HORZ = 0x0040, UDS_NOTHOUSANDS = 0x0080,
  UDS_HOTTRACK = 0x0100,
};
enum : UINT {
  UDM_SETRANGE = WM_USER + 101, UDM_GETRANGE = WM_USER + 102, UDM_SETPOS = WM_USER + 103,
  UDM_GETPOS = WM_USER + 104, UDM_SETBUDDY = WM_USER + 105, UDM_GETBUDDY = WM_USER + 106,
  UDM_SETACCEL = WM_USER + 107, UDM_GETACCEL = WM_USER + 108, UDM_SETBASE = WM_USER + 109,
  UDM_GETBASE = WM_USER + 110, UDM_SETRANGE32 = WM_USER + 111, UDM_GETRANGE32 = WM_USER + 112,
  UDM_SETPOS32 = WM_USER + 113, UDM_GETPOS32 = WM_USER + 114,
};

// After the arrow is held nSec seconds, one step moves by nInc.
struct UDACCEL {
  UINT nSec;
  UINT nInc;
};

struct NMUPDOWN {
  NMHDR hdr;
  int iPos;
  int iDelta;
};
using LPNMUPDOWN = NMUPDOWN*;

namespace plat {

struct SpinData : ControlData {
  int lower = 100;  // the system's default range runs from 100 down to 0
  int upper = 0;
  int pos = 0;
  HWND buddy = nullptr;
  int base = 10;
  std::vector<UDACCEL> accels{{0, 1}, {2, 5}, {5, 20}};
};

LRESULT SpinWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The user presses the up (direction > 0) or down arrow, having held it `heldSeconds` (which picks the
// acceleration step). Answers whether the press was taken (not disabled).
bool UserSpinArrow(HWND spin, int direction, UINT heldSeconds = 0);

}  // namespace plat

class CSpinButtonCtrl : public CWnd {
  PLAT_DECLARE_DYNAMIC(CSpinButtonCtrl)
 public:
  CSpinButtonCtrl() = default;

  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  void SetRange(short lower, short upper);
  void SetRange32(int lower, int upper);
  DWORD GetRange() const;
  void GetRange(int& lower, int& upper) const;
  void GetRange32(int& lower, int& upper) const;
  int SetPos(int pos);
  int GetPos() const;
  int SetPos32(int pos);
  int GetPos32(BOOL* error = nullptr) const;
  CWnd* SetBuddy(CWnd* buddy);
  CWnd* GetBuddy() const;
  BOOL SetAccel(int count, UDACCEL* accels);
  UINT GetAccel(int count, UDACCEL* accels) const;
  int SetBase(int base);
  UINT GetBase() const;
};
