#include "platform/ui/spin_ctrl.h"

#include <algorithm>
#include <utility>

PLAT_IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace plat {
namespace {

constexpr int kDefaultWidth = 16;

int Low(const SpinData& d) { return std::min(d.lower, d.upper); }
int High(const SpinData& d) { return std::max(d.lower, d.upper); }
int Clamp(const SpinData& d, int pos) { return std::clamp(pos, Low(d), High(d)); }

// The buddy's text: decimal with thousands separators (none with UDS_NOTHOUSANDS), or hexadecimal. Never the
// process locale.
CString FormatPos(HWND hwnd, const SpinData& d) {
  CString text;
  if (d.base == 16) {
    text.Format(u"0x%X", unsigned(d.pos));
    return text;
  }
  const long long value = d.pos;
  CString digits;
  digits.Format(u"%lld", value < 0 ? -value : value);
  if (!(hwnd->style & UDS_NOTHOUSANDS))
    for (int i = digits.GetLength() - 3; i > 0; i -= 3) digits.Insert(i, u',');
  return value < 0 ? u'-' + digits : digits;
}

// Reads the buddy's text as the up-down control writes it; false when it is no number of the range.
bool ParseBuddy(const SpinData& d, int& out) {
  CString text = d.buddy->text;
  text.Remove(u',');
  text.Trim();
  const char16_t* s = text.GetString();
  bool negative = false;
  if (*s == u'-' || *s == u'+') negative = *s++ == u'-';
  int base = d.base;
  if (base == 16 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X')) s += 2;
  if (!*s) return false;
  long long value = 0;
  for (; *s; ++s) {
    int digit = -1;
    if (*s >= u'0' && *s <= u'9') digit = *s - u'0';
    if (base == 16 && *s >= u'a' && *s <= u'f') digit = *s - u'a' + 10;
    if (base == 16 && *s >= u'A' && *s <= u'F') digit = *s - u'A' + 10;
    if (digit < 0) return false;
    value = value * base + digit;
    if (value > 0xFFFFFFFFLL) return false;
  }
  if (negative) value = -value;
  if (value < Low(d) || value > High(d)) return false;
  out = int(value);
  return true;
}

bool TakesBuddyText(HWND hwnd, const SpinData& d) {
  return (hwnd->style & UDS_SETBUDDYINT) && IsLiveWindow(d.buddy);
}

// The position as the buddy shows it; false when the buddy's text is not a position.
bool RefreshFromBuddy(HWND hwnd, SpinData& d) {
  if (!TakesBuddyText(hwnd, d)) return true;
  int value = 0;
  if (!ParseBuddy(d, value)) return false;
  d.pos = value;
  return true;
}

void WriteBuddy(HWND hwnd) {
  auto* d = FindControlData<SpinData>(hwnd);
  if (d && TakesBuddyText(hwnd, *d)) ::SetWindowText(d->buddy, FormatPos(hwnd, *d));
}

// UDS_ALIGNRIGHT/LEFT put the arrows at the buddy's edge and narrow the buddy by their width.
void AlignToBuddy(HWND hwnd, HWND buddy) {
  if (!(hwnd->style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) || !IsLiveWindow(buddy) || buddy->parent != hwnd->parent)
    return;
  const CRect b = buddy->rect;
  const int width = hwnd->rect.Width() > 0 ? hwnd->rect.Width() : kDefaultWidth;
  if (hwnd->style & UDS_ALIGNRIGHT) {
    ::MoveWindow(buddy, b.left, b.top, std::max(0, b.Width() - width), b.Height(), TRUE);
    ::MoveWindow(hwnd, b.right - width, b.top, width, b.Height(), TRUE);
  } else {
    ::MoveWindow(buddy, b.left + width, b.top, std::max(0, b.Width() - width), b.Height(), TRUE);
    ::MoveWindow(hwnd, b.left, b.top, width, b.Height(), TRUE);
  }
}

HWND SetBuddy(HWND hwnd, HWND buddy) {
  HWND old = std::exchange(ControlDataOf<SpinData>(hwnd).buddy, IsLiveWindow(buddy) ? buddy : nullptr);
  AlignToBuddy(hwnd, buddy);
  WriteBuddy(hwnd);
  NotifyPeer(hwnd);
  return old;
}

int SetPos(HWND hwnd, int pos) {
  auto& d = ControlDataOf<SpinData>(hwnd);
  const int old = d.pos;
  d.pos = Clamp(d, pos);
  NotifyPeer(hwnd);
  WriteBuddy(hwnd);
  return old;
}

UINT StepAfter(const SpinData& d, UINT heldSeconds) {
  UINT step = 1;
  for (const UDACCEL& accel : d.accels)
    if (accel.nSec <= heldSeconds) step = accel.nInc;
  return step;
}

}  // namespace

bool UserSpinArrow(HWND spin, int direction, UINT heldSeconds) {
  if (!IsLiveWindow(spin) || (spin->style & WS_DISABLED) || direction == 0) return false;
  auto& d = ControlDataOf<SpinData>(spin);
  RefreshFromBuddy(spin, d);
  // "Up" moves toward the upper end, whichever way the range runs.
  int delta = int(StepAfter(d, heldSeconds)) * (direction > 0 ? 1 : -1);
  if (d.lower > d.upper) delta = -delta;
  NMUPDOWN change{};
  change.iPos = d.pos;
  change.iDelta = delta;
  if (SendNotifyToParent(spin, change.hdr, UDN_DELTAPOS) != 0 || !IsLiveWindow(spin)) return true;
  auto& now = ControlDataOf<SpinData>(spin);
  long long pos = (long long)now.pos + change.iDelta;
  if (pos < Low(now) || pos > High(now)) {
    if (spin->style & UDS_WRAP)
      pos = pos > High(now) ? Low(now) : High(now);
    else
      pos = std::clamp<long long>(pos, Low(now), High(now));
  }
  now.pos = int(pos);
  NotifyPeer(spin);
  WriteBuddy(spin);
  if (!IsLiveWindow(spin)) return true;
  const UINT bar = (spin->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
  HWND parent = ::GetParent(spin);
  const WORD shown = WORD(SHORT(ControlDataOf<SpinData>(spin).pos));
  ::SendMessage(parent, bar, MAKEWPARAM(SB_THUMBPOSITION, shown), reinterpret_cast<LPARAM>(spin));
  if (IsLiveWindow(spin)) ::SendMessage(parent, bar, MAKEWPARAM(SB_ENDSCROLL, shown), reinterpret_cast<LPARAM>(spin));
  return true;
}

LRESULT SpinWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      ControlDataOf<SpinData>(hwnd);
      if ((hwnd->style & UDS_AUTOBUDDY) && (hwnd->style & WS_CHILD) && hwnd->parent) {
        // The buddy is the window made just before, the previous one in tab order.
        const auto& siblings = hwnd->parent->children;
        auto it = std::find(siblings.begin(), siblings.end(), hwnd);
        if (it != siblings.begin() && it != siblings.end()) SetBuddy(hwnd, *(it - 1));
      }
      return 0;
    case UDM_SETRANGE: {
      auto& d = ControlDataOf<SpinData>(hwnd);
      d.upper = SHORT(LOWORD(lParam));
      d.lower = SHORT(HIWORD(lParam));
      NotifyPeer(hwnd);
      return 0;
    }
    case UDM_GETRANGE: {
      const auto& d = ControlDataOf<SpinData>(hwnd);
      return LRESULT(DWORD(MAKELONG(WORD(SHORT(d.upper)), WORD(SHORT(d.lower)))));
    }
    case UDM_SETRANGE32: {
      auto& d = ControlDataOf<SpinData>(hwnd);
      d.lower = int(INT_PTR(wParam));
      d.upper = int(lParam);
      NotifyPeer(hwnd);
      return 0;
    }
    case UDM_GETRANGE32: {
      const auto& d = ControlDataOf<SpinData>(hwnd);
      if (wParam) *reinterpret_cast<int*>(wParam) = d.lower;
      if (lParam) *reinterpret_cast<int*>(lParam) = d.upper;
      return 0;
    }
    case UDM_SETPOS:
      return SetPos(hwnd, SHORT(LOWORD(lParam)));
    case UDM_SETPOS32:
      return SetPos(hwnd, int(lParam));
    case UDM_GETPOS: {
      auto& d = ControlDataOf<SpinData>(hwnd);
      const bool ok = RefreshFromBuddy(hwnd, d);
      return LRESULT(DWORD(MAKELONG(WORD(SHORT(d.pos)), WORD(ok ? 0 : 1))));
    }
    case UDM_GETPOS32: {
      auto& d = ControlDataOf<SpinData>(hwnd);
      const bool ok = RefreshFromBuddy(hwnd, d);
      if (lParam) *reinterpret_cast<BOOL*>(lParam) = ok ? FALSE : TRUE;
      return d.pos;
    }
    case UDM_SETBUDDY:
      return reinterpret_cast<LRESULT>(SetBuddy(hwnd, reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY: {
      HWND buddy = ControlDataOf<SpinData>(hwnd).buddy;
      return reinterpret_cast<LRESULT>(IsLiveWindow(buddy) ? buddy : nullptr);
    }
    case UDM_SETACCEL: {
      const auto* accels = reinterpret_cast<const UDACCEL*>(lParam);
      if (!accels || wParam == 0) return FALSE;
      ControlDataOf<SpinData>(hwnd).accels.assign(accels, accels + wParam);
      return TRUE;
    }
    case UDM_GETACCEL: {
      const auto& d = ControlDataOf<SpinData>(hwnd);
      if (auto* out = reinterpret_cast<UDACCEL*>(lParam))
        std::copy_n(d.accels.begin(), std::min<std::size_t>(wParam, d.accels.size()), out);
      return LRESULT(d.accels.size());
    }
    case UDM_SETBASE: {
      if (wParam != 10 && wParam != 16) return 0;
      const int old = std::exchange(ControlDataOf<SpinData>(hwnd).base, int(wParam));
      WriteBuddy(hwnd);
      return old;
    }
    case UDM_GETBASE:
      return ControlDataOf<SpinData>(hwnd).base;
    default:
      return DefaultWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace plat

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  plat::RegisterStandardControls();
  return CWnd::Create(UPDOWN_CLASS, nullptr, style, rect, parent, id);
}

void CSpinButtonCtrl::SetRange(short lower, short upper) {
  SendMessage(UDM_SETRANGE, 0, MAKELPARAM(WORD(upper), WORD(lower)));
}
void CSpinButtonCtrl::SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, WPARAM(INT_PTR(lower)), upper); }
DWORD CSpinButtonCtrl::GetRange() const { return DWORD(SendMessage(UDM_GETRANGE)); }
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const { GetRange32(lower, upper); }
void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}
int CSpinButtonCtrl::SetPos(int pos) { return int(SHORT(SendMessage(UDM_SETPOS, 0, MAKELPARAM(WORD(SHORT(pos)), 0)))); }
int CSpinButtonCtrl::GetPos() const { return int(SendMessage(UDM_GETPOS)); }
int CSpinButtonCtrl::SetPos32(int pos) { return int(SendMessage(UDM_SETPOS32, 0, pos)); }
int CSpinButtonCtrl::GetPos32(BOOL* error) const {
  return int(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  return CWnd::FromHandle(
      reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr))));
}
CWnd* CSpinButtonCtrl::GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
BOOL CSpinButtonCtrl::SetAccel(int count, UDACCEL* accels) {
  return BOOL(SendMessage(UDM_SETACCEL, WPARAM(std::max(count, 0)), reinterpret_cast<LPARAM>(accels)));
}
UINT CSpinButtonCtrl::GetAccel(int count, UDACCEL* accels) const {
  return UINT(SendMessage(UDM_GETACCEL, WPARAM(std::max(count, 0)), reinterpret_cast<LPARAM>(accels)));
}
int CSpinButtonCtrl::SetBase(int base) { return int(SendMessage(UDM_SETBASE, WPARAM(std::max(base, 0)))); }
UINT CSpinButtonCtrl::GetBase() const { return UINT(SendMessage(UDM_GETBASE)); }
