#include "platform/base/codepage.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/base/exceptions.h"

namespace {

TEST(CodePageTest, Utf8InvalidSequencesBecomeOneReplacementEach) {
  struct Case {
    std::string utf8;
    std::u16string want;
  };
  const Case cases[] = {
      {"a\xE4\xB8\xAD" "b", u"a中b"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"\xFF", u"\uFFFD"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},               // overlong lead, then a stray continuation
      {"\xE4\xB8", u"\uFFFD"},                     // truncated at the end
      {"\xE4\xB8" "x", u"\uFFFDx"},                // truncated, next character kept
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},     // an encoded surrogate is not UTF-8
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(plat::Utf8ToUtf16(c.utf8), c.want) << c.utf8.size();
}

TEST(CodePageTest, Utf16LoneSurrogatesBecomeReplacement) {
  EXPECT_EQ(plat::Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
  EXPECT_EQ(plat::Utf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"a"), "\xEF\xBF\xBD" "a");
  EXPECT_EQ(plat::Utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
  EXPECT_EQ(plat::Utf16ToUtf8(u"é中"), "é中");
}

TEST(CodePageTest, Gbk936RoundTripAndLeadBytes) {
  EXPECT_EQ(plat::GetAnsiCodePage(), 936);
  EXPECT_EQ(plat::ToAnsi(u"中"), "\xD6\xD0");
  EXPECT_EQ(plat::FromAnsi("\xD6\xD0"), u"\u4E2D");
  EXPECT_EQ(plat::FromAnsi("ab\xD6\xD0" "c", 936), u"ab中c");
  EXPECT_TRUE(plat::IsDBCSLeadByte(0x81));
  EXPECT_TRUE(plat::IsDBCSLeadByte(0xFE));
  EXPECT_FALSE(plat::IsDBCSLeadByte(0x80));
  EXPECT_FALSE(plat::IsDBCSLeadByte(0xFF));
  EXPECT_FALSE(plat::IsDBCSLeadByte(0x41));
  EXPECT_FALSE(plat::IsDBCSLeadByte(0xD6, 1252));
}

TEST(CodePageTest, UnmappableAndInvalidBecomeQuestionMarksWithoutLosingTheRest) {
  EXPECT_EQ(plat::ToAnsi(u"a\U0001F600b中", 936), "a?b\xD6\xD0");
  EXPECT_EQ(plat::ToAnsi(std::u16string(u"x") + char16_t(0xD800) + u"y", 936), "x?y");
  EXPECT_EQ(plat::ToAnsi(u"é€中", 1252), "\xE9\x80?");
  EXPECT_EQ(plat::FromAnsi("\xE9\x80", 1252), u"é€");
  EXPECT_EQ(plat::FromAnsi("a\xFF" "b", 936), u"a?b");
  EXPECT_EQ(plat::FromAnsi("a\xD6", 936), u"a?");  // lead byte cut off at the end
  EXPECT_EQ(plat::ToAnsi(u"中", 65001), "中");
  EXPECT_EQ(plat::FromAnsi("\xE4\xB8\xAD", 65001), u"中");
}

TEST(CodePageTest, SettingTheAnsiCodePageChangesTheDefault) {
  plat::SetAnsiCodePage(1252);
  EXPECT_EQ(plat::ToAnsi(u"é"), "\xE9");
  plat::SetAnsiCodePage(936);
  EXPECT_EQ(plat::ToAnsi(u"中"), "\xD6\xD0");
}

TEST(CodePageTest, UnknownCodePageIsReported) {
  EXPECT_THROW(plat::ToAnsi(u"中", 12345), CNotSupportedException);
}

TEST(CodePageTest, ConcurrentConversionsAgree) {
  std::vector<std::thread> threads;
  std::vector<int> failures(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&failures, t] {
      const int codePage = t % 2 ? 936 : 1252;
      for (int i = 0; i < 500; ++i) {
        if (codePage == 936 && plat::FromAnsi(plat::ToAnsi(u"中文x", 936), 936) != u"中文x") ++failures[std::size_t(t)];
        if (codePage == 1252 && plat::FromAnsi(plat::ToAnsi(u"éx", 1252), 1252) != u"éx") ++failures[std::size_t(t)];
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int f : failures) EXPECT_EQ(f, 0);
}

}  // namespace
