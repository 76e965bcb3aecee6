#include "platform/ui/progress_ctrl.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

PLAT_IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

namespace plat {
namespace {

int Clamp(const ProgressData& d, long long pos) {
  return int(std::clamp<long long>(pos, std::min(d.low, d.high), std::max(d.low, d.high)));
}

LRESULT SetRange(HWND hwnd, int low, int high) {
  auto& d = ControlDataOf<ProgressData>(hwnd);
  const LRESULT old = LRESULT(DWORD(MAKELONG(WORD(d.low), WORD(d.high))));
  d.low = low;
  d.high = high;
  d.pos = Clamp(d, d.pos);
  NotifyPeer(hwnd);
  return old;
}

LRESULT SetPos(HWND hwnd, long long pos) {
  auto& d = ControlDataOf<ProgressData>(hwnd);
  const int old = d.pos;
  d.pos = Clamp(d, pos);
  NotifyPeer(hwnd);
  return old;
}

}  // namespace

LRESULT ProgressWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      ControlDataOf<ProgressData>(hwnd);
      return 0;
    case PBM_SETRANGE:
      return SetRange(hwnd, LOWORD(lParam), HIWORD(lParam));
    case PBM_SETRANGE32:
      return SetRange(hwnd, int(INT_PTR(wParam)), int(lParam));
    case PBM_GETRANGE: {
      const auto& d = ControlDataOf<ProgressData>(hwnd);
      if (auto* range = reinterpret_cast<PBRANGE*>(lParam)) *range = {d.low, d.high};
      return wParam ? d.low : d.high;
    }
    case PBM_SETPOS:
      return SetPos(hwnd, int(INT_PTR(wParam)));
    case PBM_DELTAPOS:
      return SetPos(hwnd, (long long)ControlDataOf<ProgressData>(hwnd).pos + int(INT_PTR(wParam)));
    case PBM_GETPOS:
      return ControlDataOf<ProgressData>(hwnd).pos;
    case PBM_SETSTEP:
      return std::exchange(ControlDataOf<ProgressData>(hwnd).step, int(INT_PTR(wParam)));
    case PBM_GETSTEP:
      return ControlDataOf<ProgressData>(hwnd).step;
    case PBM_STEPIT: {
      auto& d = ControlDataOf<ProgressData>(hwnd);
      const int old = d.pos;
      long long pos = (long long)d.pos + d.step;
      const int span = std::abs(d.high - d.low);
      const int low = std::min(d.low, d.high);
      const int high = std::max(d.low, d.high);
      // Past an end the bar starts over from the other one.
      if (span > 0 && pos > high) pos = low + (pos - low) % span;
      if (span > 0 && pos < low) pos = high - (high - pos) % span;
      d.pos = Clamp(d, pos);
      NotifyPeer(hwnd);
      return old;
    }
    case PBM_SETBARCOLOR:
    case PBM_SETBKCOLOR: {
      auto& d = ControlDataOf<ProgressData>(hwnd);
      const COLORREF old = std::exchange(message == PBM_SETBARCOLOR ? d.barColor : d.backColor, COLORREF(lParam));
      NotifyPeer(hwnd);
      return old;
    }
    case PBM_GETBARCOLOR:
      return ControlDataOf<ProgressData>(hwnd).barColor;
    case PBM_GETBKCOLOR:
      return ControlDataOf<ProgressData>(hwnd).backColor;
    default:
      return DefaultWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace plat

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  plat::RegisterStandardControls();
  return CWnd::Create(PROGRESS_CLASS, nullptr, style, rect, parent, id);
}

void CProgressCtrl::SetRange(short lower, short upper) {
  SendMessage(PBM_SETRANGE, 0, MAKELPARAM(WORD(lower), WORD(upper)));
}
void CProgressCtrl::SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, WPARAM(INT_PTR(lower)), upper); }
void CProgressCtrl::GetRange(int& lower, int& upper) const {
  PBRANGE range{0, 0};
  SendMessage(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
  lower = range.iLow;
  upper = range.iHigh;
}
int CProgressCtrl::SetPos(int pos) { return int(SendMessage(PBM_SETPOS, WPARAM(INT_PTR(pos)))); }
int CProgressCtrl::GetPos() const { return int(SendMessage(PBM_GETPOS)); }
int CProgressCtrl::OffsetPos(int delta) { return int(SendMessage(PBM_DELTAPOS, WPARAM(INT_PTR(delta)))); }
int CProgressCtrl::SetStep(int step) { return int(SendMessage(PBM_SETSTEP, WPARAM(INT_PTR(step)))); }
int CProgressCtrl::GetStep() const { return int(SendMessage(PBM_GETSTEP)); }
int CProgressCtrl::StepIt() { return int(SendMessage(PBM_STEPIT)); }
COLORREF CProgressCtrl::SetBarColor(COLORREF color) { return COLORREF(SendMessage(PBM_SETBARCOLOR, 0, LPARAM(color))); }
COLORREF CProgressCtrl::GetBarColor() const { return COLORREF(SendMessage(PBM_GETBARCOLOR)); }
COLORREF CProgressCtrl::SetBkColor(COLORREF color) { return COLORREF(SendMessage(PBM_SETBKCOLOR, 0, LPARAM(color))); }
COLORREF CProgressCtrl::GetBkColor() const { return COLORREF(SendMessage(PBM_GETBKCOLOR)); }
