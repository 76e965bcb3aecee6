// Crash reports: when the process dies of a fatal signal, a text report (signal and call stack) is written to a
// dated file in the current folder, then the process ends as the signal would have ended it.
#pragma once

#include <string>

namespace plat {

// Installs the handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT. `prefix` starts the report's file name:
// "<prefix>-YYYYMMDD-HHMMSS.dmp" in local time.
void InstallCrashHandler(const std::string& prefix);

// Writes a report for `signal` now; 1 when the file was written, -1 when it could not be created.
int WriteCrashReport(const std::string& prefix, int signal);

// The report's file name for the local time `t`.
std::string CrashReportName(const std::string& prefix, long long t);

// True when a debugger traces this process; the handler then leaves the signal to it.
bool DebuggerAttached();

}  // namespace plat
