// Time as the Windows API gave it: a wrapping millisecond tick count, broken-down local and UTC time, Sleep.
// Every call goes through a replaceable clock so tests decide what time it is.
#pragma once

#include <ctime>

#include "platform/base/types.h"

// Broken-down time with the Windows field names. wDayOfWeek: 0 = Sunday; wMonth 1..12.
struct SYSTEMTIME {
  WORD wYear = 0;
  WORD wMonth = 0;
  WORD wDayOfWeek = 0;
  WORD wDay = 0;
  WORD wHour = 0;
  WORD wMinute = 0;
  WORD wSecond = 0;
  WORD wMilliseconds = 0;
};

// Milliseconds since an arbitrary start; wraps at 2^32 (about 49.7 days), so compare with unsigned differences.
DWORD GetTickCount();
void Sleep(DWORD milliseconds);
void GetLocalTime(SYSTEMTIME* time);
void GetSystemTime(SYSTEMTIME* time);  // UTC

namespace plat {

// The source of all time readings. The real one reads the system clocks; tests install a fake.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DWORD TickCount() = 0;
  virtual std::time_t Now() = 0;  // seconds since 1970-01-01 UTC
  virtual SYSTEMTIME UtcTime() = 0;
  virtual SYSTEMTIME LocalTime() = 0;
  virtual void Sleep(DWORD milliseconds) = 0;
};

// Installs `clock` for the whole process (not owned); null restores the real clock.
void SetClock(Clock* clock);
Clock& GetClock();

std::time_t Now();

}  // namespace plat
