// Controls holding a position in a range: up-down (wxSpinButton), trackbar (wxSlider), progress bar (wxGauge) and
// scroll bar (wxScrollBar). The user's moves go to the core, which decides the position (a scroll bar control does
// not even move itself: its owner sets the new position).
#include <wx/gauge.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>

#include <algorithm>

#include "platform/ui/control_input.h"
#include "platform/ui/progress_ctrl.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/slider_ctrl.h"
#include "platform/ui/spin_ctrl.h"
#include "platform/wx/control_peers.h"
#include "platform/wx/id_map.h"
#include "platform/wx/scroll_bar_mirror.h"

namespace plat::wx {
namespace {

wxPoint At(HWND hwnd) { return wxPoint(hwnd->rect.left, hwnd->rect.top); }
wxSize SizeOf(HWND hwnd) { return wxSize(hwnd->rect.Width(), hwnd->rect.Height()); }

// ---- up-down ----

// wx's up arrow always raises its value; the system's moves towards the range's upper end, which may be below the
// lower one (the default range runs from 100 down to 0). A reversed range is shown mirrored.
class SpinPeer : public ControlPeer {
 public:
  SpinPeer(HWND hwnd, wxWindow* parent) : ControlPeer(hwnd) {
    long style = (hwnd->style & UDS_HORZ) ? wxSP_HORIZONTAL : wxSP_VERTICAL;
    if (hwnd->style & UDS_WRAP) style |= wxSP_WRAP;
    m_spin = new wxSpinButton(parent, WxIdOf(hwnd->id), At(hwnd), SizeOf(hwnd), style);
    auto arrow = [this](wxSpinEvent& event) {
      // The core moves (or refuses, UDN_DELTAPOS); the widget then shows its position.
      event.Veto();
      const int direction = event.GetEventType() == wxEVT_SPIN_UP ? 1 : -1;
      FromUser([&] { UserInput::SpinArrow(Handle(), direction); });
    };
    m_spin->Bind(wxEVT_SPIN_UP, arrow);
    m_spin->Bind(wxEVT_SPIN_DOWN, arrow);
    Adopt(m_spin);
  }

 protected:
  void Mirror(HWND hwnd) override {
    const auto& d = ControlDataOf<SpinData>(hwnd);
    const int low = std::min(d.lower, d.upper);
    const int high = std::max(d.lower, d.upper);
    const int pos = std::clamp(d.pos, low, high);
    const int value = d.lower > d.upper ? d.lower + d.upper - pos : pos;
    if (m_spin->GetMin() != low || m_spin->GetMax() != high) m_spin->SetRange(low, high);
    if (m_spin->GetValue() != value) m_spin->SetValue(value);
  }

 private:
  wxSpinButton* m_spin = nullptr;
};

// ---- trackbar ----

long SliderStyle(DWORD style) {
  long wxStyle = (style & TBS_VERT) ? wxSL_VERTICAL : wxSL_HORIZONTAL;
  if (style & TBS_AUTOTICKS) wxStyle |= wxSL_AUTOTICKS;
  if (style & TBS_BOTH)
    wxStyle |= wxSL_BOTH;
  else if (style & TBS_TOP)
    wxStyle |= (style & TBS_VERT) ? wxSL_LEFT : wxSL_TOP;
  if (style & TBS_REVERSED) wxStyle |= wxSL_INVERSE;
  return wxStyle;
}

class SliderPeer : public ControlPeer {
 public:
  SliderPeer(HWND hwnd, wxWindow* parent) : ControlPeer(hwnd) {
    m_slider = new wxSlider(parent, WxIdOf(hwnd->id), 0, 0, 100, At(hwnd), SizeOf(hwnd), SliderStyle(hwnd->style));
    m_slider->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
      const int pos = m_slider->GetValue();
      if (IsLiveWindow(Handle()) && ControlDataOf<SliderData>(Handle()).pos == pos) return;
      FromUser([&] { UserInput::MoveSlider(Handle(), pos); });
    });
    Adopt(m_slider);
  }

