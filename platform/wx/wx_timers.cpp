#include "platform/wx/wx_timers.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/timer.h>

#include "platform/ui/wnd.h"
#include "platform/wx/wx_app.h"

namespace plat::wx {

class WxTimerService::Timer : public wxTimer {
 public:
  Timer(HWND hwnd, UINT_PTR id) : m_hwnd(hwnd), m_id(id) {}
  void Notify() override {
    if (IsLiveWindow(m_hwnd)) Guarded([this] { ::SendMessage(m_hwnd, WM_TIMER, WPARAM(m_id), 0); });
  }

 private:
  HWND m_hwnd;
  UINT_PTR m_id;
};

WxTimerService::WxTimerService() = default;

WxTimerService::~WxTimerService() {
  for (auto& [key, timer] : m_timers) timer->Stop();
}

UINT_PTR WxTimerService::Set(HWND hwnd, UINT_PTR id, UINT elapseMs) {
  auto& timer = m_timers[{hwnd, id}];
  if (!timer) timer = std::make_unique<Timer>(hwnd, id);
  timer->Start(int(elapseMs == 0 ? 1 : std::min<UINT>(elapseMs, 0x7FFFFFFF)));
  return id == 0 ? 1 : id;
}

bool WxTimerService::Kill(HWND hwnd, UINT_PTR id) {
  auto it = m_timers.find({hwnd, id});
  if (it == m_timers.end()) return false;
  Retire(std::move(it->second));
  m_timers.erase(it);
  return true;
}

void WxTimerService::KillAll(HWND hwnd) {
  // Keys order by window first: the window's timers sit together.
  auto it = m_timers.lower_bound({hwnd, 0});
  while (it != m_timers.end() && it->first.first == hwnd) {
    Retire(std::move(it->second));
    it = m_timers.erase(it);
  }
}

void WxTimerService::Retire(std::unique_ptr<Timer> timer) {
  timer->Stop();
  m_retired.push_back(std::move(timer));
  if (m_sweepPending || !wxTheApp) return;
  m_sweepPending = true;
  wxTheApp->CallAfter([this] {
    m_sweepPending = false;
    m_retired.clear();
  });
}

}  // namespace plat::wx
