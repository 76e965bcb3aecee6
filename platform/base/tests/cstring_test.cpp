#include "platform/base/cstring.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_set>

#include "platform/base/exceptions.h"

namespace {

TEST(CStringTest, ExtractionClampsOutOfRangeArguments) {
  const CString s(u"abcdef");
  struct Case {
    CString got;
    const char16_t* want;
  };
  const Case cases[] = {
      {s.Mid(2), u"cdef"},      {s.Mid(-3), u"abcdef"},   {s.Mid(6), u""},        {s.Mid(99), u""},
      {s.Mid(1, 3), u"bcd"},    {s.Mid(4, 99), u"ef"},    {s.Mid(-2, 3), u"abc"}, {s.Mid(2, -1), u""},
      {s.Mid(7, 2), u""},       {s.Left(2), u"ab"},       {s.Left(-1), u""},      {s.Left(99), u"abcdef"},
      {s.Right(2), u"ef"},      {s.Right(-5), u""},       {s.Right(99), u"abcdef"},
      {s.SpanIncluding(u"cba"), u"abc"}, {s.SpanExcluding(u"dx"), u"abc"}, {s.SpanExcluding(u"xyz"), u"abcdef"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(CStringTest, SearchesAnswerMinusOneWhenAbsent) {
  const CString s(u"a,b,,c");
  EXPECT_EQ(s.Find(u','), 1);
  EXPECT_EQ(s.Find(u',', 2), 3);
  EXPECT_EQ(s.Find(u'x'), -1);
  EXPECT_EQ(s.Find(u'a', 6), -1);
  EXPECT_EQ(s.Find(u'a', -1), -1);
  EXPECT_EQ(s.Find(u",,"), 3);
  EXPECT_EQ(s.Find(u",c", 5), -1);
  EXPECT_EQ(s.Find(u"b", 99), -1);
  EXPECT_EQ(s.ReverseFind(u','), 4);
  EXPECT_EQ(s.ReverseFind(u'z'), -1);
  EXPECT_EQ(s.FindOneOf(u"cb"), 2);
  EXPECT_EQ(s.FindOneOf(u"xyz"), -1);
  EXPECT_EQ(s.FindOneOf(u""), -1);
}

TEST(CStringTest, EditingReturnsCountsAndClampsIndices) {
  CString s(u"a-b-c");
  EXPECT_EQ(s.Replace(u'-', u'+'), 2);
  EXPECT_EQ(s, u"a+b+c");
  EXPECT_EQ(s.Replace(u'+', u'+'), 0);
  EXPECT_EQ(s.Replace(u"+", u"--"), 2);
  EXPECT_EQ(s, u"a--b--c");
  EXPECT_EQ(s.Replace(u"", u"x"), 0);
  EXPECT_EQ(s.Replace(u"--", nullptr), 2);
  EXPECT_EQ(s, u"abc");

  CString overlap(u"aaaa");
  EXPECT_EQ(overlap.Replace(u"aa", u"b"), 2);  // left to right, no overlaps
  EXPECT_EQ(overlap, u"bb");

  CString r(u"banana");
  EXPECT_EQ(r.Remove(u'a'), 3);
  EXPECT_EQ(r, u"bnn");

  CString t(u"ace");
  EXPECT_EQ(t.Insert(1, u'b'), 4);
  EXPECT_EQ(t.Insert(99, u"!"), 5);
  EXPECT_EQ(t.Insert(-4, u"<"), 6);
  EXPECT_EQ(t, u"<abce!");
  EXPECT_EQ(t.Delete(4, 99), 4);
  EXPECT_EQ(t, u"<abc");
  EXPECT_EQ(t.Delete(-1, 1), 3);
  EXPECT_EQ(t, u"abc");
  EXPECT_EQ(t.Delete(5, 1), 3);
  EXPECT_EQ(t.Delete(1, -2), 3);
  EXPECT_EQ(CString(u"xyz").MakeReverse(), u"zyx");
}

TEST(CStringTest, TrimUsesTheRuntimeWhiteSpaceOnly) {
  CString s(u" \t\r\n\v\fword\u3000 \n");
  s.Trim();
  EXPECT_EQ(s, u"word\u3000");  // the ideographic space is text, not white space
  CString t(u"xxaxx");
  EXPECT_EQ(t.TrimLeft(u'x'), u"axx");
  EXPECT_EQ(t.TrimRight(u"yx"), u"a");
  CString all(u"....");
  EXPECT_EQ(all.Trim(u'.'), u"");
  CString keep(u" a ");
  EXPECT_EQ(keep.Trim(u""), u" a ");
}

TEST(CStringTest, CaseMappingCoversLatinGreekCyrillicAndLeavesCjk) {
  CString s(u"abcÀàÿĀāŁłΑαςЖжЁё中");
  CString upper(s), lower(s);
  EXPECT_EQ(upper.MakeUpper(), u"ABCÀÀŸĀĀŁŁΑΑΣЖЖЁЁ中");
  EXPECT_EQ(lower.MakeLower(), u"abcààÿāāłłααςжжёё中");
  EXPECT_EQ(CString(u"×÷ßı").MakeUpper(), u"×÷ßı");
  EXPECT_EQ(CString(u"STRASSE").CompareNoCase(u"strasse"), 0);
  EXPECT_EQ(CString(u"Жук").CompareNoCase(u"жУК"), 0);
  EXPECT_LT(CString(u"abc").CompareNoCase(u"ABD"), 0);
  EXPECT_GT(CString(u"abcd").CompareNoCase(u"ABC"), 0);
  EXPECT_EQ(CString(u"b").Compare(u"a"), 1);
  EXPECT_EQ(CString(u"a").Compare(u"b"), -1);
  EXPECT_EQ(CString(u"a").Compare(nullptr), 1);
}

TEST(CStringTest, TokenizeSkipsEmptyTokensAndEndsWithMinusOne) {
  const CString s(u",,alpha, beta,,gamma,");
  int pos = 0;
  std::vector<CString> tokens;
  for (CString tok = s.Tokenize(u",", pos); pos != -1; tok = s.Tokenize(u",", pos)) tokens.push_back(tok);
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0], u"alpha");
  EXPECT_EQ(tokens[1], u" beta");
  EXPECT_EQ(tokens[2], u"gamma");

  pos = 0;
  EXPECT_EQ(CString(u";;;").Tokenize(u";", pos), u"");
  EXPECT_EQ(pos, -1);
  pos = 99;
  EXPECT_EQ(s.Tokenize(u",", pos), u"");
  EXPECT_EQ(pos, -1);

  // No delimiters: the rest once, then the end (never an endless walk).
  pos = 2;
  EXPECT_EQ(CString(u"abcd").Tokenize(u"", pos), u"cd");
  EXPECT_EQ(CString(u"abcd").Tokenize(u"", pos), u"");
  EXPECT_EQ(pos, -1);
}

TEST(CStringTest, IndexOutOfRangeThrowsInvalidArgument) {
  CString s(u"ab");
  EXPECT_EQ(s.GetAt(1), u'b');
  EXPECT_EQ(s[0], u'a');
  EXPECT_THROW(s.GetAt(2), CInvalidArgException);
  EXPECT_THROW(s.GetAt(-1), CInvalidArgException);
  EXPECT_THROW(s.SetAt(2, u'x'), CInvalidArgException);
  s.SetAt(0, u'z');
  EXPECT_EQ(s, u"zb");
}

TEST(CStringTest, BufferRoundTrip) {
  CString s(u"abc");
  char16_t* p = s.GetBuffer(10);
  p[3] = u'd';
  p[4] = 0;
  s.ReleaseBuffer();
  EXPECT_EQ(s, u"abcd");

  p = s.GetBufferSetLength(2);
  EXPECT_EQ(s.GetLength(), 2);
  p[1] = u'X';
  s.ReleaseBuffer(2);
  EXPECT_EQ(s, u"aX");

  p = s.GetBuffer(0);
  EXPECT_EQ(p[0], u'a');
  s.ReleaseBuffer(1);
  EXPECT_EQ(s, u"a");
}

TEST(CStringTest, EncodingsRoundTrip) {
  const CString s("中文 abc");
  EXPECT_EQ(s.GetLength(), 6);
  EXPECT_EQ(s.GetAt(0), char16_t(0x4E2D));
  EXPECT_EQ(s.ToUtf8(), "中文 abc");
  EXPECT_EQ(CString::FromUtf8("\xF0\x9F\x98\x80").GetLength(), 2);  // one character, two UTF-16 units
  const std::string gbk = s.ToAnsi(936);
  EXPECT_EQ(gbk, "\xD6\xD0\xCE\xC4 abc");
  EXPECT_EQ(CString::FromAnsi(gbk, 936), s);
  EXPECT_EQ(CString(static_cast<const char*>(nullptr)), u"");
}

TEST(CStringTest, ComparisonsWorkBothWaysAndInContainers) {
  const CString a(u"apple"), b(u"banana");
  EXPECT_TRUE(a == u"apple");
  EXPECT_TRUE(u"apple" == a);
  EXPECT_TRUE(a != u"pear");
  EXPECT_TRUE(u"pear" != a);
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(a < u"b");
  EXPECT_TRUE(b >= a);
  EXPECT_TRUE(a == "apple");

  std::map<CString, int> byName{{b, 2}, {a, 1}};
  EXPECT_EQ(byName.begin()->first, u"apple");
  EXPECT_EQ(byName.at(CString(u"banana")), 2);
  std::unordered_set<CString> set{a, b, CString(u"apple")};
  EXPECT_EQ(set.size(), 2u);
  EXPECT_EQ(std::hash<CString>()(a), std::hash<CString>()(CString("apple")));
}

TEST(CStringTest, FormatTakesCStringAndPointerArguments) {
  CString name(u"x");
  CString s;
  s.Format(u"%s=%d %5.2f %S", u"x", 42, 3.14159, "n");
  EXPECT_EQ(s, u"x=42  3.14 n");
  s.Format(u"[%s|%-4s|%.2s]", name, CString(u"ab"), name + u"yz");
  EXPECT_EQ(s, u"[x|ab  |xy]");
  s.AppendFormat(u"%c%d", u'!', 7);
  EXPECT_EQ(s, u"[x|ab  |xy]!7");
  s.Format(u"no arguments %%");
  EXPECT_EQ(s, u"no arguments %");
}

}  // namespace
