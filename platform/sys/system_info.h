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
