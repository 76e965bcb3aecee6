// Vector fonts: the block-chain file, its glyph chains and free blocks, the compact form, and files that lie.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "kuv/resources/tests/resources_test_util.h"
#include "kuv/resources/vector_font.h"
#include "platform/base/exceptions.h"
#include "platform/base/fsx.h"

namespace kuv {
namespace {

using testing::ReadFile;
using testing::WriteFile;

std::string Bytes(size_t n, char seed) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = char(seed + i % 97);
  return s;
}

void PutU32(std::string& s, size_t at, unsigned v) {
  if (s.size() < at + 4) s.resize(at + 4, '\0');
  for (int i = 0; i < 4; ++i) s[at + i] = char(v >> (8 * i));
}
unsigned U32(const std::string& s, size_t at) {
  unsigned v = 0;
  for (int i = 0; i < 4; ++i) v |= unsigned(BYTE(s[at + i])) << (8 * i);
  return v;
}
size_t Block(unsigned b) { return 262012 + size_t(b - 1) * 255; }
size_t Entry(unsigned code) { return size_t(code - 33) * 4; }

class VectorFonts : public ::testing::Test {
 protected:
  void SetUp() override { plat::CreateFolder(program_ / u"Fonts"); }

  int Save(unsigned code, const std::string& data) {
    return SaveFontGlyph(u"Sans", code, INT(data.size()), reinterpret_cast<const BYTE*>(data.data()));
  }
  // The glyph as text with the result in front, so that a failure shows both.
  std::string Load(unsigned code, const CString& font = u"Sans") {
    BYTE* data = nullptr;
    INT length = 0;
    const int result = LoadFontGlyph(font, code, length, data);
    std::string text = std::to_string(result) + ":";
    if (result >= 0) text.append(reinterpret_cast<const char*>(data), size_t(length));
    std::free(data);
    return text;
  }
  std::string File() { return ReadFile(program_, u"Fonts/Sans.kvf"); }

