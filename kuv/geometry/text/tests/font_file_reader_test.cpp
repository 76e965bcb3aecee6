#include "kuv/geometry/text/font_file_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "font_file_writer.h"
#include "kuv/model/tests/live_allocations.h"
#include "platform/testkit/temp_folder.h"

namespace kuv {
namespace {

using test::FontFile;
using test::FontFileWriter;
using test::WriteFontFile;

// A complete outline object (both values A and B set).
tagFontObject* MakeObject(float x, WORD number) {
  auto* object = new tagFontObject;
  object->m_Points.AddTail(tagFontPt{x, -3.5f, 1});
  object->m_Points.AddTail(tagFontPt{x + 0.25f, 1e6f, 2});
  object->m_nValueA = 7;
  object->m_nValueB = -2;
  object->m_wNumber = number;
  object->m_nSetLow = 0x10203;
  object->m_nSetHigh = -1;
  object->m_byE = 0xAB;
  object->m_byF = 3;
  object->m_Indices.Add(0x01020304);
  object->m_Indices.Add(-5);
  object->m_FirstWords.Add(0xBEEF);
  object->m_SecondWords.Add(1);
  object->m_SecondWords.Add(2);
  return object;
}

std::unique_ptr<tagFontChar> MakeCharacter(int objects, DWORD s) {
  auto character = std::make_unique<tagFontChar>();
  character->m_dwValueS = s;
  character->m_nValueT = 40;
  character->m_byU = 9;
  for (int i = 0; i < objects; ++i) character->m_FirstOutlineSet.Add(MakeObject(float(i) + 0.5f, WORD(i + 1)));
  return character;
}

void ExpectSameObject(const tagFontObject& read, const tagFontObject& written) {
  EXPECT_EQ(read.m_nValueA, written.m_nValueA);
  EXPECT_EQ(read.m_nValueB, written.m_nValueB);
  EXPECT_EQ(read.m_wNumber, written.m_wNumber);
  EXPECT_EQ(read.m_nSetLow, written.m_nSetLow);
  EXPECT_EQ(read.m_nSetHigh, written.m_nSetHigh);
  EXPECT_EQ(read.m_byE, written.m_byE);
  EXPECT_EQ(read.m_byF, written.m_byF);
  ASSERT_EQ(read.m_Points.GetCount(), written.m_Points.GetCount());
  for (POSITION r = read.m_Points.GetHeadPosition(), w = written.m_Points.GetHeadPosition(); r != nullptr;) {
    const tagFontPt &a = read.m_Points.GetNext(r), &b = written.m_Points.GetNext(w);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.flag, b.flag);
  }
  ASSERT_EQ(read.m_Indices.GetSize(), written.m_Indices.GetSize());
  for (INT_PTR i = 0; i < read.m_Indices.GetSize(); ++i) EXPECT_EQ(read.m_Indices[i], written.m_Indices[i]);
  ASSERT_EQ(read.m_FirstWords.GetSize(), written.m_FirstWords.GetSize());
  EXPECT_EQ(read.m_FirstWords[0], written.m_FirstWords[0]);
  ASSERT_EQ(read.m_SecondWords.GetSize(), written.m_SecondWords.GetSize());
  EXPECT_EQ(read.m_SecondWords[1], written.m_SecondWords[1]);
}

class FontFileReaderTest : public ::testing::Test {
 protected:
  void Write(const std::vector<BYTE>& bytes, const char16_t* name = u"KaiTi.kfn") {
    WriteFontFile(m_folder.Path(), name, bytes);
  }
  plat::test::TempProgramFolder m_folder;
};

TEST_F(FontFileReaderTest, WrittenCharactersReadBackWithTheirFloatPoints) {
  const auto a = MakeCharacter(2, 65), b = MakeCharacter(1, 66);
  Write(FontFile(9.0f, {{0x41, a.get()}, {0x4E2D, b.get()}}), u"SongTi.kfn");

  INT offset = -1;
  ASSERT_EQ(FindFontCharOffset(kFontSongTi, 0x4E2D, offset), 1);
  const std::unique_ptr<tagFontChar> read = LoadFontChar(kFontSongTi, offset);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->m_dwValueS, 66u);
  EXPECT_EQ(read->m_nValueT, 40);
  EXPECT_EQ(read->m_byU, 9);
  ASSERT_EQ(read->m_FirstOutlineSet.GetSize(), 1);
  EXPECT_TRUE(read->m_SecondOutlineSet.IsEmpty());
  ExpectSameObject(*read->m_FirstOutlineSet[0], *b->m_FirstOutlineSet[0]);

  ASSERT_EQ(FindFontCharOffset(kFontSongTi, 0x41, offset), 1);
  const std::unique_ptr<tagFontChar> first = ReadFontCharRecord(kFontSongTi, offset);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->m_FirstOutlineSet.GetSize(), 2);
  ExpectSameObject(*first->m_FirstOutlineSet[1], *a->m_FirstOutlineSet[1]);
}

