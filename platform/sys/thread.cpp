#include "platform/sys/thread.h"

#include <condition_variable>
#include <future>

namespace plat {

void Thread::Start(Body body) {
  Join();
  m_stop = false;
  m_running = true;
  m_thread = std::thread([this, body = std::move(body)] {
    body(m_stop);
    m_running = false;
  });
}

void Thread::Join() {
  if (m_thread.joinable()) m_thread.join();
}

namespace {

// Static initialisation runs on the main thread: it is the interface thread unless the application says otherwise.
const std::thread::id g_mainThread = std::this_thread::get_id();

struct DispatcherState {
  std::mutex mutex;
  std::deque<UiDispatcher::Call> queue;
  UiDispatcher::Poster poster;
  std::thread::id uiThread = g_mainThread;
};

DispatcherState& State() {
  static auto* state = new DispatcherState;
  return *state;
}

}  // namespace

void UiDispatcher::Post(Call call) {
  auto& s = State();
  Poster poster;
  {
    std::lock_guard lock(s.mutex);
    poster = s.poster;
    if (!poster) {
      s.queue.push_back(std::move(call));
      return;
    }
  }
  poster(std::move(call));
}

void UiDispatcher::Invoke(const Call& call) {
  if (OnUiThread()) {
    call();
    return;
  }
  std::promise<void> done;
  auto finished = done.get_future();
  Post([&] {
    call();
    done.set_value();
  });
  finished.wait();
}

int UiDispatcher::Drain() {
  auto& s = State();
  int ran = 0;
  for (;;) {
    Call call;
    {
      std::lock_guard lock(s.mutex);
      if (s.queue.empty()) return ran;
      call = std::move(s.queue.front());
      s.queue.pop_front();
    }
    call();
    ++ran;
  }
}

void UiDispatcher::SetPoster(Poster poster) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.poster = std::move(poster);
}

void UiDispatcher::SetUiThread(std::thread::id id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.uiThread = id;
}

bool UiDispatcher::OnUiThread() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return s.uiThread == std::this_thread::get_id();
}

}  // namespace plat