  plat::test::TempProgramFolder program_;
};

TEST_F(VectorFonts, ANewFontIsTheEmptyIndexAndIsNeverOverwritten) {
  EXPECT_EQ(CreateVectorFont(u"Sans"), 0);
  EXPECT_EQ(File(), std::string(262012, '\0'));
  ASSERT_EQ(Save(65, "x"), 0);
  const std::string withGlyph = File();
  EXPECT_EQ(CreateVectorFont(u"Sans"), -1);
  EXPECT_EQ(File(), withGlyph);
}

TEST_F(VectorFonts, CreateRefusesEmptyAndPathLikeNames) {
  for (const char16_t* name : {u"", u"..", u"a/b", u"a\\b", u"c:x"}) EXPECT_EQ(CreateVectorFont(name), -2) << CString(name).ToUtf8();
  EXPECT_TRUE(plat::ListFiles(program_ / u"Fonts").empty());
  EXPECT_EQ(Load(65, u"../Sans"), "-1:");
}

TEST_F(VectorFonts, GlyphsTakeChainsOf250ByteBlocks) {
  ASSERT_EQ(CreateVectorFont(u"Sans"), 0);
  ASSERT_EQ(Save(65, Bytes(250, 'a')), 0);
  std::string f = File();
  EXPECT_EQ(U32(f, Entry(65)), 1u);
  EXPECT_EQ(BYTE(f[Block(1)]), 250);
  EXPECT_EQ(U32(f, Block(1) + 251), 0u);

  ASSERT_EQ(Save(66, Bytes(251, 'b')), 0);
  f = File();
  EXPECT_EQ(U32(f, Entry(66)), 2u);
  EXPECT_EQ(U32(f, Block(2) + 251), 3u);
  EXPECT_EQ(BYTE(f[Block(3)]), 1);

  const std::string big = Bytes(600, 'c');
  ASSERT_EQ(Save(67, big), 0);
  EXPECT_EQ(File().size(), Block(7));  // three more blocks
  EXPECT_EQ(Load(67), "0:" + big);
  EXPECT_EQ(Load(66), "0:" + Bytes(251, 'b'));
}

TEST_F(VectorFonts, SavingAgainReusesTheLowestFreedBlocks) {
  ASSERT_EQ(CreateVectorFont(u"Sans"), 0);
  ASSERT_EQ(Save(70, Bytes(600, 'a')), 0);  // blocks 1-3
  ASSERT_EQ(Save(71, Bytes(10, 'b')), 0);   // block 4
  ASSERT_EQ(Save(70, Bytes(260, 'c')), 0);
  const std::string f = File();
  EXPECT_EQ(U32(f, Entry(70)), 1u);
  EXPECT_EQ(U32(f, Block(1) + 251), 2u);
  EXPECT_EQ(BYTE(f[Block(3)]), 0);  // freed and left free
  EXPECT_EQ(f.size(), Block(5));
  EXPECT_EQ(Load(70), "0:" + Bytes(260, 'c'));
  EXPECT_EQ(Load(71), "0:" + Bytes(10, 'b'));
}

TEST_F(VectorFonts, AbsentCodesAndRefusedArguments) {
  ASSERT_EQ(CreateVectorFont(u"Sans"), 0);
  EXPECT_EQ(Load(65), "-1:");
  EXPECT_EQ(Save(65, ""), -1);
  EXPECT_EQ(SaveFontGlyph(u"Missing", 65, 1, reinterpret_cast<const BYTE*>("x")), -1);
  EXPECT_FALSE(plat::FileExists(program_ / u"Fonts/Missing.kvf"));
  EXPECT_EQ(Load(65, u"Missing"), "-1:");
}

TEST_F(VectorFonts, CodesOutsideTheIndexAreRefusedBeforeTheFileIsOpened) {
  // No file exists: a refused code must not even try to open one, and must not index outside the table.
  WriteFile(program_, u"Fonts/Sans.kvf", "");
  for (unsigned code : {0u, 32u, 65536u, 0xFFFFFFFFu}) {
    EXPECT_EQ(Save(code, "x"), -1) << code;
    EXPECT_EQ(Load(code), "-1:") << code;  // an empty file would otherwise raise end of file
  }
  EXPECT_EQ(File(), "");
}

TEST_F(VectorFonts, DamagedChainsEndWithMinusOne) {
  ASSERT_EQ(CreateVectorFont(u"Sans"), 0);
  ASSERT_EQ(Save(65, Bytes(600, 'a')), 0);
  std::string f = File();
  PutU32(f, Block(3) + 251, 1);  // block 3 leads back to block 1 ...
  f[Block(3)] = char(250);        // ... and claims to be full
  WriteFile(program_, u"Fonts/Sans.kvf", f);
  EXPECT_EQ(Load(65), "-1:");
  ASSERT_EQ(Save(65, "new"), 0);  // freeing the cyclic chain ends too
  EXPECT_EQ(Load(65), "0:new");

  f = File();
  PutU32(f, Entry(66), 999999);  // a first block far beyond the file
  WriteFile(program_, u"Fonts/Sans.kvf", f);
  EXPECT_EQ(Load(66), "-1:");
  EXPECT_EQ(Save(66, "ok"), 0);
  EXPECT_EQ(Load(66), "0:ok");
}

TEST_F(VectorFonts, ListsPresentCodesAscending) {
  ASSERT_EQ(CreateVectorFont(u"Sans"), 0);
  for (unsigned code : {65535u, 33u, 1000u}) ASSERT_EQ(Save(code, "g"), 0);
  CList<UINT, UINT> codes;
  ASSERT_EQ(ListFontCharacters(u"Sans", codes), 0);
  std::vector<UINT> listed(codes.begin(), codes.end());
  EXPECT_EQ(listed, (std::vector<UINT>{33, 1000, 65535}));
  EXPECT_EQ(ListFontCharacters(u"Missing", codes), -1);

  CreateVectorFont(u"Serif");
  CStringList names;
  ListVectorFonts(names);
  EXPECT_EQ(names.GetCount(), 2);
}

class CompactFonts : public VectorFonts {
 protected:
  // "VNF", 4 bytes, the count, then the directory and data.
  void WriteCompact(unsigned count, const std::vector<std::tuple<unsigned, unsigned, unsigned>>& entries,
                    const std::string& tail) {
    std::string f = "VNF";
    f.append(4, '\0');
    PutU32(f, 7, count);
    for (const auto& [code, length, offset] : entries) {
      const size_t at = f.size();
      PutU32(f, at, code);
      f.push_back(char(length));
      f.push_back(char(length >> 8));
      PutU32(f, at + 6, offset);
    }
    WriteFile(program_, u"Fonts/Sans.kvf", f + tail);
  }
};

TEST_F(CompactFonts, AnEntryLoadsWithResultTen) {
  WriteCompact(2, {{65, 3, 31}, {66, 2, 34}}, "ABCxy");
  EXPECT_EQ(Load(65), "10:ABC");
  EXPECT_EQ(Load(66), "10:xy");
  EXPECT_EQ(Load(67), "-1:");
}

TEST_F(CompactFonts, CountsOutsideTheRangeGiveMinusOne) {
  for (unsigned count : {0u, 10001u}) {
    WriteCompact(count, {{65, 3, 21}}, "ABC");
    EXPECT_EQ(Load(65), "-1:") << count;
  }
}

TEST_F(CompactFonts, EntriesOutsideTheFileAreRefused) {
  WriteCompact(3, {{65, 3, 0xFFFFFFF0u}, {66, 65535, 31}, {67, 1, 43}}, "AB");
  EXPECT_EQ(Load(65), "-1:");
  EXPECT_EQ(Load(66), "-1:");
  EXPECT_EQ(Load(67), "-1:");
  WriteCompact(500, {{65, 1, 0}}, "");  // a directory longer than the file
  EXPECT_EQ(Load(66), "-1:");
  EXPECT_EQ(Load(65), "10:V");
}

TEST_F(CompactFonts, AHeaderCutShortRaisesEndOfFile) {
  WriteFile(program_, u"Fonts/Sans.kvf", "VNF");
  BYTE* data = nullptr;
  INT length = 0;
  EXPECT_THROW(LoadFontGlyph(u"Sans", 65, length, data), CArchiveException);
}

}  // namespace
}  // namespace kuv
