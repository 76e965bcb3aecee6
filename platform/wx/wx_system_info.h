// Screen size, work area and pixels per inch from wxDisplay, read on the interface thread when installed (the
// program asks from any thread).
#pragma once

#include <mutex>

#include "platform/sys/system_info.h"

namespace plat::wx {

class WxSystemInfo : public SystemInfoProvider {
 public:
  // Reads the primary display now.
  void Refresh();
  SystemMetrics Metrics() const override;

 private:
  mutable std::mutex m_mutex;
  SystemMetrics m_metrics;
};

}  // namespace plat::wx
