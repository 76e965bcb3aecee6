#include "platform/sys/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace plat {

Process::~Process() {
  // A started program outlives this object; reap it if it already ended so no zombie stays behind.
  if (m_pid > 0) Reap(false);
}

bool Process::Start(const std::string& program, const std::vector<std::string>& args,
                    const std::string& workingFolder) {
  if (m_pid > 0 && IsRunning()) return false;
  m_pid = -1;
  m_exitCode = -1;

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 29))
  if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
#endif
  pid_t pid = -1;
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  m_pid = pid;
  return true;
}

bool Process::Reap(bool block) {
  if (m_pid <= 0) return true;
  int status = 0;
  pid_t r;
  do {
    r = waitpid(m_pid, &status, block ? 0 : WNOHANG);
  } while (r < 0 && errno == EINTR);
  if (r == 0) return false;
  if (r == m_pid) {
    if (WIFEXITED(status)) m_exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) m_exitCode = 128 + WTERMSIG(status);
  }
  m_pid = -1;
  return true;
}

bool Process::IsRunning() { return m_pid > 0 && !Reap(false); }

bool Process::Wait(int timeoutMs) {
  if (m_pid <= 0) return true;
  if (timeoutMs < 0) return Reap(true);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (Reap(false)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void Process::Kill() {
  if (m_pid > 0) {
    kill(m_pid, SIGKILL);
    Reap(true);
  }
}

}  // namespace plat
