#include "platform/io/stdio_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/fsx.h"
#include "platform/testkit/golden.h"
#include "platform/testkit/temp_folder.h"

namespace {

using plat::test::Bytes;

class StdioFileTest : public ::testing::Test {
 protected:
  std::string ReadAll(const CString& path) {
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void WriteAll(const CString& path, const std::string& bytes) {
    std::ofstream out(path.ToUtf8(), std::ios::binary);
    out << bytes;
  }
  std::vector<CString> ReadLines(const CString& path, UINT flags, CStdioFile::Encoding encoding) {
    CStdioFile file(path, CFile::modeRead | flags);
    file.SetEncoding(encoding);
    std::vector<CString> lines;
    CString line;
    while (file.ReadString(line)) lines.push_back(line);
    EXPECT_TRUE(line.IsEmpty());
    return lines;
  }

  plat::test::TempFolder m_tmp;
  CString m_path = m_tmp / u"t.txt";
};

TEST_F(StdioFileTest, TextModeWritesCrLf) {
  {
    CStdioFile file(m_path, CFile::modeCreate | CFile::modeWrite);
    file.WriteString(u"a\nb");
    file.WriteString(u"\n\n");
  }
  EXPECT_BYTES_EQ(ReadAll(m_path), std::string("a\r\nb\r\n\r\n"));
}

TEST_F(StdioFileTest, BinaryModeWritesAndReadsBytesAsTheyAre) {
  {
    CStdioFile file(m_path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    file.WriteString(u"a\nb\r\n");
  }
  EXPECT_EQ(ReadAll(m_path), "a\nb\r\n");
  const std::vector<CString> lines = ReadLines(m_path, CFile::typeBinary, CStdioFile::Ansi);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], u"b\r");
}

TEST_F(StdioFileTest, ReadsCrLfAndLoneLfLines) {
  WriteAll(m_path, "one\r\ntwo\nthree\r\n\r\nlone\rcr\r\nlast");
  const std::vector<CString> lines = ReadLines(m_path, CFile::typeText, CStdioFile::Ansi);
  const std::vector<CString> expected = {u"one", u"two", u"three", u"", u"lone\rcr", u"last"};
  EXPECT_EQ(lines, expected);
}

TEST_F(StdioFileTest, AnsiCodePageByDefault) {
  {
    CStdioFile file(m_path, CFile::modeCreate | CFile::modeWrite);
    file.WriteString(u"中文\n");
  }
  EXPECT_BYTES_EQ(ReadAll(m_path), Bytes("D6 D0 CE C4 0D 0A"));
  EXPECT_EQ(ReadLines(m_path, 0, CStdioFile::Ansi), std::vector<CString>{u"中文"});
}

TEST_F(StdioFileTest, Utf8AndUtf16Encodings) {
  WriteAll(m_path, "\xEF\xBB\xBF" "\xE4\xB8\xAD" "a\r\nb");
  EXPECT_EQ(ReadLines(m_path, 0, CStdioFile::Utf8), (std::vector<CString>{u"中a", u"b"}));

  {
    CStdioFile file(m_path, CFile::modeCreate | CFile::modeWrite);
    file.SetEncoding(CStdioFile::Utf16le);
    file.WriteString(u"中\n😀");
  }
  EXPECT_BYTES_EQ(ReadAll(m_path), Bytes("2D 4E 0D 00 0A 00 3D D8 00 DE"));
  WriteAll(m_path, "\xFF\xFE" + ReadAll(m_path));
  EXPECT_EQ(ReadLines(m_path, 0, CStdioFile::Utf16le), (std::vector<CString>{u"中", u"😀"}));
}

TEST_F(StdioFileTest, BufferFormKeepsTheNewlineAndSplitsLongLines) {
  WriteAll(m_path, "abcdef\r\nxy\r\n");
  CStdioFile file(m_path, CFile::modeRead);
  char16_t buffer[5];
  ASSERT_NE(file.ReadString(buffer, 5), nullptr);
  EXPECT_EQ(CString(buffer), u"abcd");
  ASSERT_NE(file.ReadString(buffer, 5), nullptr);
  EXPECT_EQ(CString(buffer), u"ef\n");
  ASSERT_NE(file.ReadString(buffer, 5), nullptr);
  EXPECT_EQ(CString(buffer), u"xy\n");
  EXPECT_EQ(file.ReadString(buffer, 5), nullptr);
}

TEST_F(StdioFileTest, PositionsCountBytesOnDisk) {
  WriteAll(m_path, "first\r\nsecond\r\n");
  CStdioFile file(m_path, CFile::modeReadWrite);
  CString line;
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(file.GetPosition(), 7u);
  file.WriteString(u"SECOND\n");  // overwrites in place after reading
  EXPECT_EQ(file.GetPosition(), 15u);
  EXPECT_EQ(file.GetLength(), 15u);
  file.SeekToBegin();
  ASSERT_TRUE(file.ReadString(line));
  ASSERT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, u"SECOND");
  EXPECT_FALSE(file.ReadString(line));
  file.WriteString(u"third\n");
  EXPECT_EQ(file.GetLength(), 22u);
  file.Close();
  EXPECT_EQ(ReadAll(m_path), "first\r\nSECOND\r\nthird\r\n");
}

