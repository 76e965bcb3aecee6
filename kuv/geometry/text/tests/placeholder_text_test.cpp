#include "kuv/geometry/text/placeholder_text.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

const CString kReal(u"%.1f");
const CString kInt(u"%d");

CString TwoReals(const char16_t* text, float a, float b) {
  CString s(text);
  FormatTextTwoReals(s, a, b, kReal);
  return s;
}

TEST(FormatTextTwoReals, FillsBothPlaceholders) {
  EXPECT_EQ(TwoReals(u"Size %.1f x %.1f mm", 12.34f, 5.0f), CString(u"Size 12.3 x 5.0 mm"));
  // One placeholder: the unit after it stays; the second value is not used.
  EXPECT_EQ(TwoReals(u"Width %.1f mm", 12.34f, 5.0f), CString(u"Width 12.3 mm"));
  // A misspelt second placeholder gets the first one's format, and what follows it goes.
  EXPECT_EQ(TwoReals(u"X %.1f Y %.2f mm", 12.34f, 5.0f), CString(u"X 12.3 Y 5.0"));
  EXPECT_EQ(TwoReals(u"No value here", 1, 2), CString(u"No value here"));
}

TEST(FormatTextTwoReals, OtherDirectivesAreCopiedAsWritten) {
  EXPECT_EQ(TwoReals(u"%s at %.1f, %.1f (%n)", 1.25f, 2.5f), CString(u"%s at 1.3, 2.5 (%n)"));
  EXPECT_EQ(TwoReals(u"%.1f and %.1f then %.1f", 1, 2), CString(u"1.0 and 2.0 then %.1f"));
}

TEST(FormatTextInts, TwoValuesAndOne) {
  CString two(u"Stitch %d of %d");
  FormatTextTwoInts(two, 3, 40, kInt);
  EXPECT_EQ(two, CString(u"Stitch 3 of 40"));

  CString one(u"%s: %d objects");
  FormatTextOneInt(one, 7, kInt);
  EXPECT_EQ(one, CString(u"%s: 7 objects"));

  // Without the placeholder everything from the first '%' is replaced by the value.
  CString misspelt(u"Count: %i items");
  FormatTextOneInt(misspelt, 9, kInt);
  EXPECT_EQ(misspelt, CString(u"Count: 9"));

  CString plain(u"Nothing");
  FormatTextOneInt(plain, 9, kInt);
  EXPECT_EQ(plain, CString(u"Nothing"));
}

}  // namespace
}  // namespace kuv
