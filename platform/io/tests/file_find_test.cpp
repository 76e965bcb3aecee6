#include "platform/io/file_find.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/fsx.h"
#include "platform/testkit/temp_folder.h"

namespace {

class FileFindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::CreateFolder(m_tmp / u"Language/sub"));
    Write(u"Language/b.lng", "bb");
    Write(u"Language/A.LNG", "a");
    Write(u"Language/c.txt", "ccc");
  }
  void Write(const char16_t* relative, const char* content) {
    std::ofstream out((m_tmp / relative).ToUtf8(), std::ios::binary);
    out << content;
  }
  // Names in the order the usual loop sees them.
  static std::vector<CString> List(const CString& pattern) {
    std::vector<CString> names;
    CFileFind find;
    BOOL more = find.FindFile(pattern);
    while (more) {
      more = find.FindNextFile();
      names.push_back(find.GetFileName());
    }
    return names;
  }

  plat::test::TempFolder m_tmp;
};

TEST_F(FileFindTest, ListsMatchesInNameOrder) {
  const CString root = m_tmp.Path() + u"Language/";
  CFileFind find;
  ASSERT_TRUE(find.FindFile(m_tmp.Path() + u"language\\*.LNG"));
  EXPECT_EQ(find.GetRoot(), root);

  EXPECT_TRUE(find.FindNextFile());
  EXPECT_EQ(find.GetFileName(), u"A.LNG");
  EXPECT_EQ(find.GetFilePath(), root + u"A.LNG");
  EXPECT_EQ(find.GetFileTitle(), u"A");
  EXPECT_EQ(find.GetLength(), 1u);
  EXPECT_FALSE(find.IsDirectory());

  EXPECT_FALSE(find.FindNextFile());  // the last one, still readable
  EXPECT_EQ(find.GetFileName(), u"b.lng");
  EXPECT_EQ(find.GetLength(), 2u);
  std::time_t written = 0;
  EXPECT_TRUE(find.GetLastWriteTime(written));
  EXPECT_GT(written, 0);
}

TEST_F(FileFindTest, StarDotStarListsDotsFoldersAndFiles) {
  const std::vector<CString> expected = {u".", u"..", u"A.LNG", u"b.lng", u"c.txt", u"sub"};
  EXPECT_EQ(List(m_tmp.Path() + u"Language\\*.*"), expected);

  CFileFind find;
  ASSERT_TRUE(find.FindFile(m_tmp.Path() + u"Language/*.*"));
  find.FindNextFile();
  EXPECT_TRUE(find.IsDots());
  EXPECT_TRUE(find.IsDirectory());
  for (int i = 0; i < 5; ++i) find.FindNextFile();
  EXPECT_EQ(find.GetFileName(), u"sub");
  EXPECT_TRUE(find.IsDirectory());
  EXPECT_FALSE(find.IsDots());
}

TEST_F(FileFindTest, NamedEntryAndNoMatch) {
  EXPECT_EQ(List(m_tmp.Path() + u"LANGUAGE\\C.TXT"), std::vector<CString>{u"c.txt"});
  EXPECT_EQ(List(m_tmp.Path() + u"Language"), std::vector<CString>{u"Language"});
  EXPECT_TRUE(List(m_tmp.Path() + u"Language\\*.dat").empty());
  EXPECT_TRUE(List(m_tmp.Path() + u"Missing\\*.*").empty());
  EXPECT_TRUE(List(m_tmp.Path() + u"Language\\").empty());
}

TEST_F(FileFindTest, ReadingWithoutACurrentEntryThrows) {
  CFileFind find;
  EXPECT_THROW(find.GetFileName(), CInvalidArgException);
  ASSERT_TRUE(find.FindFile(m_tmp.Path() + u"Language/*.txt"));
  EXPECT_THROW(find.GetFileName(), CInvalidArgException);  // FindNextFile comes first
  find.FindNextFile();
  EXPECT_EQ(find.GetFileName(), u"c.txt");
  find.Close();
  EXPECT_THROW(find.GetLength(), CInvalidArgException);
  std::time_t t;
  EXPECT_FALSE(find.GetLastWriteTime(t));
}

}  // namespace