TEST_F(FontFileReaderTest, OldFilesCarryASecondOutlineSet) {
  auto character = MakeCharacter(1, 1);
  character->m_SecondOutlineSet.Add(MakeObject(8.5f, 1));
  character->m_SecondOutlineSet.Add(MakeObject(9.5f, 2));
  Write(FontFile(8.5f, {{1, character.get()}}), u"LiShu.kfn");
  INT offset = 0;
  ASSERT_EQ(FindFontCharOffset(kFontLiShu, 1, offset), 1);
  const auto read = LoadFontChar(kFontLiShu, offset);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->m_FirstOutlineSet.GetSize(), 1);
  ASSERT_EQ(read->m_SecondOutlineSet.GetSize(), 2);
  EXPECT_EQ(read->m_SecondOutlineSet[1]->m_Points.GetHead().x, 9.5f);
}

TEST_F(FontFileReaderTest, UnknownCodesSelectorsAndMissingFilesGiveNothing) {
  const auto character = MakeCharacter(1, 1);
  Write(FontFile(9.0f, {{0x41, character.get()}}));
  INT offset = 1234;
  EXPECT_EQ(FindFontCharOffset(kFontKaiTi, 0x42, offset), 0);
  EXPECT_EQ(offset, 1234);
  EXPECT_EQ(FindFontCharOffset(0, 0x41, offset), 0);
  EXPECT_EQ(FindFontCharOffset(5, 0x41, offset), 0);
  EXPECT_EQ(FindFontCharOffset(kFontHeiTi, 0x41, offset), 0);  // no such file
  EXPECT_EQ(offset, 1234);
  EXPECT_FALSE(LoadFontChar(5, 16));
  EXPECT_FALSE(LoadFontChar(kFontHeiTi, 16));
  EXPECT_FALSE(LoadFontChar(kFontKaiTi, -1));
  EXPECT_FALSE(LoadFontChar(kFontKaiTi, 1 << 20));  // beyond the end
}

TEST_F(FontFileReaderTest, ObjectAndPointLimitsRefuseTheCharacterWithoutLeaks) {
  const auto ok = MakeCharacter(1000, 1);
  const auto tooMany = MakeCharacter(1001, 2);
  auto tooLong = MakeCharacter(1, 3);
  for (int i = 0; i < 4999; ++i) tooLong->m_FirstOutlineSet[0]->m_Points.AddTail(tagFontPt{1, 1, 0});
  Write(FontFile(9.0f, {{1, ok.get()}, {2, tooMany.get()}, {3, tooLong.get()}}));

  INT offsets[3] = {};
  for (int code = 1; code <= 3; ++code) ASSERT_EQ(FindFontCharOffset(kFontKaiTi, code, offsets[code - 1]), 1);
  EXPECT_EQ(LoadFontChar(kFontKaiTi, offsets[0])->m_FirstOutlineSet.GetSize(), 1000);
  const long long before = test::LiveAllocations();
  EXPECT_FALSE(LoadFontChar(kFontKaiTi, offsets[1]));
  EXPECT_FALSE(LoadFontChar(kFontKaiTi, offsets[2]));
  EXPECT_EQ(test::LiveAllocations(), before);
}

TEST_F(FontFileReaderTest, DamagedRecordsAreRefused) {
  const auto character = MakeCharacter(3, 1);
  std::vector<BYTE> whole = FontFile(9.0f, {{1, character.get()}});
  const INT offset = 16;

  // Cut off inside the record.
  Write(std::vector<BYTE>(whole.begin(), whole.end() - 5));
  const long long before = test::LiveAllocations();
  EXPECT_FALSE(LoadFontChar(kFontKaiTi, offset));
  EXPECT_EQ(test::LiveAllocations(), before);

  // A count far beyond what the file holds: refused before anything is allocated for it.
  FontFileWriter record;
  record.Put(DWORD(1));
  record.Put(INT(12));
  record.Put(BYTE(0));
  record.Put(DWORD(1));  // one object
  record.Put(DWORD(0));  // no points
  for (int i = 0; i < 3; ++i) record.Put(SHORT(1));
  record.Put(INT(0));
  record.Put(INT(0));
  record.Put(BYTE(0));
  record.Put(BYTE(0));
  record.Put(DWORD(0x7FFFFFFF));  // index values
  FontFileWriter file;
  file.Put(9.0f);
  file.Put(INT(1));
  file.Put(INT(1));
  file.Put(INT(16));
  file.Bytes().insert(file.Bytes().end(), record.Bytes().begin(), record.Bytes().end());
  Write(file.Bytes());
  EXPECT_FALSE(LoadFontChar(kFontKaiTi, offset));

  // An index count beyond the file finds nothing; a count above the limit refuses the file.
  FontFileWriter index;
  index.Put(9.0f);
  index.Put(INT(7000));
  Write(index.Bytes());
  INT found = 99;
  EXPECT_EQ(FindFontCharOffset(kFontKaiTi, 0, found), 0);
  FontFileWriter negative;
  negative.Put(9.0f);
  negative.Put(INT(-1));
  Write(negative.Bytes());
  EXPECT_EQ(FindFontCharOffset(kFontKaiTi, 0, found), 0);
  EXPECT_EQ(found, 99);
}

TEST_F(FontFileReaderTest, IncompleteCharactersAreRefused) {
  auto character = MakeCharacter(2, 1);
  character->m_FirstOutlineSet[1]->m_nValueB = 0;
  character->m_FirstOutlineSet[1]->m_FirstWords.RemoveAll();
  Write(FontFile(9.0f, {{1, character.get()}}));
  EXPECT_FALSE(LoadFontChar(kFontKaiTi, 16));
}

}  // namespace
}  // namespace kuv
