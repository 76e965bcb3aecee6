// Starting another program and waiting for it. Arguments go to the program as they are: no shell sees them.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace plat {

class Process {
 public:
  Process() = default;
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Starts `program` (a path) with `args` (not including the program name); false when it cannot be started.
  bool Start(const std::string& program, const std::vector<std::string>& args = {},
             const std::string& workingFolder = {});
  // True while the program runs.
  bool IsRunning();
  // Waits at most `timeoutMs` (negative: without limit); true when the program ended.
  bool Wait(int timeoutMs = -1);
  // The exit code once ended (128 + signal number when a signal ended it), -1 before.
  int ExitCode() const { return m_exitCode; }
  void Kill();
  pid_t Pid() const { return m_pid; }

 private:
  bool Reap(bool block);

  pid_t m_pid = -1;
  int m_exitCode = -1;
};

}  // namespace plat
