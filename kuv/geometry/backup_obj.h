// The geometry kernel's program-wide back-up object: one lock, free at start, that the kernel's back-up work
// takes. The program builds the one instance before its application object and drops it at exit.
#pragma once

#include <mutex>

namespace kuv {

class CBackupObj {
 public:
  CBackupObj();
  ~CBackupObj();
  CBackupObj(const CBackupObj&) = delete;
  CBackupObj& operator=(const CBackupObj&) = delete;

  std::recursive_mutex& Mutex() { return m_mutex; }

  // The instance in force; null before it is built and after it is gone.
  static CBackupObj* Instance();

 private:
  std::recursive_mutex m_mutex;
};

}  // namespace kuv
