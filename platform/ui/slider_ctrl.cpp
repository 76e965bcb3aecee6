#include "platform/ui/slider_ctrl.h"

#include <algorithm>
#include <utility>

PLAT_IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

namespace plat {
namespace {

void KeepInRange(SliderData& d) {
  if (d.max < d.min) d.max = d.min;
  d.pos = std::clamp(d.pos, d.min, d.max);
}

UINT TicCount(HWND hwnd, const SliderData& d) {
  if (hwnd->style & TBS_NOTICKS) return 0;
  // The two ends always have a tick; TBS_AUTOTICKS adds one per frequency step between them.
  UINT count = 2 + UINT(d.tics.size());
  if ((hwnd->style & TBS_AUTOTICKS) && d.ticFrequency > 0 && d.max > d.min)
    count = 2 + UINT((d.max - d.min - 1) / d.ticFrequency);
  return count;
}

void Scroll(HWND slider, UINT code, int pos) {
  const UINT bar = (slider->style & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  ::SendMessage(::GetParent(slider), bar, MAKEWPARAM(WORD(code), WORD(SHORT(pos))), reinterpret_cast<LPARAM>(slider));
}

}  // namespace

bool UserMoveSlider(HWND slider, int pos) {
  if (!IsLiveWindow(slider) || (slider->style & WS_DISABLED)) return false;
  auto& d = ControlDataOf<SliderData>(slider);
  d.pos = std::clamp(pos, d.min, d.max);
  pos = d.pos;
  NotifyPeer(slider);
  Scroll(slider, TB_THUMBTRACK, pos);
  if (IsLiveWindow(slider)) Scroll(slider, TB_THUMBPOSITION, pos);
  if (IsLiveWindow(slider)) Scroll(slider, TB_ENDTRACK, 0);
  if (IsLiveWindow(slider)) {
    NMHDR header{};
    SendNotifyToParent(slider, header, NM_RELEASEDCAPTURE);
  }
  return true;
}

LRESULT SliderWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      ControlDataOf<SliderData>(hwnd);
      return 0;
    case TBM_GETPOS:
      return ControlDataOf<SliderData>(hwnd).pos;
    case TBM_SETPOS: {
      auto& d = ControlDataOf<SliderData>(hwnd);
      d.pos = std::clamp(int(lParam), d.min, d.max);
      NotifyPeer(hwnd);
      return 0;
    }
    case TBM_GETRANGEMIN:
      return ControlDataOf<SliderData>(hwnd).min;
    case TBM_GETRANGEMAX:
      return ControlDataOf<SliderData>(hwnd).max;
    case TBM_SETRANGE:
    case TBM_SETRANGEMIN:
    case TBM_SETRANGEMAX: {
      auto& d = ControlDataOf<SliderData>(hwnd);
      if (message == TBM_SETRANGE) {
        d.min = SHORT(LOWORD(lParam));
        d.max = SHORT(HIWORD(lParam));
      } else {
        (message == TBM_SETRANGEMIN ? d.min : d.max) = int(lParam);
      }
      KeepInRange(d);
      NotifyPeer(hwnd);
      return 0;
    }
    case TBM_SETTICFREQ:
      ControlDataOf<SliderData>(hwnd).ticFrequency = std::max(1, int(INT_PTR(wParam)));
      NotifyPeer(hwnd);
      return 0;
    case TBM_SETTIC: {
      auto& d = ControlDataOf<SliderData>(hwnd);
      const int pos = int(lParam);
      if (pos < d.min || pos > d.max) return FALSE;
      d.tics.insert(std::upper_bound(d.tics.begin(), d.tics.end(), pos), pos);
      NotifyPeer(hwnd);
      return TRUE;
    }
    case TBM_GETTIC: {
      const auto& d = ControlDataOf<SliderData>(hwnd);
      const auto index = std::size_t(wParam);
      return index < d.tics.size() ? d.tics[index] : -1;
    }
    case TBM_GETNUMTICS:
      return TicCount(hwnd, ControlDataOf<SliderData>(hwnd));
    case TBM_CLEARTICS:
      ControlDataOf<SliderData>(hwnd).tics.clear();
      NotifyPeer(hwnd);
      return 0;
    case TBM_SETPAGESIZE:
      return std::exchange(ControlDataOf<SliderData>(hwnd).pageSize, int(lParam));
    case TBM_GETPAGESIZE:
      return ControlDataOf<SliderData>(hwnd).pageSize;
    case TBM_SETLINESIZE:
      return std::exchange(ControlDataOf<SliderData>(hwnd).lineSize, int(lParam));
    case TBM_GETLINESIZE:
      return ControlDataOf<SliderData>(hwnd).lineSize;
    case TBM_SETSEL: {
      auto& d = ControlDataOf<SliderData>(hwnd);
      d.selStart = SHORT(LOWORD(lParam));
      d.selEnd = SHORT(HIWORD(lParam));
      NotifyPeer(hwnd);
      return 0;
    }
    case TBM_SETSELSTART:
    case TBM_SETSELEND: {
      auto& d = ControlDataOf<SliderData>(hwnd);
      (message == TBM_SETSELSTART ? d.selStart : d.selEnd) = int(lParam);
      NotifyPeer(hwnd);
      return 0;
    }
    case TBM_GETSELSTART:
      return ControlDataOf<SliderData>(hwnd).selStart;
    case TBM_GETSELEND:
      return ControlDataOf<SliderData>(hwnd).selEnd;
    case TBM_CLEARSEL: {
      auto& d = ControlDataOf<SliderData>(hwnd);
      d.selStart = d.selEnd = 0;
      NotifyPeer(hwnd);
      return 0;
    }
    default:
      return DefaultWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace plat

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  plat::RegisterStandardControls();
  return CWnd::Create(TRACKBAR_CLASS, nullptr, style, rect, parent, id);
}

// Separate minimum and maximum messages: the 16-bit TBM_SETRANGE would cut large ranges.
void CSliderCtrl::SetRange(int minPos, int maxPos, BOOL redraw) {
  SendMessage(TBM_SETRANGEMIN, FALSE, minPos);
  SendMessage(TBM_SETRANGEMAX, WPARAM(redraw), maxPos);
}
void CSliderCtrl::GetRange(int& minPos, int& maxPos) const {
  minPos = GetRangeMin();
  maxPos = GetRangeMax();
}
void CSliderCtrl::SetRangeMin(int minPos, BOOL redraw) { SendMessage(TBM_SETRANGEMIN, WPARAM(redraw), minPos); }
void CSliderCtrl::SetRangeMax(int maxPos, BOOL redraw) { SendMessage(TBM_SETRANGEMAX, WPARAM(redraw), maxPos); }
int CSliderCtrl::GetRangeMin() const { return int(SendMessage(TBM_GETRANGEMIN)); }
int CSliderCtrl::GetRangeMax() const { return int(SendMessage(TBM_GETRANGEMAX)); }
void CSliderCtrl::SetPos(int pos) { SendMessage(TBM_SETPOS, TRUE, pos); }
int CSliderCtrl::GetPos() const { return int(SendMessage(TBM_GETPOS)); }
void CSliderCtrl::SetTicFreq(int frequency) { SendMessage(TBM_SETTICFREQ, WPARAM(INT_PTR(frequency))); }
BOOL CSliderCtrl::SetTic(int pos) { return BOOL(SendMessage(TBM_SETTIC, 0, pos)); }
int CSliderCtrl::GetTic(int index) const { return int(SendMessage(TBM_GETTIC, WPARAM(INT_PTR(index)))); }
UINT CSliderCtrl::GetNumTics() const { return UINT(SendMessage(TBM_GETNUMTICS)); }
void CSliderCtrl::ClearTics(BOOL redraw) { SendMessage(TBM_CLEARTICS, WPARAM(redraw)); }
int CSliderCtrl::SetPageSize(int size) { return int(SendMessage(TBM_SETPAGESIZE, 0, size)); }
int CSliderCtrl::GetPageSize() const { return int(SendMessage(TBM_GETPAGESIZE)); }
int CSliderCtrl::SetLineSize(int size) { return int(SendMessage(TBM_SETLINESIZE, 0, size)); }
int CSliderCtrl::GetLineSize() const { return int(SendMessage(TBM_GETLINESIZE)); }
void CSliderCtrl::SetSelection(int start, int end) {
  SendMessage(TBM_SETSELSTART, FALSE, start);
  SendMessage(TBM_SETSELEND, TRUE, end);
}
void CSliderCtrl::GetSelection(int& start, int& end) const {
  start = int(SendMessage(TBM_GETSELSTART));
  end = int(SendMessage(TBM_GETSELEND));
}
void CSliderCtrl::ClearSel(BOOL redraw) { SendMessage(TBM_CLEARSEL, WPARAM(redraw)); }