TEST_F(StdioFileTest, OpensWindowsStylePathsAndReportsMissingFiles) {
  ASSERT_TRUE(plat::CreateFolder(m_tmp / u"Option"));
  WriteAll(m_tmp / u"Option/systemPara.opt", "x\r\n");
  CStdioFile file;
  ASSERT_TRUE(file.Open(m_tmp.Path() + u"option\\SYSTEMPARA.OPT", CFile::modeRead));
  CString line;
  EXPECT_TRUE(file.ReadString(line));
  EXPECT_EQ(line, u"x");

  CFileException error;
  CStdioFile missing;
  EXPECT_FALSE(missing.Open(m_tmp / u"none.txt", CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_THROW(CStdioFile(m_tmp / u"none.txt", CFile::modeRead), CFileException);
}

TEST_F(StdioFileTest, TextFileWritesAndAppendsCrLf) {
  {
    plat::TextFile out(m_path, "w");
    ASSERT_TRUE(out);
    EXPECT_EQ(out.Printf("%d;%s\n", 5, "x"), 4);
    EXPECT_TRUE(out.Puts("line\n"));
    EXPECT_TRUE(out.Close());
  }
  {
    plat::TextFile out(m_path, "a");
    ASSERT_TRUE(out);
    EXPECT_TRUE(out.Puts("more\n"));
  }
  EXPECT_EQ(ReadAll(m_path), "5;x\r\nline\r\nmore\r\n");

  plat::TextFile in(m_path, "r");
  char buffer[4];
  ASSERT_NE(in.Gets(buffer, sizeof buffer), nullptr);
  EXPECT_STREQ(buffer, "5;x");
  ASSERT_NE(in.Gets(buffer, sizeof buffer), nullptr);
  EXPECT_STREQ(buffer, "\n");
  std::string line;
  ASSERT_TRUE(in.ReadLine(line));
  EXPECT_EQ(line, "line");
  ASSERT_TRUE(in.ReadLine(line));
  EXPECT_EQ(line, "more");
  EXPECT_TRUE(in.Eof());
  EXPECT_FALSE(in.ReadLine(line));
  EXPECT_EQ(in.Gets(buffer, sizeof buffer), nullptr);
}

TEST_F(StdioFileTest, TextFileBinaryModesAndBadOpens) {
  {
    plat::TextFile out(m_path, "wb");
    EXPECT_EQ(out.Write("a\nb\r\n", 5), 5u);
  }
  EXPECT_EQ(ReadAll(m_path), "a\nb\r\n");
  {
    plat::TextFile in(m_path, "rb");
    char bytes[8] = {};
    EXPECT_EQ(in.Read(bytes, sizeof bytes), 5u);
    EXPECT_EQ(std::string(bytes), "a\nb\r\n");
  }
  {
    plat::TextFile in(m_path, "r");
    char bytes[8] = {};
    EXPECT_EQ(in.Read(bytes, sizeof bytes), 4u);
    EXPECT_EQ(std::string(bytes), "a\nb\n");
  }
  EXPECT_FALSE(plat::TextFile(m_tmp / u"none.txt", "r"));
  EXPECT_FALSE(plat::TextFile(m_path, "q"));
  EXPECT_FALSE(plat::TextFile(m_path, "rx"));
  plat::TextFile closed;
  EXPECT_FALSE(closed.Puts("x"));
  EXPECT_FALSE(closed.Close());
}

}  // namespace
