#include "platform/base/format.h"

#include <gtest/gtest.h>

#include "platform/testkit/comma_locale.h"

#include <clocale>
#include <limits>

#include "platform/base/cstring.h"

namespace {

template <class... A>
std::string Narrow(const char* format, const A&... args) {
  const plat::FormatArg list[] = {plat::MakeFormatArg(args)..., plat::FormatArg{}};
  return plat::FormatA(format, std::span<const plat::FormatArg>(list, sizeof...(A)));
}

template <class... A>
CString Wide(const char16_t* format, const A&... args) {
  CString s;
  s.Format(format, args...);
  return s;
}

struct DoubleCase {
  const char* format;
  double value;
  const char* want;
};

TEST(FormatTest, FloatingConversionsMatchTheEraRuntime) {
  const DoubleCase cases[] = {
      {"%e", 1000.0, "1.000000e+003"},
      {"%E", -0.000123, "-1.230000E-004"},
      {"%.2e", 1e300, "1.00e+300"},
      {"%e", 0.0, "0.000000e+000"},
      {"%g", 1e6, "1e+006"},
      {"%g", 100000.0, "100000"},
      {"%g", 0.0001, "0.0001"},
      {"%g", 0.00001, "1e-005"},
      {"%g", 123456789.0, "1.23457e+008"},
      {"%g", 0.0, "0"},
      {"%G", 1.5e-10, "1.5E-010"},
      {"%#g", 1.0, "1.00000"},
      {"%.3g", 2.5, "2.5"},
      {"%.0g", 25.0, "3e+001"},
      {"%f", 3.14159, "3.141590"},
      {"%.0f", 1e20, "100000000000000000000"},
      {"%#.0f", 3.0, "3."},
      {"%.3f", -0.0004, "-0.000"},
      {"%+.1f", 2.0, "+2.0"},
      {"% .1f", 2.0, " 2.0"},
      {"%010.3f", -3.5, "-00003.500"},
      {"%-8.2f|", 1.0, "1.00    |"},
      {"%.20f", 0.1, "0.10000000000000000555"},
      {"%.17g", 0.1, "0.10000000000000001"},
      {"%e", 4.9406564584124654e-324, "4.940656e-324"},
      {"%g", 1.7976931348623157e308, "1.79769e+308"},
  };
  for (const auto& c : cases) EXPECT_EQ(Narrow(c.format, c.value), c.want) << c.format << " of " << c.value;
}

TEST(FormatTest, ExactTiesRoundAwayFromZero) {
  const DoubleCase cases[] = {
      {"%.1f", 0.25, "0.3"},    {"%.1f", -0.25, "-0.3"},  {"%.0f", 0.5, "1"},     {"%.0f", 2.5, "3"},
      {"%.0f", -2.5, "-3"},     {"%.2f", 1.005, "1.00"},  {"%.2f", 0.125, "0.13"}, {"%.1f", 0.05, "0.1"},
      {"%.1f", 0.95, "0.9"},    {"%.0f", 9.5, "10"},      {"%.1e", 125.0, "1.3e+002"},
      {"%.2g", 0.125, "0.13"},  {"%.1f", 9.96, "10.0"},   {"%.1f", 0.04, "0.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Narrow(c.format, c.value), c.want) << c.format << " of " << c.value;
}

TEST(FormatTest, InfinityAndNanUseTheRuntimeSpelling) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Narrow("%f", inf), "1.#INF00");
  EXPECT_EQ(Narrow("%f", -inf), "-1.#INF00");
  EXPECT_EQ(Narrow("%f", nan), "1.#QNAN0");
  EXPECT_EQ(Narrow("%f", -nan), "-1.#IND00");
  EXPECT_EQ(Narrow("%e", inf), "1.#INF00e+000");
  EXPECT_EQ(Narrow("%g", inf), "1.#INF");
  EXPECT_EQ(Narrow("%.2f", inf), "1.#J");
  EXPECT_EQ(Narrow("%.0f", inf), "1");
  EXPECT_EQ(Narrow("%10.1f", inf), "       1.$");
}

TEST(FormatTest, IntegersWithFlagsWidthsAndSizes) {
  struct Case {
    std::string got;
    const char* want;
  };
  const Case cases[] = {
      {Narrow("%5.1f|%-6d|%06.2f|%x|%X|%+d|%.3s", 2.25, 42, 3.14159, 255, 255, 5, "abcdef"),
       "  2.3|42    |003.14|ff|FF|+5|abc"},
      {Narrow("%d %i %u", -7, 12, -1), "-7 12 4294967295"},
      {Narrow("%x", -1), "ffffffff"},
      {Narrow("%hd %hu %hx", 70000, -1, 0x12345), "4464 65535 2345"},
      {Narrow("%I64d %lld %I64X", std::int64_t(1) << 40, std::int64_t(-5), std::uint64_t(0xABCDEF012345)),
       "1099511627776 -5 ABCDEF012345"},
      {Narrow("%d", std::int64_t(1) << 40), "0"},  // low 32 bits, as a 32-bit build read it
      {Narrow("%ld %I32d %Id", 1, 2, 3), "1 2 3"},
      {Narrow("%o %#o %#x %#X %#x", 8, 8, 255, 255, 0), "10 010 0xff 0XFF 0"},
      {Narrow("%.5d|%8.3d|%-+5d|% d|%05d|%-05d", 42, -7, 3, 9, -42, 1), "00042|    -007|+3   | 9|-0042|1    "},
      {Narrow("%.0d|%.0x|", 0, 0), "||"},
      {Narrow("%*d|%-*d|%.*f", 4, 1, 3, 2, 1, 2.25), "   1|2  |2.3"},
      {Narrow("%*d|", -4, 1), "1   |"},
      {Narrow("%.*f", -1, 1.5), "1.500000"},
      {Narrow("%p", reinterpret_cast<const void*>(0xBEEF)), "0000BEEF"},
      {Narrow("%c%c%5c", 'a', 98, 'z'), "ab    z"},
      {Narrow("%05s|%-5s|%s", "ab", "cd", static_cast<const char*>(nullptr)), "000ab|cd   |(null)"},
      {Narrow("100%% %y %"), "100% %y "},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(FormatTest, MissingAndMistypedArgumentsNeverCrash) {
  EXPECT_EQ(Narrow("%d-%s-%f"), "--");
  EXPECT_EQ(Narrow("%d|%d", 1), "1|");
  EXPECT_EQ(Narrow("%d", 3.99), "3");
  EXPECT_EQ(Narrow("%d", -1e20), "-2147483648");
  EXPECT_EQ(Narrow("%f", 2), "2.000000");
  EXPECT_EQ(Narrow("%s|%s", 12, -1.5), "12|-1.5");
  EXPECT_EQ(Narrow("%*d", 1), "");
}

TEST(FormatTest, WideFormatsConvertNarrowTextFromTheAnsiCodePage) {
  const char gbk[] = "\xD6\xD0";  // 中 in code page 936
  EXPECT_EQ(Wide(u"%S|%s|%hs", gbk, gbk, "a"), u"中|中|a");
  EXPECT_EQ(Wide(u"%s|%ls|%ws", u"中", CString(u"文"), u"x"), u"中|文|x");
  EXPECT_EQ(Wide(u"%c%C%lc", u'中', 'a', u'b'), u"中ab");
  EXPECT_EQ(Wide(u"%.1s|%3s", u"中文", u"中"), u"中|  中");
  EXPECT_EQ(Wide(u"%s", static_cast<const char16_t*>(nullptr)), u"(null)");
  EXPECT_EQ(Wide(u"%I64d|%e", std::int64_t(1) << 40, 1000.0), u"1099511627776|1.000000e+003");
  // Narrow formats send wide text to the code page, keeping double-byte characters whole under a precision.
  EXPECT_EQ(Narrow("%S|%s|%.3S", u"中", CString(u"文"), u"中文"), "\xD6\xD0|\xCE\xC4|\xD6\xD0");
  EXPECT_EQ(Narrow("%C%c", u'中', 'x'), "\xD6\xD0x");
}

TEST(FormatTest, EmbeddedNulEndsAStringArgument) {
  const CString s(std::u16string(u"ab\0cd", 5));
  EXPECT_EQ(Wide(u"[%s]", s), u"[ab]");
}

TEST(FormatTest, DecimalCommaLocaleDoesNotChangeOutput) {
  plat::test::DecimalCommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma can be made here";
  EXPECT_EQ(Narrow("%.2f %g %e", 2.5, 0.5, 1.5), "2.50 0.5 1.500000e+000");
}

}  // namespace
