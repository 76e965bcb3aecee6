// The shared lock and the profile value operations.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "kuv/resources/shared_lock.h"
#include "kuv/resources/tests/resources_test_util.h"

namespace kuv {
namespace {

using testing::Stored;
using testing::WriteFile;

TEST(SharedLock, NestedTakeOnOneThreadDoesNotBlock) {
  SharedLock::Guard outer;
  SharedLock::Guard inner;
  SUCCEED();
}

TEST(SharedLock, SecondThreadWaitsUntilTheRelease) {
  std::atomic<bool> taken{false};
  std::promise<void> started;
  std::thread other;
  {
    SharedLock::Guard held;
    other = std::thread([&] {
      started.set_value();
      SharedLock::Guard g;
      taken = true;
    });
    started.get_future().wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(taken);
  }
  other.join();
  EXPECT_TRUE(taken);
}

TEST(SharedLock, GuardReleasesWhenTheGuardedCallThrows) {
  EXPECT_THROW(
      {
        SharedLock::Guard g;
        throw std::runtime_error("failed");
      },
      std::runtime_error);
  // Another thread can take it: the lock is free again.
  std::async(std::launch::async, [] { SharedLock::Guard g; }).get();
}

class ProfileValues : public ::testing::Test {
 protected:
  plat::test::TempFolder folder_;
  CString path_ = folder_ / u"values.ini";
};

TEST_F(ProfileValues, NumbersReadTheirLeadingDigits) {
  WriteFile(folder_, u"values.ini",
            "[S]\r\nmixed=12abc\r\nword=abc\r\nlong=00000000000000012345\r\nreal=1234567890.123456789\r\n");
  EXPECT_EQ(ReadProfileInt(u"S", u"mixed", path_), 12);
  EXPECT_EQ(ReadProfileInt(u"s", u" MIXED ", path_), 12);  // names compare without case and blanks
  EXPECT_EQ(ReadProfileInt(u"S", u"word", path_), 0);
  EXPECT_EQ(ReadProfileInt(u"S", u"missing", path_), 0);
  EXPECT_EQ(ReadProfileDouble(u"S", u"missing", path_), 0.0);
  // Number texts are cut to 15 characters (11 for longs) before they are converted.
  EXPECT_EQ(ReadProfileInt(u"S", u"long", path_), 0);
  EXPECT_EQ(ReadProfileLong(u"S", u"real", path_), 1234567890);
  EXPECT_DOUBLE_EQ(ReadProfileDouble(u"S", u"real", path_), 1234567890.1234);
}

TEST_F(ProfileValues, ObjectIntFallsBackToItsDefaultText) {
  WriteFile(folder_, u"values.ini", "[Object]\r\nHandInPut=7\r\n");
  EXPECT_EQ(ReadObjectProfileInt(u"HandInPut", path_, u"5"), 7);
  EXPECT_EQ(ReadObjectProfileInt(u"HandInPutUse", path_, u"1"), 1);
}

TEST_F(ProfileValues, TextsComeBackCutTo298Characters) {
  const CString text(u'x', 400);
  EXPECT_TRUE(WriteProfileText(u"S", u"long", path_, text));
  EXPECT_EQ(Stored(path_, u"S", u"long"), text);  // stored whole
  EXPECT_EQ(ReadProfileText(u"S", u"long", path_), CString(u'x', 298));
  EXPECT_FALSE(WriteProfileText(u"S", u"broken", path_, u"two\nlines"));
}

TEST_F(ProfileValues, WritesFormatNumbersAndNeedTheFolder) {
  EXPECT_TRUE(WriteProfileDouble(u"S", u"d", path_, 2.5));
  EXPECT_TRUE(WriteProfileInt(u"S", u"i", path_, -7));
  EXPECT_EQ(Stored(path_, u"S", u"d"), u"2.500000");
  EXPECT_EQ(Stored(path_, u"S", u"i"), u"-7");
  EXPECT_FALSE(WriteProfileInt(u"S", u"i", folder_ / u"missing/values.ini", 1));
}

}  // namespace
}  // namespace kuv