 protected:
  void Mirror(HWND hwnd) override {
    const auto& d = ControlDataOf<SliderData>(hwnd);
    const int high = std::max(d.min, d.max);
    if (m_slider->GetMin() != d.min || m_slider->GetMax() != high) m_slider->SetRange(d.min, high);
    const int pos = std::clamp(d.pos, d.min, high);
    if (m_slider->GetValue() != pos) m_slider->SetValue(pos);
    if (m_slider->GetPageSize() != d.pageSize) m_slider->SetPageSize(d.pageSize);
    if (m_slider->GetLineSize() != d.lineSize) m_slider->SetLineSize(d.lineSize);
    if ((hwnd->style & TBS_AUTOTICKS) && d.ticFrequency != m_ticFrequency && d.ticFrequency > 0) {
      m_ticFrequency = d.ticFrequency;
      m_slider->SetTickFreq(m_ticFrequency);
    }
  }

 private:
  wxSlider* m_slider = nullptr;
  int m_ticFrequency = 0;
};

// ---- progress bar ----

class ProgressPeer : public ControlPeer {
 public:
  ProgressPeer(HWND hwnd, wxWindow* parent) : ControlPeer(hwnd) {
    long style = (hwnd->style & PBS_VERTICAL) ? wxGA_VERTICAL : wxGA_HORIZONTAL;
    if (hwnd->style & PBS_SMOOTH) style |= wxGA_SMOOTH;
    m_gauge = new wxGauge(parent, WxIdOf(hwnd->id), 100, At(hwnd), SizeOf(hwnd), style);
    Adopt(m_gauge);
  }

 protected:
  void Mirror(HWND hwnd) override {
    const auto& d = ControlDataOf<ProgressData>(hwnd);
    const int range = std::max(d.high - d.low, 1);
    if (m_gauge->GetRange() != range) m_gauge->SetRange(range);
    const int value = std::clamp(d.pos - d.low, 0, range);
    if (m_gauge->GetValue() != value) m_gauge->SetValue(value);
  }

 private:
  wxGauge* m_gauge = nullptr;
};

// ---- scroll bar ----

class ScrollBarPeer : public ControlPeer {
 public:
  ScrollBarPeer(HWND hwnd, wxWindow* parent) : ControlPeer(hwnd) {
    const long style = (hwnd->style & SBS_VERT) ? wxSB_VERTICAL : wxSB_HORIZONTAL;
    m_bar = new wxScrollBar(parent, WxIdOf(hwnd->id), At(hwnd), SizeOf(hwnd), style);
    BindScrollEvents(
        *m_bar, [this] { return Minimum(); },
        [this](UINT code, int pos) { FromUser([&] { UserInput::Scroll(Handle(), code, pos); }); }, m_dragging);
    Adopt(m_bar);
  }

 protected:
  void Mirror(HWND hwnd) override {
    MirrorScrollState(*m_bar, ControlDataOf<ScrollBarData>(hwnd).state, m_dragging);
  }

 private:
  int Minimum() const {
    return IsLiveWindow(Handle()) ? ControlDataOf<ScrollBarData>(Handle()).state.min : 0;
  }

  wxScrollBar* m_bar = nullptr;
  bool m_dragging = false;
};

}  // namespace

WidgetPeer* MakeSpinPeer(HWND hwnd, wxWindow* parent) { return new SpinPeer(hwnd, parent); }
WidgetPeer* MakeSliderPeer(HWND hwnd, wxWindow* parent) { return new SliderPeer(hwnd, parent); }
WidgetPeer* MakeProgressPeer(HWND hwnd, wxWindow* parent) { return new ProgressPeer(hwnd, parent); }
WidgetPeer* MakeScrollBarPeer(HWND hwnd, wxWindow* parent) { return new ScrollBarPeer(hwnd, parent); }

}  // namespace plat::wx
