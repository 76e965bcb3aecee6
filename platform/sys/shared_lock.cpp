#include "platform/sys/shared_lock.h"

namespace plat {
namespace {

// Built on first use and never destroyed, so static destructors running late can still take it.
std::recursive_mutex& TheSharedMutex() {
  static auto* mutex = new std::recursive_mutex;
  return *mutex;
}

}  // namespace

void SharedLock::Lock() { TheSharedMutex().lock(); }
void SharedLock::Unlock() { TheSharedMutex().unlock(); }

}  // namespace plat

BOOL CMutex::Lock(DWORD timeoutMs) {
  if (timeoutMs == INFINITE) {
    m_mutex.lock();
    return TRUE;
  }
  return m_mutex.try_lock_for(std::chrono::milliseconds(timeoutMs)) ? TRUE : FALSE;
}

BOOL CMutex::Unlock() {
  m_mutex.unlock();
  return TRUE;
}

CSemaphore::CSemaphore(LONG initialCount, LONG maxCount)
    : m_count(initialCount < 0 ? 0 : initialCount), m_max(maxCount < 1 ? 1 : maxCount) {
  if (m_count > m_max) m_count = m_max;
}

BOOL CSemaphore::Lock(DWORD timeoutMs) {
  std::unique_lock lock(m_mutex);
  auto available = [this] { return m_count > 0; };
  if (timeoutMs == INFINITE) {
    m_cv.wait(lock, available);
  } else if (!m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), available)) {
    return FALSE;
  }
  --m_count;
  return TRUE;
}

BOOL CSemaphore::Unlock() { return Unlock(1, nullptr); }

BOOL CSemaphore::Unlock(LONG count, LONG* previousCount) {
  std::lock_guard lock(m_mutex);
  if (previousCount) *previousCount = m_count;
  if (count <= 0 || m_count + count > m_max) return FALSE;
  m_count += count;
  m_cv.notify_all();
  return TRUE;
}

CSingleLock::CSingleLock(CSyncObject* object, BOOL initialLock) : m_object(object) {
  if (initialLock) Lock();
}

CSingleLock::~CSingleLock() {
  if (m_locked) Unlock();
}

BOOL CSingleLock::Lock(DWORD timeoutMs) {
  if (!m_object || m_locked) return m_locked;
  m_locked = m_object->Lock(timeoutMs);
  return m_locked;
}

BOOL CSingleLock::Unlock() {
  if (!m_object || !m_locked) return TRUE;
  m_locked = FALSE;
  return m_object->Unlock();
}
