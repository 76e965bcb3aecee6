#include "platform/io/file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "platform/base/fsx.h"
#include "platform/testkit/testkit.h"

using plat::test::Bytes;
using plat::test::ByteVector;

namespace {

// The file exception's cause, or -1 when nothing was thrown.
int FileCause(const std::function<void()>& action) {
  try {
    action();
  } catch (const CFileException& e) {
    return e.m_cause;
  }
  return -1;
}

ByteVector ReadAll(CFile& file) {
  ByteVector bytes(std::size_t(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) {
    EXPECT_EQ(file.Read(bytes.data(), UINT(bytes.size())), bytes.size());
  }
  return bytes;
}

void WriteText(CFile& file, const char* text) { file.Write(text, UINT(std::strlen(text))); }

class DiskFileTest : public ::testing::Test {
 protected:
  plat::test::TempFolder m_folder;
};

TEST_F(DiskFileTest, WritesReadsAndSeeks) {
  const CString path = m_folder / u"a.bin";
  CFile file(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyWrite | CFile::typeBinary);
  WriteText(file, "hello world");
  EXPECT_EQ(file.GetLength(), 11u);
  EXPECT_EQ(file.GetPosition(), 11u);
  EXPECT_EQ(file.Seek(-5, CFile::end), 6u);
  char buffer[16] = {};
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 5u);  // short at the end
  EXPECT_STREQ(buffer, "world");
  EXPECT_EQ(file.Read(buffer, 4), 0u);
  EXPECT_EQ(file.Seek(2, CFile::begin), 2u);
  EXPECT_EQ(file.Seek(1, CFile::current), 3u);
  WriteText(file, "LO");
  EXPECT_BYTES_EQ(ReadAll(file), std::string("helLO world"));
  file.SetLength(3);
  EXPECT_EQ(file.GetLength(), 3u);
  EXPECT_EQ(file.SeekToEnd(), 3u);
  file.Close();
  EXPECT_FALSE(file.IsOpen());
}

TEST_F(DiskFileTest, SeekingBeforeTheStartIsABadSeekThatLeavesThePosition) {
  CFile file(m_folder / u"s.bin", CFile::modeCreate | CFile::modeReadWrite);
  WriteText(file, "abcd");
  file.Seek(2, CFile::begin);
  EXPECT_EQ(FileCause([&] { file.Seek(-3, CFile::current); }), CFileException::badSeek);
  EXPECT_EQ(FileCause([&] { file.Seek(-5, CFile::end); }), CFileException::badSeek);
  EXPECT_EQ(FileCause([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
  EXPECT_EQ(file.GetPosition(), 2u);
}

TEST_F(DiskFileTest, CreateTruncatesUnlessNoTruncateIsGiven) {
  const CString path = m_folder / u"t.bin";
  {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    WriteText(file, "0123456789");
  }
  {
    CFile file(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
    EXPECT_EQ(file.GetLength(), 10u);
  }
  CFile file(path, CFile::modeCreate | CFile::modeWrite);
  EXPECT_EQ(file.GetLength(), 0u);
}

TEST_F(DiskFileTest, OpenFailuresAnswerFalseWithACauseAndTheConstructorThrows) {
  const CString missing = m_folder / u"missing.bin";
  CFile file;
  CFileException error;
  EXPECT_FALSE(file.Open(missing, CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  EXPECT_TRUE(error.m_strFileName == missing);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(file.Open(m_folder.Path(), CFile::modeRead, nullptr));  // a folder
  EXPECT_EQ(FileCause([&] { CFile f(missing, CFile::modeRead); }), CFileException::fileNotFound);
  // Using a file that is not open is an error too, not a crash.
  char c;
  EXPECT_NE(FileCause([&] { file.Read(&c, 1); }), -1);
}

TEST_F(DiskFileTest, WritingToAReadOnlyFileThrows) {
  const CString path = m_folder / u"r.bin";
  { CFile create(path, CFile::modeCreate | CFile::modeWrite); }
  CFile file(path, CFile::modeRead);
  EXPECT_NE(FileCause([&] { WriteText(file, "x"); }), -1);
}

TEST(DeviceFile, AFullDiskIsReportedAsDiskFull) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  CFile file(u"/dev/full", CFile::modeWrite);
  EXPECT_EQ(FileCause([&] { WriteText(file, "x"); }), CFileException::diskFull);
}

TEST_F(DiskFileTest, NamesComeFromTheResolvedAbsolutePath) {
  const CString path = m_folder / u"Designs";
  ASSERT_TRUE(plat::CreateFolder(path));
  {
    CFile file(path + u"/Rose.Design.edd", CFile::modeCreate | CFile::modeWrite);
  }
  // A Windows-style name with other case and backslashes finds the same file.
  CString windowsName = m_folder.Path() + u"designs\\rose.design.EDD";
  CFile file(windowsName, CFile::modeRead);
  EXPECT_TRUE(file.GetFilePath() == path + u"/Rose.Design.edd");
  EXPECT_TRUE(file.GetFileName() == u"Rose.Design.edd");
  EXPECT_TRUE(file.GetFileTitle() == u"Rose.Design");
}

TEST_F(DiskFileTest, RenameAndRemove) {
  const CString a = m_folder / u"a.txt";
  const CString b = m_folder / u"b.txt";
  { CFile file(a, CFile::modeCreate | CFile::modeWrite); }
  CFile::Rename(a, b);
  CFile file;
  EXPECT_FALSE(file.Open(a, CFile::modeRead));
  EXPECT_TRUE(file.Open(b, CFile::modeRead));
  file.Close();
  CFile::Remove(b);
  EXPECT_FALSE(file.Open(b, CFile::modeRead));
  EXPECT_EQ(FileCause([&] { CFile::Remove(b); }), CFileException::fileNotFound);
  EXPECT_EQ(FileCause([&] { CFile::Rename(a, b); }), CFileException::fileNotFound);
}

// ---- memory files ----

TEST(MemFile, GrowsAndBehavesLikeAFile) {
  CMemFile file(16);
  for (int i = 0; i < 100; ++i) file.Write(&i, sizeof i);
  EXPECT_EQ(file.GetLength(), 400u);
  EXPECT_EQ(file.Seek(-8, CFile::end), 392u);
  int last[4] = {};
  EXPECT_EQ(file.Read(last, sizeof last), 8u);  // short at the end
  EXPECT_EQ(last[0], 98);
  EXPECT_EQ(last[1], 99);
  EXPECT_EQ(file.Read(last, 4), 0u);
  EXPECT_EQ(FileCause([&] { file.Seek(-401, CFile::end); }), CFileException::badSeek);
  EXPECT_EQ(file.GetPosition(), 400u);
}

TEST(MemFile, WritingPastTheEndLeavesZerosInTheGap) {
  CMemFile file;
  file.Write("ab", 2);
  file.Seek(5, CFile::begin);
  file.Write("c", 1);
  EXPECT_BYTES_EQ(ReadAll(file), Bytes("61 62 00 00 00 63"));
  file.SetLength(8);
  EXPECT_BYTES_EQ(ReadAll(file), Bytes("61 62 00 00 00 63 00 00"));
  file.SetLength(1);
  EXPECT_BYTES_EQ(ReadAll(file), Bytes("61"));
}

TEST(MemFile, AnAttachedFixedBufferIsReadableAndDoesNotGrow) {
  BYTE buffer[4] = {1, 2, 3, 4};
  CMemFile file(buffer, sizeof buffer);
  EXPECT_EQ(file.GetLength(), 4u);
  BYTE read[4] = {};
  EXPECT_EQ(file.Read(read, 4), 4u);
  EXPECT_EQ(read[3], 4);
  file.Seek(2, CFile::begin);
  file.Write("\x09\x09", 2);
  EXPECT_EQ(buffer[3], 9);
  EXPECT_EQ(FileCause([&] { file.Write("x", 1); }), CFileException::diskFull);
  EXPECT_EQ(file.Detach(), buffer);  // still the caller's
}

TEST(MemFile, DetachHandsOverAMallocBlock) {
  CMemFile file;
  file.Write("xyz", 3);
  const ULONGLONG length = file.GetLength();
  BYTE* block = file.Detach();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(length, 3u);
  EXPECT_EQ(std::memcmp(block, "xyz", 3), 0);
  std::free(block);
  EXPECT_EQ(file.GetLength(), 0u);
  file.Write("q", 1);  // usable again
  EXPECT_EQ(file.GetLength(), 1u);
}

TEST(MemFile, AGrowableAttachedBlockStartsEmptyAndIsTakenOver) {
  auto* block = static_cast<BYTE*>(std::malloc(4));
  CMemFile file;
  file.Attach(block, 4, 8);
  EXPECT_EQ(file.GetLength(), 0u);
  file.Write("0123456789", 10);
  EXPECT_BYTES_EQ(ReadAll(file), std::string("0123456789"));
}

TEST(MemFile, StandsInForAFile) {
  CMemFile memory;
  CFile& file = memory;
  file.Write("abc", 3);
  file.SeekToBegin();
  char c = 0;
  EXPECT_EQ(file.Read(&c, 1), 1u);
  EXPECT_EQ(c, 'a');
  EXPECT_THROW(file.Open(u"/tmp/x", CFile::modeRead), CNotSupportedException);
}

}  // namespace
