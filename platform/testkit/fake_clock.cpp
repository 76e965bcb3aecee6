#include "platform/testkit/fake_clock.h"

namespace plat::test {
namespace {

constexpr std::int64_t kStart2010 = 1262304000;  // 2010-01-01T00:00:00Z

SYSTEMTIME BreakDown(std::int64_t unixMs) {
  std::int64_t secs = unixMs / 1000;
  std::int64_t ms = unixMs % 1000;
  if (ms < 0) {
    ms += 1000;
    --secs;
  }
  const std::time_t t = std::time_t(secs);
  std::tm tm{};
  gmtime_r(&t, &tm);
  SYSTEMTIME st;
  st.wYear = WORD(tm.tm_year + 1900);
  st.wMonth = WORD(tm.tm_mon + 1);
  st.wDayOfWeek = WORD(tm.tm_wday);
  st.wDay = WORD(tm.tm_mday);
  st.wHour = WORD(tm.tm_hour);
  st.wMinute = WORD(tm.tm_min);
  st.wSecond = WORD(tm.tm_sec);
  st.wMilliseconds = WORD(ms);
  return st;
}

}  // namespace

FakeClock::FakeClock() : m_unixMs(kStart2010 * 1000), m_previous(&GetClock()) { SetClock(this); }

FakeClock::~FakeClock() { SetClock(m_previous); }

void FakeClock::Advance(DWORD milliseconds) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_ticks += milliseconds;  // wraps at 2^32 as the real count does
  m_unixMs += milliseconds;
}

void FakeClock::SetTickCount(DWORD ticks) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_ticks = ticks;
}

void FakeClock::SetTime(std::time_t utcSeconds, int milliseconds) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_unixMs = std::int64_t(utcSeconds) * 1000 + milliseconds;
}

void FakeClock::SetUtcOffsetMinutes(int minutes) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_offsetMinutes = minutes;
}

DWORD FakeClock::TickCount() {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_ticks;
}

std::time_t FakeClock::Now() {
  std::lock_guard<std::mutex> lock(m_lock);
  return std::time_t(m_unixMs >= 0 ? m_unixMs / 1000 : (m_unixMs - 999) / 1000);
}

SYSTEMTIME FakeClock::UtcTime() {
  std::lock_guard<std::mutex> lock(m_lock);
  return BreakDown(m_unixMs);
}

SYSTEMTIME FakeClock::LocalTime() {
  std::lock_guard<std::mutex> lock(m_lock);
  return BreakDown(m_unixMs + std::int64_t(m_offsetMinutes) * 60000);
}

}  // namespace plat::test
