#include "platform/sys/system_info.h"

#include <atomic>
#include <cstdlib>
#include <string_view>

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

WORD GetUserDefaultLangID() {
  struct Locale {
    const char* prefix;
    WORD id;
  };
  // Longer prefixes first, so that a region is told apart before its language.
  static constexpr Locale kLocales[] = {
      {"zh_TW", 1028}, {"zh_HK", 3076}, {"zh", 2052}, {"en_GB", 2057}, {"en", 1033}, {"de", 1031},
      {"fr", 1036},    {"it", 1040},    {"es", 1034}, {"ja", 1041},    {"ko", 1042}, {"ru", 1049},
      {"pt_BR", 1046}, {"pt", 2070},    {"nl", 1043}, {"pl", 1045},    {"sv", 1053}, {"tr", 1055},
      {"et", 1061},    {"ar", 1025},    {"sl", 1060},
  };
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    const std::string_view locale(value);
    for (const Locale& known : kLocales)
      if (locale.starts_with(known.prefix)) return known.id;
    return 1033;
  }
  return 1033;
}
