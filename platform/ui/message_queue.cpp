#include "platform/ui/message_queue.h"

#include <deque>
#include <map>
#include <mutex>
#include <unordered_set>

#include "platform/base/timex.h"

namespace plat {
namespace {

struct QueueState {
  std::mutex mutex;
  std::deque<MSG> messages;
  std::function<void()> wake;
  bool quit = false;
  int exitCode = 0;
  std::function<BOOL(MSG*)> preTranslate;
};

QueueState& Queue() {
  static auto* state = new QueueState;
  return *state;
}

// Windows whose paint is pending, found by walking the live windows would cost a scan per pump; the invalidating
// side registers them here instead.
std::unordered_set<HWND>& PendingPaints() {
  static auto* set = new std::unordered_set<HWND>;
  return *set;
}

class HeadlessTimers : public TimerService {
 public:
  UINT_PTR Set(HWND hwnd, UINT_PTR id, UINT elapseMs) override {
    Timer& t = m_timers[{hwnd, id}];
    t.elapse = elapseMs == 0 ? 1 : elapseMs;
    t.due = GetTickCount() + t.elapse;
    return id == 0 ? 1 : id;
  }
  bool Kill(HWND hwnd, UINT_PTR id) override { return m_timers.erase({hwnd, id}) > 0; }
  void KillAll(HWND hwnd) override {
    for (auto it = m_timers.begin(); it != m_timers.end();) it = it->first.first == hwnd ? m_timers.erase(it) : ++it;
  }
  int RunDue() override {
    const DWORD now = GetTickCount();
    std::vector<std::pair<HWND, UINT_PTR>> due;
    for (auto& [key, t] : m_timers) {
      // Wrap-safe: due when now is not before t.due.
      if (std::int32_t(now - t.due) >= 0) {
        due.push_back(key);
        t.due = now + t.elapse;  // like the system, late timers fire once, not once per missed period
      }
    }
    for (auto& [hwnd, id] : due) SendMessage(hwnd, WM_TIMER, WPARAM(id), 0);
    return int(due.size());
  }

 private:
  struct Timer {
    DWORD elapse = 1;
    DWORD due = 0;
  };
  std::map<std::pair<HWND, UINT_PTR>, Timer> m_timers;
};

TimerService*& InstalledTimers() {
  static TimerService* service = nullptr;
  return service;
}

}  // namespace

void NotePendingPaint(HWND hwnd) { PendingPaints().insert(hwnd); }
void ForgetPendingPaint(HWND hwnd) { PendingPaints().erase(hwnd); }

void MessageQueue::Post(const MSG& msg) {
  auto& q = Queue();
  std::function<void()> wake;
  {
    std::lock_guard lock(q.mutex);
    q.messages.push_back(msg);
    wake = q.wake;
  }
  if (wake) wake();
}

int MessageQueue::Pump() {
  auto& q = Queue();
  int ran = 0;
  for (;;) {
    MSG msg;
    {
      std::lock_guard lock(q.mutex);
      if (q.messages.empty()) break;
      msg = q.messages.front();
      q.messages.pop_front();
    }
    if (msg.hwnd == nullptr || IsLiveWindow(msg.hwnd)) {
      if (msg.message >= WM_MOUSEMOVE && msg.message <= WM_MOUSEHWHEEL)
        DispatchInputMessage(msg);
      else if (msg.message >= WM_KEYDOWN && msg.message <= WM_SYSCHAR)
        DispatchInputMessage(msg);
      else if (msg.hwnd)
        SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    }
    ++ran;
  }
  TimerService::Get().RunDue();
  auto& paints = PendingPaints();
  while (!paints.empty()) {
    HWND hwnd = *paints.begin();
    paints.erase(paints.begin());
    if (IsLiveWindow(hwnd) && hwnd->needsPaint) UpdateWindow(hwnd);
  }
  return ran;
}

void MessageQueue::Forget(HWND hwnd) {
  auto& q = Queue();
  {
    std::lock_guard lock(q.mutex);
    std::erase_if(q.messages, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
  }
  ForgetPendingPaint(hwnd);
  TimerService::Get().KillAll(hwnd);
}

bool MessageQueue::Empty() {
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  return q.messages.empty();
}

void MessageQueue::SetWakeHandler(std::function<void()> wake) {
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  q.wake = std::move(wake);
}

void MessageQueue::RequestQuit(int exitCode) {
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  q.quit = true;
  q.exitCode = exitCode;
}

bool MessageQueue::QuitRequested() {
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  return q.quit;
}

int MessageQueue::ExitCode() {
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  return q.exitCode;
}

void MessageQueue::ResetQuit() {
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  q.quit = false;
  q.exitCode = 0;
}

void SetPreTranslateHook(std::function<BOOL(MSG*)> hook) {
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  q.preTranslate = std::move(hook);
}

bool DispatchInputMessage(MSG msg) {
  if (!IsLiveWindow(msg.hwnd)) return false;
  std::function<BOOL(MSG*)> hook;
  {
    auto& q = Queue();
    std::lock_guard lock(q.mutex);
    hook = q.preTranslate;
  }
  if (hook && hook(&msg)) return true;
  for (HWND h = msg.hwnd; h; h = h->parent) {
    if (h->wnd && h->wnd->PreTranslateMessage(&msg)) return true;
    if (!IsLiveWindow(msg.hwnd)) return true;
  }
  SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  return false;
}

TimerService& TimerService::Get() {
  static HeadlessTimers headless;
  TimerService* installed = InstalledTimers();
  return installed ? *installed : headless;
}

void TimerService::Install(TimerService* service) { InstalledTimers() = service; }

}  // namespace plat
