#include "platform/sys/shared_memory.h"

#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <utility>

namespace plat {

std::string PosixObjectName(const std::string& name) {
  // The user id keeps two users' objects of one name apart: POSIX names are shared by the whole machine.
  std::string result = "/";
  std::size_t start = (!name.empty() && name[0] == '/') ? 1 : 0;
  for (std::size_t i = start; i < name.size(); ++i) result += (name[i] == '/' || name[i] == '\\') ? '_' : name[i];
  return result + "." + std::to_string(getuid());
}

NamedSharedMemory& NamedSharedMemory::operator=(NamedSharedMemory&& other) noexcept {
  if (this != &other) {
    Close();
    m_data = std::exchange(other.m_data, nullptr);
    m_size = std::exchange(other.m_size, 0);
    m_created = std::exchange(other.m_created, false);
  }
  return *this;
}

bool NamedSharedMemory::Map(int fd, std::size_t size) {
  void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  close(fd);
  if (data == MAP_FAILED) return false;
  m_data = data;
  m_size = size;
  return true;
}

bool NamedSharedMemory::Create(const std::string& name, std::size_t size) {
  Close();
  if (size == 0) return false;
  const std::string posixName = PosixObjectName(name);
  int fd = shm_open(posixName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  bool created = fd >= 0;
  if (!created && errno == EEXIST) fd = shm_open(posixName.c_str(), O_RDWR, 0600);
  if (fd < 0) return false;
  struct stat st{};
  if (fstat(fd, &st) != 0 || (std::size_t(st.st_size) < size && ftruncate(fd, off_t(size)) != 0)) {
    close(fd);
    return false;
  }
  m_created = created;
  return Map(fd, size);
}

bool NamedSharedMemory::Open(const std::string& name, std::size_t size) {
  Close();
  if (size == 0) return false;
  int fd = shm_open(PosixObjectName(name).c_str(), O_RDWR, 0600);
  if (fd < 0) return false;
  struct stat st{};
  if (fstat(fd, &st) != 0 || std::size_t(st.st_size) < size) {
    close(fd);
    return false;
  }
  return Map(fd, size);
}

void NamedSharedMemory::Close() {
  if (m_data) munmap(m_data, m_size);
  m_data = nullptr;
  m_size = 0;
  m_created = false;
}

bool NamedSharedMemory::Remove(const std::string& name) { return shm_unlink(PosixObjectName(name).c_str()) == 0; }

bool NamedSemaphore::Create(const std::string& name, unsigned initialCount) {
  Close();
  sem_t* sem = sem_open(PosixObjectName(name).c_str(), O_CREAT, 0600, initialCount);
  if (sem == SEM_FAILED) return false;
  m_sem = sem;
  return true;
}

bool NamedSemaphore::TryAcquire() {
  if (!m_sem) return false;
  while (sem_trywait(static_cast<sem_t*>(m_sem)) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

bool NamedSemaphore::Acquire(unsigned timeoutMs) {
  if (!m_sem) return false;
  timespec deadline{};
  clock_gettime(CLOCK_REALTIME, &deadline);
  deadline.tv_sec += timeoutMs / 1000;
  deadline.tv_nsec += long(timeoutMs % 1000) * 1000000L;
  if (deadline.tv_nsec >= 1000000000L) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= 1000000000L;
  }
  while (sem_timedwait(static_cast<sem_t*>(m_sem), &deadline) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

void NamedSemaphore::Release() {
  if (m_sem) sem_post(static_cast<sem_t*>(m_sem));
}

void NamedSemaphore::Close() {
  if (m_sem) sem_close(static_cast<sem_t*>(m_sem));
  m_sem = nullptr;
}

bool NamedSemaphore::Remove(const std::string& name) { return sem_unlink(PosixObjectName(name).c_str()) == 0; }

}  // namespace plat
