#include "kuv/geometry/text/number_text.h"

#include <gtest/gtest.h>

namespace kuv {
namespace {

TEST(ParseSignedNumberText, SignAndTheLeadingDigits) {
  struct Case {
    const char16_t* text;
    INT value;
  };
  for (const Case& c : {Case{u"", 0}, Case{u"-", 0}, Case{u"--5", 0}, Case{u"12abc", 12}, Case{u"-37", -37},
                        Case{u"4:5", 4}, Case{u" 7", 0}}) {
    INT value = 99;
    EXPECT_EQ(ParseSignedNumberText(CString(c.text), value), c.value) << CString(c.text).ToUtf8();
    EXPECT_EQ(value, c.value);
  }
  INT to = 0;
  ParseSignedNumberTextTo(CString(u"-8"), to);
  EXPECT_EQ(to, -8);
}

TEST(ParseSignedNumberText, OnlyTheFirst49CharactersCount) {
  // 48 zeros and a 7, then eleven nines that would overflow.
  const CString sixtyDigits = CString(u'0', 48) + CString(u"7") + CString(u'9', 11);
  ASSERT_EQ(sixtyDigits.GetLength(), 60);
  INT value = 0;
  EXPECT_EQ(ParseSignedNumberText(sixtyDigits, value), 7);
}

TEST(ParseDecimalText, IntegerPartAndUpToNineFractionDigits) {
  struct Case {
    const char16_t* text;
    double value;
    const char16_t* left;
  };
  for (const Case& c : {Case{u"12.5", 12.5, u"12.5"}, Case{u"-0.25", -0.25, u"0.25"}, Case{u"7.", 7, u"7."},
                        Case{u"2.7182818284", 2.718281828, u"2.7182818284"}, Case{u"abc", 0, u"abc"}}) {
    CString text(c.text);
    double value = -1;
    ParseDecimalText(text, value);
    EXPECT_NEAR(value, c.value, 1e-12) << CString(c.text).ToUtf8();
    EXPECT_EQ(text, CString(c.left));
    CString again(c.text);
    float single = -1;
    ParseDecimalTextToFloat(again, single);
    EXPECT_NEAR(single, c.value, 1e-6);
  }
  // The fraction lies beyond the first 49 characters.
  CString longText = CString(u'0', 48) + CString(u".5");
  double value = -1;
  ParseDecimalText(longText, value);
  EXPECT_EQ(value, 0.0);
}

}  // namespace
}  // namespace kuv
