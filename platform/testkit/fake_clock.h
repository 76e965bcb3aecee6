// A clock tests set and advance by hand. Constructing one installs it for the process; destroying it puts the
// previous clock back.
#pragma once

#include <cstdint>
#include <ctime>
#include <mutex>

#include "platform/base/timex.h"

namespace plat::test {

class FakeClock : public Clock {
 public:
  // Starts at 2010-01-01 00:00:00.000 UTC, tick count 0, local time = UTC.
  FakeClock();
  ~FakeClock() override;
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  // Moves ticks and wall time forward together; Sleep does the same instead of waiting.
  void Advance(DWORD milliseconds);
  void SetTickCount(DWORD ticks);
  void SetTime(std::time_t utcSeconds, int milliseconds = 0);
  // Local time = UTC + offset.
  void SetUtcOffsetMinutes(int minutes);

  DWORD TickCount() override;
  std::time_t Now() override;
  SYSTEMTIME UtcTime() override;
  SYSTEMTIME LocalTime() override;
  void Sleep(DWORD milliseconds) override { Advance(milliseconds); }

 private:
  std::mutex m_lock;
  DWORD m_ticks = 0;
  std::int64_t m_unixMs;
  int m_offsetMinutes = 0;
  Clock* m_previous;
};

}  // namespace plat::test
