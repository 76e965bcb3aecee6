// What the program asks of the screen and the system. The window layer installs the real provider; without one
// (tests, the library build) fixed values stand: a 1920x1080 screen at 96 pixels per inch.
#pragma once

#include <string>

#include "platform/base/geometry.h"

namespace plat {

struct SystemMetrics {
  int screenWidth = 1920;
  int screenHeight = 1080;
  CRect workArea{0, 0, 1920, 1040};
  int dpiX = 96;
  int dpiY = 96;
  // The width of a vertical and the height of a horizontal window scroll bar, in pixels.
  int scrollBarWidth = 17;
  int scrollBarHeight = 17;
  std::string osVersion = "Linux";
};

class SystemInfoProvider {
 public:
  virtual ~SystemInfoProvider() = default;
  virtual SystemMetrics Metrics() const = 0;
};

class SystemInfo {
 public:
  static SystemMetrics Metrics();
  // Installs the provider (null restores the fixed values). The caller keeps it alive.
  static void SetProvider(const SystemInfoProvider* provider);
  // Interface scale: pixels per inch / 96, never below 1.
  static double UiScale();
};

}  // namespace plat

enum : int { SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3, SM_CYVSCROLL = 20,
             SM_CXHSCROLL = 21 };
// The few system metrics the program asks for; 0 for any other index.
int GetSystemMetrics(int index);

// The user's language as a Windows language id, from the locale variables (LC_ALL, LC_MESSAGES, LANG); English
// (1033) when none names a language this table knows.
WORD GetUserDefaultLangID();
