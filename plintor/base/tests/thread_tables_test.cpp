#include "plintor/base/thread_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "platform/io/archive.h"
#include "platform/testkit/archive_bytes.h"
#include "plintor/base/strings.h"
#include "plintor/base/tests/profile_fixture.h"
#include "plintor/base/tests/stored_bytes.h"

namespace plintor {
namespace {

constexpr const char16_t* kSection = u"SYSEMBTHREAD_DEFAULT";

tagSYSEMBTHREAD Sample() {
  tagSYSEMBTHREAD thread{};
  thread.Number = 12;
  std::copy_n(u"1703", 5, thread.Code);
  std::copy_n(u"Isacord 30", 11, thread.Brand);
  std::copy_n(u"红色", 3, thread.Explain);
  thread.Color = RGB(255, 0, 0);
  thread.SpaceType = 2;
  return thread;
}

using DefaultThreads = ProfileTest;

TEST_F(DefaultThreads, SavedEntryWritesSixKeysWithItsIndex) {
  SaveDefaultThreadEntry(m_profile, Sample(), 200);
  EXPECT_TRUE(Keys(kSection).empty());

  SaveDefaultThreadEntry(m_profile, Sample(), 5);
  EXPECT_EQ(Keys(kSection),
            (std::vector<CString>{u"Number[5]", u"Color[5]", u"Explain[5]", u"Code[5]", u"Brand[5]", u"SpaceType[5]"}));
  EXPECT_EQ(Stored(kSection, u"Number[5]"), u"12");
  EXPECT_EQ(Stored(kSection, u"Color[5]"), u"255");
  EXPECT_EQ(Stored(kSection, u"Explain[5]"), u"红色");
  EXPECT_EQ(Stored(kSection, u"Code[5]"), u"1703");
  EXPECT_EQ(Stored(kSection, u"SpaceType[5]"), u"2");
}

TEST_F(DefaultThreads, BeforeStartUpOnlyTheTextsAreWritten) {
  m_profile.SetInitialized(false);
  SaveDefaultThreadEntry(m_profile, Sample(), 0);
  EXPECT_EQ(Keys(kSection), (std::vector<CString>{u"Explain[0]", u"Code[0]", u"Brand[0]"}));
}

TEST_F(DefaultThreads, LoadedEntryReadsBackAndKeepsWhatIsMissing) {
  SaveDefaultThreadEntry(m_profile, Sample(), 199);
  tagSYSEMBTHREAD back{};
  LoadDefaultThreadEntry(m_profile, back, 199);
  EXPECT_EQ(back, Sample());

  tagSYSEMBTHREAD kept = Sample();
  LoadDefaultThreadEntry(m_profile, kept, 7);  // no keys
  EXPECT_EQ(kept, Sample());
  Store(kSection, u"Code[199]", u"X");
  LoadDefaultThreadEntry(m_profile, kept, 200);  // ignored
  EXPECT_EQ(kept, Sample());
}

TEST_F(DefaultThreads, StoredTextsLongerThanTheirFieldsAreCut) {
  const CString hundred(u'名', 100);
  Store(kSection, u"Explain[3]", hundred.GetString());
  Store(kSection, u"Code[3]", CString(u'9', 40).GetString());
  Store(kSection, u"Brand[3]", CString(u'B', 32).GetString());
  tagSYSEMBTHREAD thread = Sample();
  LoadDefaultThreadEntry(m_profile, thread, 3);
  EXPECT_EQ(CString(thread.Explain), hundred.Left(63));
  EXPECT_EQ(thread.Explain[63], u'\0');
  EXPECT_EQ(CString(thread.Code), CString(u'9', 15));
  EXPECT_EQ(CString(thread.Brand), CString(u'B', 31));
}

TEST(ThreadRecord, StoredImageIs236BytesAtTheFieldOffsets) {
  const tagSYSEMBTHREAD thread = Sample();
  const Bytes bytes = plat::test::Stored([&](CArchive& ar) { plat::wire::Write(ar, thread); });
  ASSERT_EQ(bytes.size(), 236u);
  EXPECT_EQ(At<int32_t>(bytes, 0), 12);
  EXPECT_EQ(At<char16_t>(bytes, 4), u'1');
  EXPECT_EQ(At<char16_t>(bytes, 36), u'I');
  EXPECT_EQ(At<char16_t>(bytes, 100), u'红');
  EXPECT_EQ(At<COLORREF>(bytes, 228), RGB(255, 0, 0));
  EXPECT_EQ(At<int32_t>(bytes, 232), 2);
}

TEST(ThreadTables, BuiltInEntries) {
  EXPECT_EQ(std::size(g_BasicThreadTable), 20u);
  EXPECT_EQ(std::size(g_IsacordThreadTable), 28u);
  const tagSYSEMBTHREAD& orange = g_BasicThreadTable[9];
  EXPECT_EQ(orange.Number, 9);
  EXPECT_EQ(CString(orange.Code), u"10");
  EXPECT_EQ(orange.Color, RGB(255, 153, 51));
  EXPECT_EQ(orange.SpaceType, 0);
  const tagSYSEMBTHREAD& black = g_IsacordThreadTable[27];
  EXPECT_EQ(CString(black.Code), u"0020");
  EXPECT_EQ(CString(black.Brand), u"Isacord 30");
  EXPECT_EQ(black.SpaceType, 1);
}

TEST(ThreadTables, NamesFollowTheStringTable) {
  RegisterStringTable();
  tagSYSEMBTHREAD basic[kBasicThreadCount];
  tagSYSEMBTHREAD isacord[kIsacordThreadCount];
  std::copy(std::begin(g_BasicThreadTable), std::end(g_BasicThreadTable), basic);
  std::copy(std::begin(g_IsacordThreadTable), std::end(g_IsacordThreadTable), isacord);
  const BYTE library = g_bLibraryBuild;

  g_bLibraryBuild = 0;
  std::fill(std::begin(g_BasicThreadTable[0].Explain), std::end(g_BasicThreadTable[0].Explain), u'x');
  RefreshDefaultThreadNames();
  EXPECT_TRUE(std::equal(std::begin(basic), std::end(basic), g_BasicThreadTable));
  EXPECT_TRUE(std::equal(std::begin(isacord), std::end(isacord), g_IsacordThreadTable));

  // The library build shows no texts: the names and the basic brand are emptied.
  g_bLibraryBuild = 1;
  RefreshDefaultThreadNames();
  EXPECT_EQ(g_BasicThreadTable[3].Explain[0], u'\0');
  EXPECT_EQ(g_BasicThreadTable[3].Brand[0], u'\0');
  EXPECT_EQ(g_IsacordThreadTable[3].Explain[0], u'\0');
  EXPECT_EQ(CString(g_IsacordThreadTable[3].Brand), u"Isacord 30");

  g_bLibraryBuild = library;
  std::copy(std::begin(basic), std::end(basic), g_BasicThreadTable);
  std::copy(std::begin(isacord), std::end(isacord), g_IsacordThreadTable);
}

TEST(ThreadColors, NearestColorTakesTheFirstOfEquallyNearEntries) {
  COLORREF basic[kBasicThreadCount];
  std::transform(std::begin(g_BasicThreadTable), std::end(g_BasicThreadTable), basic,
                 [](const tagSYSEMBTHREAD& t) { return t.Color; });
  EXPECT_EQ(NearestColorIndex(RGB(255, 0, 0), basic, kBasicThreadCount), 2);
  EXPECT_EQ(NearestColorIndex(RGB(250, 250, 240), basic, kBasicThreadCount), 12);

  COLORREF twice[9] = {RGB(0, 0, 0), RGB(9, 9, 9), RGB(1, 1, 1),    RGB(40, 50, 60), RGB(9, 9, 9),
                       RGB(2, 2, 2), RGB(3, 3, 3), RGB(40, 50, 60), RGB(41, 50, 60)};
  EXPECT_EQ(NearestColorIndex(RGB(40, 50, 60), twice, 9), 3);
  EXPECT_EQ(NearestColorIndex(RGB(40, 50, 60), nullptr, 9), -1);
  EXPECT_EQ(NearestColorIndex(RGB(40, 50, 60), twice, 0), -1);
}

TEST(ThreadColors, SpaceTypeLetters) {
  const std::pair<int, const char16_t*> letters[] = {{0, u"A"}, {1, u"B"}, {2, u"C"}, {3, u"D"}, {4, u"A"}, {-1, u"A"}};
  for (auto [type, letter] : letters) EXPECT_EQ(SpaceTypeLetter(type), letter) << type;
  const std::pair<const char16_t*, int> types[] = {{u"A", 0}, {u"B", 1}, {u"C", 2}, {u"D", 3},
                                                   {u"a", 0}, {u"E", 0}, {u"", 0},  {u"D ", 0}};
  for (auto [letter, type] : types) EXPECT_EQ(SpaceTypeFromLetter(letter), type) << CString(letter).ToUtf8();
}

}  // namespace
}  // namespace plintor
