#include "kuv/geometry/text/short_text_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace kuv {
namespace {

using Buffer = std::array<BYTE, kShortTextBufferSize>;

TEST(PackShortText, LengthByteTextAndAZeroAfterIt) {
  Buffer buffer;
  buffer.fill(0xAA);
  EXPECT_EQ(PackShortText(buffer.data(), CString(u"Ab")), 4);
  EXPECT_EQ(std::vector<BYTE>(buffer.begin(), buffer.begin() + 7), (std::vector<BYTE>{4, 'A', 0, 'b', 0, 0, 0}));
  EXPECT_EQ(TextFromBuffer(buffer.data() + 1), CString(u"Ab"));

  EXPECT_EQ(PackShortText(buffer.data(), CString()), 0);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(TextFromBuffer(buffer.data() + 1), CString());
}

TEST(PackShortText, LongTextKeepsItsFirst127Units) {
  Buffer buffer;
  const CString full(u'x', 127);
  EXPECT_EQ(PackShortText(buffer.data(), full), 254);
  EXPECT_EQ(TextFromBuffer(buffer.data() + 1), full);

  EXPECT_EQ(PackShortText(buffer.data(), CString(u'y', 300)), 254);
  EXPECT_EQ(TextFromBuffer(buffer.data() + 1), CString(u'y', 127));

  // A pair of surrogates across the limit is not split.
  const CString pair(u"\U0001F600");
  const CString text = CString(u'z', 126) + pair;
  EXPECT_EQ(PackShortText(buffer.data(), text), 252);
  EXPECT_EQ(TextFromBuffer(buffer.data() + 1), CString(u'z', 126));
}

TEST(LessBySecondValue, OrdersByTheCountStrictly) {
  tagKeyCount a{1, 5}, b{2, 3}, c{3, 5};
  EXPECT_TRUE(LessBySecondValue(&b, &a));
  EXPECT_FALSE(LessBySecondValue(&a, &c));
  EXPECT_FALSE(LessBySecondValue(&c, &a));
  std::vector<const tagKeyCount*> table{&a, &b, &c};
  std::stable_sort(table.begin(), table.end(), LessBySecondValue);
  EXPECT_EQ(table.front(), &b);
}

}  // namespace
}  // namespace kuv
