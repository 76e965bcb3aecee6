#include <gtest/gtest.h>

#include <string>

#include "dxf_test_files.h"
#include "kuv/cad/dxf_text_source.h"

namespace kuv {
namespace {

class CadDxfTextSource : public ::testing::Test {
 protected:
  test::DxfFiles files;
};

TEST_F(CadDxfTextSource, OnlyACarriageReturnBeforeALineFeedDisappears) {
  DxfTextSource source;
  ASSERT_TRUE(source.Open(files.WriteBytes("a\r\nb\rc\n")));
  std::u16string text;
  for (int c = source.GetChar(); c >= 0; c = source.GetChar()) text += char16_t(c);
  EXPECT_EQ(text, u"a\nb\rc\n");
  EXPECT_TRUE(source.AtEnd());
}

TEST_F(CadDxfTextSource, ProbeLooksAtTheFirstTwentyCharactersOnly) {
  DxfTextSource near, far;
  ASSERT_TRUE(near.Open(files.WriteBytes(std::string(19, ' ') + "\nrest")));
  ASSERT_TRUE(far.Open(files.WriteBytes(std::string(20, ' ') + "\nrest")));
  EXPECT_TRUE(near.ProbeLineFeed(20));
  EXPECT_FALSE(far.ProbeLineFeed(20));
  EXPECT_EQ(far.GetChar(), u' ');  // the probe consumed nothing
}

TEST_F(CadDxfTextSource, LongLinesAreSplitAsTheLineReadsDid) {
  const std::string line(3000, 'x');
  DxfTextSource whole, split;
  ASSERT_TRUE(whole.Open(files.WriteBytes(line + "\n")));
  ASSERT_TRUE(split.Open(files.WriteBytes(line + "\r")));
  EXPECT_EQ(whole.ReadLine(true).GetLength(), 2047);
  EXPECT_EQ(whole.ReadLine(true).GetLength(), 953);
  EXPECT_EQ(split.ReadLine(false).GetLength(), 2048);
  EXPECT_EQ(split.ReadLine(false).GetLength(), 952);
}

TEST_F(CadDxfTextSource, LinesAreTrimmedAndBlankLinesDependOnTheMode) {
  DxfTextSource whole, split;
  ASSERT_TRUE(whole.Open(files.WriteBytes("  8 \n\nLayer\t\n")));
  ASSERT_TRUE(split.Open(files.WriteBytes("  8 \r\rLayer\t\r")));
  EXPECT_EQ(whole.ReadLine(true), u"8");
  EXPECT_EQ(whole.ReadLine(true), u"");
  EXPECT_EQ(whole.ReadLine(true), u"Layer");
  EXPECT_FALSE(whole.AtEnd());
  EXPECT_EQ(whole.ReadLine(true), u"");
  EXPECT_TRUE(whole.AtEnd());
  EXPECT_EQ(split.ReadLine(false), u"8");
  EXPECT_EQ(split.ReadLine(false), u"Layer");
}

TEST_F(CadDxfTextSource, BytesAreReadInTheAnsiCodePage) {
  DxfTextSource source;
  // "图层" in code page 936, on a line of its own.
  ASSERT_TRUE(source.Open(files.WriteBytes("\xCD\xBC\xB2\xE3\r\n")));
  EXPECT_EQ(source.ReadLine(true), u"图层");
}

TEST_F(CadDxfTextSource, MissingFileDoesNotOpen) {
  DxfTextSource source;
  EXPECT_FALSE(source.Open(u"/nonexistent/folder/drawing.dxf"));
}

}  // namespace
}  // namespace kuv
