// Named shared memory between processes of one user (POSIX shm), standing in for named file mappings.
#pragma once

#include <cstddef>
#include <string>

namespace plat {

class NamedSharedMemory {
 public:
  NamedSharedMemory() = default;
  ~NamedSharedMemory() { Close(); }
  NamedSharedMemory(const NamedSharedMemory&) = delete;
  NamedSharedMemory& operator=(const NamedSharedMemory&) = delete;
  NamedSharedMemory(NamedSharedMemory&& other) noexcept { *this = std::move(other); }
  NamedSharedMemory& operator=(NamedSharedMemory&& other) noexcept;

  // Creates the block of `size` bytes, or opens the existing one of that name (as creating a named mapping does).
  // New blocks read as zeros.
  bool Create(const std::string& name, std::size_t size);
  // Opens an existing block; false when there is none of that name.
  bool Open(const std::string& name, std::size_t size);
  // Unmaps and closes; the block lives on while another process or `Remove` has not removed it.
  void Close();
  // Removes the name, so later opens fail; processes that mapped it keep their view.
  static bool Remove(const std::string& name);

  void* Data() const { return m_data; }
  std::size_t Size() const { return m_size; }
  bool IsOpen() const { return m_data != nullptr; }
  bool Created() const { return m_created; }

 private:
  bool Map(int fd, std::size_t size);

  void* m_data = nullptr;
  std::size_t m_size = 0;
  bool m_created = false;
};

// A counting semaphore shared between processes by name (POSIX named semaphore).
class NamedSemaphore {
 public:
  NamedSemaphore() = default;
  ~NamedSemaphore() { Close(); }
  NamedSemaphore(const NamedSemaphore&) = delete;
  NamedSemaphore& operator=(const NamedSemaphore&) = delete;

  // Opens the semaphore, creating it with `initialCount` when it does not exist.
  bool Create(const std::string& name, unsigned initialCount);
  // Takes one count without waiting; false when none is left.
  bool TryAcquire();
  // Takes one count, waiting at most `timeoutMs`.
  bool Acquire(unsigned timeoutMs);
  void Release();
  void Close();
  static bool Remove(const std::string& name);

 private:
  void* m_sem = nullptr;
};

// "Name" or "/Name" to this user's POSIX object name: one leading slash, no other slashes, the user id appended.
std::string PosixObjectName(const std::string& name);

}  // namespace plat
