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

int GetSystemMetrics(int index) {
  const plat::SystemMetrics m = plat::SystemInfo::Metrics();
  switch (index) {
    case SM_CXSCREEN: return m.screenWidth;
    case SM_CYSCREEN: return m.screenHeight;
    case SM_CXVSCROLL:
    case SM_CXHSCROLL: return m.scrollBarWidth;
    case SM_CYHSCROLL:
    case SM_CYVSCROLL: return m.scrollBarHeight;
    default: return 0;
  }
}
