#include "platform/base/timex.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace plat {
namespace {

SYSTEMTIME FromTm(const std::tm& t, int milliseconds) {
  SYSTEMTIME st;
  st.wYear = WORD(t.tm_year + 1900);
  st.wMonth = WORD(t.tm_mon + 1);
  st.wDayOfWeek = WORD(t.tm_wday);
  st.wDay = WORD(t.tm_mday);
  st.wHour = WORD(t.tm_hour);
  st.wMinute = WORD(t.tm_min);
  st.wSecond = WORD(t.tm_sec > 59 ? 59 : t.tm_sec);  // a leap second has no SYSTEMTIME form
  st.wMilliseconds = WORD(milliseconds);
  return st;
}

class RealClock final : public Clock {
 public:
  DWORD TickCount() override {
    // The steady clock counts from boot on Linux, like the original; only the low 32 bits are kept.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return DWORD(std::uint64_t(ms.count()));
  }
  std::time_t Now() override { return std::time(nullptr); }
  SYSTEMTIME UtcTime() override { return Read(false); }
  SYSTEMTIME LocalTime() override { return Read(true); }
  void Sleep(DWORD milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }

 private:
  static SYSTEMTIME Read(bool local) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    const std::time_t secs = std::time_t(ms / 1000);
    std::tm t{};
    if (local)
      localtime_r(&secs, &t);
    else
      gmtime_r(&secs, &t);
    return FromTm(t, int(ms % 1000));
  }
};

RealClock g_realClock;
std::atomic<Clock*> g_clock{&g_realClock};

}  // namespace

void SetClock(Clock* clock) { g_clock.store(clock ? clock : &g_realClock); }
Clock& GetClock() { return *g_clock.load(); }
std::time_t Now() { return GetClock().Now(); }

}  // namespace plat

DWORD GetTickCount() { return plat::GetClock().TickCount(); }
void Sleep(DWORD milliseconds) { plat::GetClock().Sleep(milliseconds); }
void GetLocalTime(SYSTEMTIME* time) {
  if (time) *time = plat::GetClock().LocalTime();
}
void GetSystemTime(SYSTEMTIME* time) {
  if (time) *time = plat::GetClock().UtcTime();
}
