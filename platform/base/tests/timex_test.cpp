#include "platform/base/timex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "platform/testkit/fake_clock.h"

namespace {

constexpr std::time_t kLeapDay = 1709214330;  // 2024-02-29 13:45:30 UTC, a Thursday

TEST(TickCount, WrapsAtTwoToThe32) {
  plat::test::FakeClock clock;
  clock.SetTickCount(0xFFFFFF00u);
  const DWORD start = GetTickCount();
  clock.Advance(0x200);
  EXPECT_EQ(GetTickCount(), 0x100u);
  EXPECT_EQ(GetTickCount() - start, 0x200u);  // elapsed time survives the wrap in unsigned arithmetic
}

TEST(TickCount, SleepAdvancesTheInstalledClock) {
  plat::test::FakeClock clock;
  const DWORD before = GetTickCount();
  const std::time_t now = plat::Now();
  Sleep(90'000);
  EXPECT_EQ(GetTickCount() - before, 90'000u);
  EXPECT_EQ(plat::Now(), now + 90);
}

TEST(BrokenDownTime, UtcAndLocalFromTheClock) {
  plat::test::FakeClock clock;
  clock.SetTime(kLeapDay, 250);
  clock.SetUtcOffsetMinutes(11 * 60);  // local is already the next day

  SYSTEMTIME utc;
  GetSystemTime(&utc);
  EXPECT_EQ(utc.wYear, 2024);
  EXPECT_EQ(utc.wMonth, 2);
  EXPECT_EQ(utc.wDay, 29);
  EXPECT_EQ(utc.wDayOfWeek, 4);
  EXPECT_EQ(utc.wHour, 13);
  EXPECT_EQ(utc.wMinute, 45);
  EXPECT_EQ(utc.wSecond, 30);
  EXPECT_EQ(utc.wMilliseconds, 250);

  SYSTEMTIME local;
  GetLocalTime(&local);
  EXPECT_EQ(local.wMonth, 3);
  EXPECT_EQ(local.wDay, 1);
  EXPECT_EQ(local.wDayOfWeek, 5);
  EXPECT_EQ(local.wHour, 0);
  EXPECT_EQ(local.wMinute, 45);
  EXPECT_EQ(plat::Now(), kLeapDay);
}

TEST(Clock, RemovingTheFakeRestoresTheRealClock) {
  {
    plat::test::FakeClock clock;
    EXPECT_EQ(&plat::GetClock(), &clock);
    {
      plat::test::FakeClock inner;  // nested fakes restore in order
      EXPECT_EQ(&plat::GetClock(), &inner);
    }
    EXPECT_EQ(&plat::GetClock(), &clock);
  }
  const std::time_t real = std::time(nullptr);
  EXPECT_LE(std::abs(double(plat::Now() - real)), 5.0);

  SYSTEMTIME utc;
  GetSystemTime(&utc);
  std::tm expected{};
  gmtime_r(&real, &expected);
  EXPECT_EQ(utc.wYear, expected.tm_year + 1900);
  EXPECT_LT(utc.wMilliseconds, 1000);
}

}  // namespace
