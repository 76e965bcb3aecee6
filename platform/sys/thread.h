// Worker threads and the hand-over of work to the interface thread. GTK is single-threaded: a worker touches no
// window; it posts a call that the interface thread runs.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace plat {

// A worker thread with a cooperative stop flag. The destructor asks the body to stop and joins it.
class Thread {
 public:
  using Body = std::function<void(const std::atomic<bool>& stopRequested)>;

  Thread() = default;
  explicit Thread(Body body) { Start(std::move(body)); }
  ~Thread() { StopAndJoin(); }
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  void Start(Body body);
  void RequestStop() { m_stop = true; }
  bool StopRequested() const { return m_stop; }
  void Join();
  void StopAndJoin() {
    RequestStop();
    Join();
  }
  bool IsRunning() const { return m_running; }

 private:
  std::thread m_thread;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_running{false};
};

// Runs calls on the interface thread. Without a poster installed (tests, the library build) calls queue up and
// run when the owner drains the queue; the window layer installs a poster that hands them to its event loop.
class UiDispatcher {
 public:
  using Call = std::function<void()>;
  using Poster = std::function<void(Call)>;

  static void Post(Call call);
  // Runs `call` on the interface thread and waits for it; runs at once when already on that thread.
  static void Invoke(const Call& call);
  // Runs queued calls; returns how many ran.
  static int Drain();
  static void SetPoster(Poster poster);
  // The thread that counts as the interface thread (by default the main thread).
  static void SetUiThread(std::thread::id id);
  static bool OnUiThread();
};

}  // namespace plat
