#include "kuv/geometry/points/font_records.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/testkit/archive_bytes.h"

namespace kuv {
namespace {

tagFontObject* MakeObject(INT x, WORD number) {
  auto* object = new tagFontObject;
  object->m_Points.AddTail(tagFontPt{float(x), float(x) + 0.5f, 3});
  object->m_FirstWords.Add(WORD(x));
  object->m_Indices.Add(x * 10);
  object->m_wNumber = number;
  return object;
}

TEST(FontRecords, NewRecordsHoldTheirDefaults) {
  const tagFontObject object;
  EXPECT_EQ(object.m_nValueJ, 1);
  EXPECT_EQ(object.m_byL, 1);
  EXPECT_EQ(object.m_dwValueP, 0xFFFFFFFFu);
  EXPECT_EQ(object.m_nValueA | object.m_nValueB | object.m_nValueK | object.m_wNumber | object.m_nSetLow |
                object.m_nSetHigh,
            0);
  EXPECT_TRUE(object.m_Points.IsEmpty());
  const tagFontChar character;
  EXPECT_EQ(character.m_nValueT, 12);
  EXPECT_EQ(character.m_dwValueS | character.m_dwValueV | character.m_byU | character.m_byW, 0u);
}

TEST(FontRecords, ObjectAssignmentCopiesFontDataAndKeepsItsOwnValues) {
  tagFontObject source;
  source.m_nValueA = 5;
  source.m_nValueJ = 9;
  source.m_dwValueP = 7;
  source.m_Points.AddTail(tagFontPt{1.25f, 2, 1});
  source.m_SecondWords.Add(4);
  tagFontObject copy;
  copy.m_Points.AddTail(tagFontPt{9, 9, 0});
  copy = source;
  EXPECT_EQ(copy.m_nValueA, 5);
  EXPECT_EQ(copy.m_nValueJ, 1);
  EXPECT_EQ(copy.m_dwValueP, 0xFFFFFFFFu);
  ASSERT_EQ(copy.m_Points.GetCount(), 1);
  EXPECT_EQ(copy.m_Points.GetHead().x, 1.25f);
  EXPECT_EQ(copy.m_SecondWords.GetSize(), 1);
}

TEST(FontRecords, CharacterAssignmentDeepCopiesAndSelfAssignmentKeepsEverything) {
  auto* source = new tagFontChar;
  source->m_dwValueS = 65;
  source->m_FirstOutlineSet.Add(MakeObject(1, 1));
  source->m_FirstOutlineSet.Add(MakeObject(2, 2));
  source->m_SecondOutlineSet.Add(MakeObject(3, 1));
  tagFontChar copy;
  copy.m_FirstOutlineSet.Add(MakeObject(8, 1));
  copy = *source;
  copy = copy;
  delete source;

  EXPECT_EQ(copy.m_dwValueS, 65u);
  ASSERT_EQ(copy.m_FirstOutlineSet.GetSize(), 2);
  ASSERT_EQ(copy.m_SecondOutlineSet.GetSize(), 1);
  EXPECT_EQ(copy.m_FirstOutlineSet[1]->m_Points.GetHead().y, 2.5f);
  EXPECT_EQ(copy.m_FirstOutlineSet[1]->m_Indices[0], 20);
  EXPECT_EQ(copy.m_SecondOutlineSet[0]->m_FirstWords[0], 3);
}

TEST(FontRecords, PointListArchivesTwelveBytesPerPoint) {
  FontPointList points;
  points.AddTail(tagFontPt{1, -2, 5});
  points.AddTail(tagFontPt{1234.5f, 7, 0});
  const plat::test::ByteVector bytes = plat::test::Stored([&](CArchive& ar) { points.Serialize(ar); });
  ASSERT_EQ(bytes.size(), 2u + 24u);
  EXPECT_EQ(bytes[0], 2);
  // x and y as 32-bit floats: 1.0 is 0x3F800000, -2.0 is 0xC0000000.
  EXPECT_EQ((std::vector<BYTE>(bytes.begin() + 2, bytes.begin() + 10)),
            (std::vector<BYTE>{0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0}));
  EXPECT_EQ(bytes[2 + 8], 5);
  EXPECT_EQ(bytes[2 + 9], 0);

  FontPointList back;
  plat::test::Loaded(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  ASSERT_EQ(back.GetCount(), 2);
  EXPECT_EQ(back.GetTail().x, 1234.5f);

  const plat::test::ByteVector cut(bytes.begin(), bytes.end() - 3);
  FontPointList partial;
  EXPECT_THROW(plat::test::Loaded(cut, [&](CArchive& ar) { partial.Serialize(ar); }), CArchiveException);
}

}  // namespace
}  // namespace kuv
