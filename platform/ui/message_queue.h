// The interface thread's message queue and timers. PostMessage may be called from any thread; the queue runs on
// the interface thread when it is pumped (by the window layer's event loop, or by a test).
#pragma once

#include <functional>

#include "platform/ui/wnd.h"

namespace plat {

class MessageQueue {
 public:
  static void Post(const MSG& msg);
  // Runs posted messages, then due timers, then paints windows waiting for one. Returns how many messages ran.
  static int Pump();
  // Drops posted messages for a window that is going away.
  static void Forget(HWND hwnd);
  static bool Empty();
  // Called (from the posting thread) after a message is posted, so an event loop can schedule a pump.
  static void SetWakeHandler(std::function<void()> wake);

  static void RequestQuit(int exitCode);
  static bool QuitRequested();
  static int ExitCode();
  static void ResetQuit();
};

// Dispatches an input message from a peer: PreTranslateMessage runs for the window and its parents (and the
// application's hook), then the message is sent unless one of them took it. Answers whether one took it (a key
// an accelerator took makes no character message).
bool DispatchInputMessage(MSG msg);
// The application's say over every input message before the windows (accelerators, tool tips).
void SetPreTranslateHook(std::function<BOOL(MSG*)> hook);

// Timers: the headless service counts time with the process clock (plat::GetClock), so tests move time by hand;
// the window layer can install one on its own timers.
class TimerService {
 public:
  virtual ~TimerService() = default;
  virtual UINT_PTR Set(HWND hwnd, UINT_PTR id, UINT elapseMs) = 0;
  virtual bool Kill(HWND hwnd, UINT_PTR id) = 0;
  virtual void KillAll(HWND hwnd) = 0;
  // Delivers WM_TIMER for timers that are due (headless service; others may do nothing).
  virtual int RunDue() = 0;

  static TimerService& Get();
  // Installs `service` (not owned); null restores the headless one.
  static void Install(TimerService* service);
};

}  // namespace plat
