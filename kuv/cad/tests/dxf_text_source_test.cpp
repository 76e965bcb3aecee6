#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dxf_test_files.h"
#include "kuv/cad/dxf_text_source.h"

namespace kuv {
namespace {

class CadDxfTextSource : public ::testing::Test {
 protected:
  test::DxfFiles files;
};

std::vector<CString> AllLines(DxfTextSource& source, bool wholeLines) {
  std::vector<CString> lines;
  while (!source.AtEnd()) lines.push_back(source.ReadLine(wholeLines));
  return lines;
}

TEST_F(CadDxfTextSource, EveryLineEndKeepsItsEmptyLines) {
  // An empty value is a line of its own whether lines end in LF, CR LF or CR alone, and in either reading mode.
  for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
    for (const bool wholeLines : {true, false}) {
      DxfTextSource source;
      ASSERT_TRUE(source.Open(files.Write("  1 \n\n8\nLayer\t\n", lineEnd)));
      EXPECT_EQ(AllLines(source, wholeLines), (std::vector<CString>{u"1", u"", u"8", u"Layer", u""}))
          << int(lineEnd[0]) << int(lineEnd[1]) << wholeLines;
    }
  }
  DxfTextSource mixed;
  ASSERT_TRUE(mixed.Open(files.WriteBytes("a\r\nb\rc\nd")));
  EXPECT_EQ(AllLines(mixed, true), (std::vector<CString>{u"a", u"b", u"c", u"d"}));
}

TEST_F(CadDxfTextSource, ProbeLooksAtTheFirstTwentyBytesOnly) {
  DxfTextSource near, far;
  ASSERT_TRUE(near.Open(files.WriteBytes(std::string(19, ' ') + "\nrest")));
  ASSERT_TRUE(far.Open(files.WriteBytes(std::string(20, 'x') + "\nrest")));
  EXPECT_TRUE(near.ProbeLineFeed(20));
  EXPECT_FALSE(far.ProbeLineFeed(20));
  EXPECT_EQ(far.ReadLine(true), CString(std::string(20, 'x').c_str()));  // the probe consumed nothing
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

TEST_F(CadDxfTextSource, LinesAreDecodedInTheCodePageSet) {
  // "图层" in code page 936, "Größe" in 1252 and in UTF-8; the code page changes from the next line on.
  DxfTextSource source;
  ASSERT_TRUE(source.Open(files.WriteBytes("\xCD\xBC\xB2\xE3\r\nGr\xF6\xDF" "e\r\nGr\xC3\xB6\xC3\x9F" "e\r\n")));
  EXPECT_EQ(source.ReadLine(true), u"图层");
  source.SetCodePage(1252);
  EXPECT_EQ(source.ReadLine(true), u"Größe");
  source.SetCodePage(65001);
  EXPECT_EQ(source.ReadLine(true), u"Größe");
}

TEST_F(CadDxfTextSource, UnicodeEscapesBecomeTheirCharacters) {
  EXPECT_EQ(DecodeDxfUnicodeEscapes(u"A\\U+00e9B\\U+56FE"), u"AéB图");
  EXPECT_EQ(DecodeDxfUnicodeEscapes(u"\\U+12 and \\U+XYZW stay"), u"\\U+12 and \\U+XYZW stay");
  DxfTextSource source;
  ASSERT_TRUE(source.Open(files.WriteBytes("Caf\\U+00E9\r\n")));
  EXPECT_EQ(source.ReadLine(true), u"Café");
}

TEST_F(CadDxfTextSource, MissingFileDoesNotOpen) {
  DxfTextSource source;
  EXPECT_FALSE(source.Open(u"/nonexistent/folder/drawing.dxf"));
}

}  // namespace
}  // namespace kuv
