#include "kuv/model/wait_cursor.h"

#include <atomic>

namespace kuv {

namespace {

std::atomic<WaitCursorHook*> g_waitCursorHook{nullptr};

}  // namespace

void InstallWaitCursorHook(WaitCursorHook* hook) { g_waitCursorHook.store(hook); }

// The hook seen at the start also ends the wait, should it be replaced meanwhile.
ScopedWaitCursor::ScopedWaitCursor() : m_hook(g_waitCursorHook.load()) {
  if (m_hook != nullptr) m_hook->BeginWait();
}

ScopedWaitCursor::~ScopedWaitCursor() {
  if (m_hook != nullptr) m_hook->EndWait();
}

}  // namespace kuv
