// Starts the wx toolkit once per test program; false when there is no display (the test then skips).
#pragma once

#include "platform/wx/wx_app.h"

namespace plat::wx::test {

inline bool ToolkitUp() {
  static char name[] = "plat_wx_tests";
  static char* argv[] = {name, nullptr};
  static const bool up = StartToolkit(nullptr, 1, argv);
  return up;
}

}  // namespace plat::wx::test
