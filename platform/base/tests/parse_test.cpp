#include "platform/base/parse.h"

#include <gtest/gtest.h>

#include "platform/testkit/comma_locale.h"

#include <clocale>
#include <cmath>
#include <climits>
#include <string>

namespace {

TEST(ParseTest, IntegersStopAtTheFirstInvalidCharacter) {
  struct Case {
    const char16_t* text;
    int want;
  };
  const Case cases[] = {
      {u"42", 42},   {u"  -17abc", -17}, {u"\t\n+8", 8}, {u"", 0},           {u"x1", 0},
      {u"- 5", 0},   {u"3.9", 3},        {u"0x1A", 0},  {u"2147483647", INT_MAX},
      {u"2147483648", INT_MAX},          {u"-2147483648", INT_MIN},          {u"-99999999999999", INT_MIN},
      {u"\u30001", 0},  // only the runtime's ASCII white space is skipped
  };
  for (const auto& c : cases) {
    EXPECT_EQ(_wtoi(c.text), c.want) << std::u16string(c.text).size();
    EXPECT_EQ(_wtol(c.text), c.want);
    EXPECT_EQ(_ttoi(c.text), c.want);
  }
  EXPECT_EQ(_wtoi(nullptr), 0);
  EXPECT_EQ(_wtoi64(u"1099511627776"), std::int64_t(1) << 40);
  EXPECT_EQ(_wtoi64(u"-99999999999999999999"), INT64_MIN);
  EXPECT_EQ(plat::AtoI(" -12x"), -12);
  EXPECT_EQ(plat::AtoI("99999999999"), INT_MAX);
}

TEST(ParseTest, WcstolBasesAndEnd) {
  struct Case {
    const char16_t* text;
    int base;
    LONG want;
    int consumed;
  };
  const Case cases[] = {
      {u"  0x1Fz", 16, 31, 6},  {u"0x1F", 0, 31, 4}, {u"017", 0, 15, 3},   {u"17", 0, 17, 2},
      {u"-zz", 36, -1295, 3},   {u"102", 2, 2, 2},   {u"0x", 16, 0, 1},    {u"abc", 10, 0, 0},
      {u"9", 1, 0, 0},          {u"99999999999", 10, INT32_MAX, 11},
  };
  for (const auto& c : cases) {
    char16_t* end = nullptr;
    EXPECT_EQ(wcstol(c.text, &end, c.base), c.want) << std::u16string(c.text).size();
    EXPECT_EQ(end - c.text, c.consumed);
  }
}

TEST(ParseTest, FloatsFollowTheRuntimeGrammar) {
  struct Case {
    const char16_t* text;
    double want;
    int consumed;
  };
  const Case cases[] = {
      {u"2.5", 2.5, 3},     {u".5", 0.5, 2},       {u"1e3", 1000, 3},     {u"1.5E-2", 0.015, 6},
      {u"  -3", -3, 4},     {u"+4.", 4, 3},        {u"1e", 1, 1},         {u"1e+", 1, 1},
      {u"7,5", 7, 1},       {u"inf", 0, 0},        {u"nan", 0, 0},        {u"0x10", 0, 1},
      {u".", 0, 0},         {u"-", 0, 0},          {u"", 0, 0},           {u"0.1", 0.1, 3},
      {u"1e400", HUGE_VAL, 5},                     {u"-1e-400", -0.0, 7},
  };
  for (const auto& c : cases) {
    char16_t* end = nullptr;
    EXPECT_EQ(wcstod(c.text, &end), c.want) << std::u16string(c.text).size();
    EXPECT_EQ(end - c.text, c.consumed);
    EXPECT_EQ(_wtof(c.text), c.want);
    EXPECT_EQ(_tstof(c.text), c.want);
  }
  char* end = nullptr;
  EXPECT_EQ(plat::StrToD(" 6.25e1kg", &end), 62.5);
  EXPECT_STREQ(end, "kg");
  EXPECT_EQ(plat::AtoF("-.125"), -0.125);
  EXPECT_EQ(_wtof(nullptr), 0.0);
}

TEST(ParseTest, DecimalCommaLocaleDoesNotChangeParsing) {
  plat::test::DecimalCommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma can be made here";
  EXPECT_EQ(_wtof(u"2.5"), 2.5);
  EXPECT_EQ(plat::AtoF("2.5"), 2.5);
  EXPECT_EQ(plat::StrToD("1.25", nullptr), 1.25);
}

}  // namespace
