#include "platform/sys/crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

namespace plat {
namespace {

char g_prefix[200] = "crash";

void WriteText(int fd, const char* text) { (void)!write(fd, text, std::strlen(text)); }

void OnFatalSignal(int signal) {
  if (!DebuggerAttached()) WriteCrashReport(g_prefix, signal);
  // Die of the same signal, with the default action.
  ::signal(signal, SIG_DFL);
  raise(signal);
}

}  // namespace

std::string CrashReportName(const std::string& prefix, long long t) {
  time_t tt = time_t(t);
  tm local{};
  localtime_r(&tt, &local);
  char name[300];
  std::snprintf(name, sizeof name, "%s-%04d%02d%02d-%02d%02d%02d.dmp", prefix.c_str(), local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return name;
}

bool DebuggerAttached() {
  int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[4096];
  ssize_t n = read(fd, buffer, sizeof buffer - 1);
  close(fd);
  if (n <= 0) return false;
  buffer[n] = 0;
  const char* tracer = std::strstr(buffer, "TracerPid:");
  if (!tracer) return false;
  tracer += 10;
  while (*tracer == ' ' || *tracer == '\t') ++tracer;
  return *tracer != '0';
}

int WriteCrashReport(const std::string& prefix, int signal) {
  const std::string name = CrashReportName(prefix, time(nullptr));
  int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  char line[128];
  std::snprintf(line, sizeof line, "signal %d (%s), process %d\ncall stack:\n", signal, strsignal(signal),
                int(getpid()));
  WriteText(fd, line);
  void* frames[64];
  int count = backtrace(frames, 64);
  backtrace_symbols_fd(frames, count, fd);
  close(fd);
  return 1;
}

void InstallCrashHandler(const std::string& prefix) {
  std::snprintf(g_prefix, sizeof g_prefix, "%s", prefix.c_str());
  // Load the unwinder now: doing it first inside the handler could allocate.
  void* warmUp[1];
  backtrace(warmUp, 1);
  struct sigaction action{};
  action.sa_handler = OnFatalSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(s, &action, nullptr);
}

}  // namespace plat
