// Crash dumps: what the program leaves behind when it fails unexpectedly.
#pragma once

namespace kuv {

// Installs the program's handler of unexpected failures for the process.
void InstallCrashFilter();

}  // namespace kuv
