// The application's wait cursor as the long-running fills reach it: the application installs a hook at start;
// without one (tests, batch work) nothing is shown.
#pragma once

namespace kuv {

class WaitCursorHook {
 public:
  virtual ~WaitCursorHook() = default;
  virtual void BeginWait() = 0;
  virtual void EndWait() = 0;
};

// Null removes the hook. The hook is not owned.
void InstallWaitCursorHook(WaitCursorHook* hook);

// Shows the wait cursor for its lifetime, also when an exception leaves the scope.
class ScopedWaitCursor {
 public:
  ScopedWaitCursor();
  ~ScopedWaitCursor();
  ScopedWaitCursor(const ScopedWaitCursor&) = delete;
  ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;

 private:
  WaitCursorHook* m_hook;
};

}  // namespace kuv
