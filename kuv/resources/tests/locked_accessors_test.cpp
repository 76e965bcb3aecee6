// The guarded accessors: the lock around one operation, given back on every way out, results passed on as they are.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

#include "kuv/model/editstate.h"
#include "kuv/resources/locked_accessors.h"
#include "kuv/resources/shared_lock.h"
#include "kuv/resources/tests/resources_test_util.h"
#include "platform/base/exceptions.h"

namespace kuv {
namespace {

using testing::WriteFile;

// Whether another thread can take the lock now.
bool LockIsFree() {
  return std::async(std::launch::async, [] {
           SharedLock::Guard g;
           return true;
         })
             .wait_for(std::chrono::seconds(5)) == std::future_status::ready;
}

class LockedAccessors : public ::testing::Test {
 protected:
  plat::test::TempProgramFolder program_;
};

TEST_F(LockedAccessors, RunWhileTheSameThreadHoldsTheLock) {
  SharedLock::Guard held;
  EXPECT_EQ(LockedCreateSequinFormIndex(u"SequinForm"), 0);
  CStringList names;
  EXPECT_EQ(LockedListSequinForms(u"SequinForm", names), -1);
}

TEST_F(LockedAccessors, AThrowingOperationLeavesTheLockFree) {
  WriteFile(program_, u"Fonts/Short.kvf", "VNF");
  BYTE* data = nullptr;
  INT length = 0;
  EXPECT_THROW(LockedLoadFontGlyph(u"Short", 65, length, data), CArchiveException);
  EXPECT_TRUE(LockIsFree());
}

TEST_F(LockedAccessors, ResultsAndOutputsComeBackUnchanged) {
  ASSERT_EQ(LockedCreateSequinFormIndex(u"SequinForm"), 0);
  BYTE* buffer = nullptr;
  INT length = 0;
  EXPECT_EQ(LockedReadSequinForm(u"SequinForm", u"Unknown", buffer, length), -2);

  const BYTE bytes[] = {1, 2, 3};
  ASSERT_EQ(LockedAddSequinForm(u"SequinForm", u"Dot", 3, bytes), 0);
  ASSERT_EQ(LockedReadSequinForm(u"SequinForm", u"Dot", buffer, length), 0);
  EXPECT_EQ(length, 3);
  EXPECT_EQ(buffer[2], 3);
  std::free(buffer);

  CString name;
  EXPECT_EQ(LockedGetCurrentColorway(name), 0);
  EXPECT_EQ(name, u"Colorway1");
  EXPECT_EQ(LockedCreateVectorFont(u""), -2);
  tagDocEditState state;
  EXPECT_EQ(LockedLoadInputStyle(state, u"Style", u"A", false), -1);
  EXPECT_TRUE(LockIsFree());
}

}  // namespace
}  // namespace kuv
