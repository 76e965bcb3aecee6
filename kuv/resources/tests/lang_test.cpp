#include "kuv/resources/lang.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

TEST(GetLangText, AnIdWithoutTextGivesAnEmptyString) {
  const CString text = GetLangText(987654);
  EXPECT_TRUE(text.IsEmpty());
}

}  // namespace
}  // namespace kuv
