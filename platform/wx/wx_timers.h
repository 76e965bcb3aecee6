// SetTimer on wx: one wxTimer per (window, id), each tick sending WM_TIMER to the window.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/message_queue.h"

namespace plat::wx {

class WxTimerService : public TimerService {
 public:
  WxTimerService();
  ~WxTimerService() override;

  // Setting a timer that exists starts it over with the new period.
  UINT_PTR Set(HWND hwnd, UINT_PTR id, UINT elapseMs) override;
  bool Kill(HWND hwnd, UINT_PTR id) override;
  void KillAll(HWND hwnd) override;
  // wx delivers the ticks itself.
  int RunDue() override { return 0; }

 private:
  class Timer;
  using Key = std::pair<HWND, UINT_PTR>;
  // A timer may be killed by its own tick: it stops at once and goes after the event.
  void Retire(std::unique_ptr<Timer> timer);

  std::map<Key, std::unique_ptr<Timer>> m_timers;
  std::vector<std::unique_ptr<Timer>> m_retired;
  bool m_sweepPending = false;
};

}  // namespace plat::wx
