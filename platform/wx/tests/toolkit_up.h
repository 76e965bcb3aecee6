// Starts the wx toolkit once per test program; false when there is no display (the test then skips). And lets wx
// run until a test's condition holds.
#pragma once

#include <wx/app.h>
#include <wx/utils.h>

#include <functional>

#include "platform/wx/wx_app.h"

namespace plat::wx::test {

inline bool ToolkitUp() {
  static char name[] = "plat_wx_tests";
  static char* argv[] = {name, nullptr};
  static const bool up = StartToolkit(nullptr, 1, argv);
  return up;
}

// Lets wx run until `ready` holds (events, pending calls, idle), within a bounded number of rounds.
inline bool PumpUntil(const std::function<bool()>& ready, int rounds = 400) {
  for (int i = 0; i < rounds; ++i) {
    if (ready()) return true;
    wxTheApp->ProcessPendingEvents();
    wxYield();
    wxTheApp->ProcessIdle();
    wxMilliSleep(5);
  }
  return ready();
}

}  // namespace plat::wx::test
