// Locks with the class library's shapes. SharedLock is the program's one re-entrant lock around resource
// libraries and option files: a holder may take it again on the same thread; other threads wait without limit.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/base/types.h"

constexpr DWORD INFINITE = 0xFFFFFFFF;

namespace plat {

class SharedLock {
 public:
  static void Lock();
  static void Unlock();

  // Holds the lock for the guard's lifetime.
  class Guard {
   public:
    Guard() { SharedLock::Lock(); }
    ~Guard() { SharedLock::Unlock(); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
  };
};

}  // namespace plat

// Objects a CSingleLock can hold.
class CSyncObject {
 public:
  virtual ~CSyncObject() = default;
  virtual BOOL Lock(DWORD timeoutMs = INFINITE) = 0;
  virtual BOOL Unlock() = 0;
};

// A re-entrant mutex of this process.
class CMutex : public CSyncObject {
 public:
  BOOL Lock(DWORD timeoutMs = INFINITE) override;
  BOOL Unlock() override;

 private:
  std::recursive_timed_mutex m_mutex;
};

// A counting semaphore of this process (named semaphores between processes are plat::NamedSemaphore).
class CSemaphore : public CSyncObject {
 public:
  explicit CSemaphore(LONG initialCount = 1, LONG maxCount = 1);
  BOOL Lock(DWORD timeoutMs = INFINITE) override;
  BOOL Unlock() override;
  BOOL Unlock(LONG count, LONG* previousCount);

 private:
  std::mutex m_mutex;
  std::condition_variable m_cv;
  LONG m_count;
  LONG m_max;
};

// Takes a sync object on Lock() (or at construction) and gives it back at destruction.
class CSingleLock {
 public:
  explicit CSingleLock(CSyncObject* object, BOOL initialLock = FALSE);
  ~CSingleLock();
  CSingleLock(const CSingleLock&) = delete;
  CSingleLock& operator=(const CSingleLock&) = delete;

  BOOL Lock(DWORD timeoutMs = INFINITE);
  BOOL Unlock();
  BOOL IsLocked() const { return m_locked; }

 private:
  CSyncObject* m_object;
  BOOL m_locked = FALSE;
};
