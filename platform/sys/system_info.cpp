#include "platform/sys/system_info.h"

#include <atomic>

namespace plat {
namespace {

std::atomic<const SystemInfoProvider*> g_provider{nullptr};

}  // namespace

SystemMetrics SystemInfo::Metrics() {
  const SystemInfoProvider* provider = g_provider.load();
  return provider ? provider->Metrics() : SystemMetrics{};
}

void SystemInfo::SetProvider(const SystemInfoProvider* provider) { g_provider = provider; }

double SystemInfo::UiScale() {
  double scale = Metrics().dpiX / 96.0;
  return scale < 1.0 ? 1.0 : scale;
}

}  // namespace plat
