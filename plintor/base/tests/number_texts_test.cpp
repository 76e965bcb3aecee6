#include "plintor/base/number_texts.h"

#include <gtest/gtest.h>

#include "plintor/base/strings.h"
#include "plintor/base/units.h"

namespace plintor {
namespace {

TEST(FormatDoubleText, TrimsOrCutsTheTenDecimals) {
  const struct {
    double x;
    int decimals;
    const char16_t* expected;
  } cases[] = {
      {1.25, -1, u"1.25"},
      {3.0, -1, u"3"},
      {0.0, -1, u"0"},
      {-2.5, -1, u"-2.5"},
      {100.0, -1, u"100"},
      {1.239, 2, u"1.23"},
      {1.2, 3, u"1.200"},
      {7.9, 0, u"7"},
      {-7.9, 0, u"-7"},
      {2.0, 12, u"2.0000000000"},
      {5.0 / 3, 6, u"1.666666"},
      {0.167, 6, u"0.167000"},
      {9999.0, 6, u"9999.000000"},
      {25.4, 2, u"25.40"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDoubleText(c.x, c.decimals), c.expected) << c.x << " with " << c.decimals;
}

TEST(RemoveBlanks, DropsBlanksAnywhereAndTrailingWhiteSpace) {
  CString text = u"  1 2 3\t\n";
  EXPECT_EQ(RemoveBlanks(text), u"123");
  text = u"a\tb ";
  EXPECT_EQ(RemoveBlanks(text), u"a\tb");
}

class DisplayUnit : public ::testing::Test {
 protected:
  void TearDown() override { g_nDisplayUnit = m_saved; }

 private:
  LENGTH_UNIT m_saved = g_nDisplayUnit;
};

TEST_F(DisplayUnit, LengthTextHasTheFixedDecimalsOfEachUnit) {
  const struct {
    LENGTH_UNIT unit;
    double internal;
    const char16_t* expected;
  } cases[] = {
      {UNIT_TENTH_MM, 19, u"1"},  // truncated, not rounded
      {UNIT_TENTH_MM, 10, u"1"},  // a whole step stays whole although 0.01 / 0.1 is a hair below 0.1
      {UNIT_TENTH_MM, 30, u"3"},      {UNIT_TENTH_MM, -19, u"-1"},     {UNIT_MM, 2540, u"25.4"},
      {UNIT_CM, 2540, u"2.54"},       {UNIT_METRE, 254000, u"2.5400"}, {UNIT_INCH, 2540, u"1.000"},
      {UNIT_INTERNAL, 2540, u"25.4"},
  };
  for (const auto& c : cases) {
    g_nDisplayUnit = c.unit;
    EXPECT_EQ(FormatLengthText(c.internal, 1), c.expected) << "unit " << c.unit << " length " << c.internal;
  }
  g_nDisplayUnit = UNIT_TENTH_MM;
  EXPECT_EQ(FormatIntLengthText(19, 0), u"         1");
}

TEST_F(DisplayUnit, DisplayLengthUsesTheUnitsRoundingAndDecimals) {
  g_nDisplayUnit = UNIT_MM;
  EXPECT_EQ(FormatDisplayLength(2540, 1), u"25.40");
  g_nDisplayUnit = UNIT_INCH;
  EXPECT_EQ(FormatDisplayLength(2540, 1), u"1.0000");
}

TEST_F(DisplayUnit, UnitNamesComeFromTheTableEvenInTheLibraryBuild) {
  RegisterStringTable();
  ASSERT_TRUE(g_bLibraryBuild);
  EXPECT_EQ(GetUnitName(UNIT_TENTH_MM), u"毫米/10");
  EXPECT_EQ(GetUnitName(UNIT_MM), u"毫米");
  EXPECT_EQ(GetUnitName(UNIT_CM), u"厘米");
  EXPECT_EQ(GetUnitName(UNIT_METRE), u"米");
  EXPECT_EQ(GetUnitName(UNIT_INCH), u"英寸");
  EXPECT_EQ(GetUnitName(UNIT_INTERNAL), u"毫米");
  g_nDisplayUnit = UNIT_INCH;
  EXPECT_EQ(GetDisplayUnitName(), u"英寸");
}

TEST(PaperSizeName, NamesTheSixSizesAndTheCustomOne) {
  RegisterStringTable();
  EXPECT_EQ(GetPaperSizeName(0), u"A00");
  EXPECT_EQ(GetPaperSizeName(5), u"A4");
  EXPECT_TRUE(GetPaperSizeName(7).IsEmpty());
  EXPECT_TRUE(GetPaperSizeName(6).IsEmpty());  // the library build blanks the custom size's name
  const BYTE saved = g_bLibraryBuild;
  g_bLibraryBuild = 0;
  EXPECT_EQ(GetPaperSizeName(6), u"自定义");
  g_bLibraryBuild = saved;
}

TEST(ReadDbcsChar, ReadsSingleBytesAndLeadTrailPairs) {
  int pos = 0;
  int ch = 0;
  const CString pair = CString(char16_t(0xB0)) + char16_t(0xA1);  // GBK 啊
  EXPECT_EQ(ReadDbcsChar(pair, pos, ch), 1);
  EXPECT_EQ(ch, 0xB0 * 256 + 0xA1);
  EXPECT_EQ(pos, 1);

  const CString leadAndAscii = CString(char16_t(0xB0)) + char16_t(0x41);  // 'A' is also a GBK trail byte
  pos = 0;
  EXPECT_EQ(ReadDbcsChar(leadAndAscii, pos, ch), 1);
  EXPECT_EQ(ch, 0xB0 * 256 + 0x41);

  const CString leadAndDigit = CString(char16_t(0xB0)) + u'5';  // neither lead nor trail
  pos = 0;
  EXPECT_EQ(ReadDbcsChar(leadAndDigit, pos, ch), 0);

  pos = 0;
  EXPECT_EQ(ReadDbcsChar(u"a", pos, ch), 1);
  EXPECT_EQ(ch, 'a');
  EXPECT_EQ(pos, 0);

  pos = 1;
  EXPECT_EQ(ReadDbcsChar(u"x5", pos, ch), 1);
  EXPECT_EQ(ch, '5');
}

TEST(ReadDbcsChar, RefusesAnEmptyTextAPositionOutsideAndALeadByteAtTheEnd) {
  int ch = -7;
  int pos = 0;
  EXPECT_EQ(ReadDbcsChar(u"", pos, ch), 0);
  pos = 2;
  EXPECT_EQ(ReadDbcsChar(u"ab", pos, ch), 0);
  pos = -1;
  EXPECT_EQ(ReadDbcsChar(u"ab", pos, ch), 0);
  pos = 0;
  EXPECT_EQ(ReadDbcsChar(CString(char16_t(0xB0)), pos, ch), 0);
}

TEST(ProfileNumbers, LeadingIntKeepsItsSign) {
  const struct {
    const char16_t* text;
    int expected;
  } cases[] = {{u"12abc", 12},
               {u"-7", -7},
               {u"-5", -5},
               {u"abc", 0},
               {u"-", 0},
               {u"", 0},
               {u" 5", 0},
               {u"99999999999", 2147483647},
               {u"-2147483648", -2147483647 - 1}};
  for (const auto& c : cases) {
    int out = 1234;
    EXPECT_EQ(ParseLeadingInt(c.text, out), c.expected) << CString(c.text);
    EXPECT_EQ(out, c.expected);
  }
}

TEST(ProfileNumbers, DecimalTextReadsNineFractionDigits) {
  const struct {
    const char16_t* text;
    double expected;
  } cases[] = {{u"-0.5", -0.5},
               {u".25", 0.25},
               {u"3.", 3.0},
               {u"-5.25", -5.25},
               {u"3.14159265358979", 3.141592653},
               {u"1.0123456789", 1.012345678},
               {u"1..5", 1.5},
               {u"abc", 0.0},
               {u"12", 12.0},
               {u"0.167000", 0.167}};
  for (const auto& c : cases) {
    double out = 99;
    EXPECT_DOUBLE_EQ(ParseDecimalText(c.text, out), c.expected) << CString(c.text);
    EXPECT_DOUBLE_EQ(out, c.expected);
  }
}

}  // namespace
}  // namespace plintor
