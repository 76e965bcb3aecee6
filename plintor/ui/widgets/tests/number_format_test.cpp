#include "plintor/ui/widgets/number_format.h"

#include <gtest/gtest.h>

namespace plintor {
namespace {

TEST(FormatSignificantDecimals, CutsAfterTheDecimalsAndRoundsOnlyTheLastSignificantDigit) {
  struct Case {
    double value;
    int significant, decimals;
    const char16_t* expected;
  };
  const Case cases[] = {
      {12.345, 10, 2, u"12.34"},
      {0.5, 10, 2, u"0.50"},
      {0.05, 10, 2, u"0.05"},
      {0, 10, 2, u"0.00"},
      {-1.5, 10, 2, u"-1.50"},
      {999.99, 10, 2, u"999.99"},
      {0.29, 10, 2, u"0.29"},  // 0.28999999999999998 in binary: rounded at the tenth digit first
      {-0.01, 10, 2, u"-0.01"},
      // Below 0.1 and just below 1 the digits stay where they belong.
      {0.005, 10, 2, u"0.00"},
      {0.09995, 10, 2, u"0.09"},
      {0.9995, 10, 2, u"0.99"},
      // More digits before the point than significant ones: zeros, and no point.
      {123456789.5, 10, 2, u"123456789.5"},
      {123456789012.0, 10, 2, u"123456789000"},
      {999999999.99, 8, 2, u"1000000000"},
      {1.5, 8, 2, u"1.50"},
      {7.57, 8, 1, u"7.5"},
      {7.6, 8, 0, u"7"},
      {0.04, 8, 3, u"0.040"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatSignificantDecimals(c.value, c.significant, c.decimals), CString(c.expected)) << c.value;
}

}  // namespace
}  // namespace plintor
