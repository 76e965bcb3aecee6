// The by-value parameter blocks of design files below 1.95.
#include <gtest/gtest.h>

#include "kuv/model/parm/archive.h"
#include "kuv/model/tests/archive_test_util.h"

namespace kuv {
namespace {

using testing::MemStream;

constexpr INT kEndMark = 0x5EC0;

TEST(LegacyBlockArchive, AStarGroupBlockOfOldFilesDropsOneValue) {
  tagGroupParamBlock stored;
  double v = 1.9;
  MemStream s;
  s.Write([&](CArchive& ar) {
    ar << BYTE(InputStyle::Star);
    for (tagSTITCH_PT& marker : stored.m_Markers) SerializeStitchPt(&marker, ar, v);
    for (tagsu_dPOINT& point : stored.m_Points) {
      if (&point != &stored.m_Points[2]) SerializeSuDPoint(&point, ar, v);  // slot 2 is the pair's midpoint
    }
    ar << INT(1) << INT(2) << INT(4) << BYTE(1);
    SerializeSequinFormTable(&stored.m_SequinForms, ar, v);
    ar << 0.0 << 0.0 << 0.0 << BYTE(0) << BYTE(0) << BYTE(0) << BYTE(0);  // the form table's tail of 1.9 files
    ar << 2.75 << kEndMark;
  });
  tagGroupParamBlock read;
  BYTE full = 0;
  EXPECT_EQ(s.Read([&](CArchive& ar) {
    SerializeGroupParamBlock(ar, &read, v, full);
    INT mark = 0;
    ar >> mark;
    EXPECT_EQ(mark, kEndMark);
  }), 0u);
  EXPECT_EQ(read.m_byGeomKind, BYTE(InputStyle::Star));
  EXPECT_EQ(read.m_nCounts[2], 4);
  EXPECT_EQ(read.m_byFlags[0], 1);
}

TEST(LegacyBlockArchive, GroupBlocksRoundTripTheirStyleRecord) {
  tagGroupParamBlock stored;
  stored.m_byGeomKind = BYTE(InputStyle::CompoundFill);
  stored.m_nMidlineTail = 1;  // the complex flag
  stored.m_Points[4].x = 8.0;
  stored.m_Text.m_strFont = u"SimSun";
  double v = 2.5;
  for (BYTE full : {0, 1}) {
    MemStream s;
    s.Write([&](CArchive& ar) { SerializeGroupParamBlock(ar, &stored, v, full); });
    tagGroupParamBlock read;
    EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeGroupParamBlock(ar, &read, v, full); }), 0u);
    EXPECT_EQ(read.m_nMidlineTail, 1);
    EXPECT_EQ(read.m_Points[4].x, 8.0);
    EXPECT_EQ(read.m_Text.m_strFont, full ? u"SimSun" : u"Arial");
  }
}

TEST(LegacyBlockArchive, AType6StitchBlockReadsItsRecordThenTheConnections) {
  tagOuterLineParm outer;
  outer.m_dJumpLength = 5.5;
  tagInnerLineParm inner;
  inner.m_dTrimLength = 4.5;
  double v = 1.9;
  MemStream s;
  s.Write([&](CArchive& ar) {
    ar << BYTE(6) << BYTE(2) << 1.0 << 2.0 << 3.0 << 4.0 << 5.0;
    SerializeOuterLineParm(&outer, ar, v);
    SerializeInnerLineParm(&inner, ar);
  });
  tagStitchParamBlock read;
  BYTE full = 0;
  EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeStitchParamBlock(ar, &read, v, full); }), 0u);
  EXPECT_EQ(read.m_byStitchType, 6);
  EXPECT_EQ(read.m_Type6.m_byMode, 2);
  EXPECT_EQ(read.m_Type6.m_dValues[4], 5.0);
  EXPECT_EQ(read.m_OuterLine.m_dJumpLength, 5.5);
  EXPECT_EQ(read.m_InnerLine.m_dTrimLength, 4.5);
}

TEST(LegacyBlockArchive, TheType9RecordHoldsFourBytesOfItsValue) {
  tagStitchType9Parm stored;
  stored.m_nValue = 300;
  MemStream s;
  EXPECT_EQ(s.Write([&](CArchive& ar) { SerializeLegacyType9Parm(&stored, ar); }), 1u + 2 * 8 + 4 + 2 * 8);
  tagStitchType9Parm read;
  s.Read([&](CArchive& ar) { SerializeLegacyType9Parm(&read, ar); });
  EXPECT_EQ(read, stored);
}

TEST(LegacyBlockArchive, FullBlocksRoundTripWithoutTheLaterRecords) {
  tagStitchParamBlock stitches;
  stitches.m_byStitchType = 8;
  stitches.m_Type8.m_dValue5 = 0.25;
  stitches.m_ChongKong.m_dStep = 9.0;  // boring came after these files
  stitches.m_dExtA1 = 7.0;             // and so did the new underlay
  tagEffectParamBlock effects;
  effects.m_bPointEffectOn = 1;
  effects.m_PointEffectPoints.AddTail(tagsu_dPOINT{3, 4});
  effects.m_Extra.m_bOn = 1;
  effects.m_Extra.m_dSecond[2] = 1.5;
  double v = 1.9;
  BYTE full = 1;
  MemStream s;
  s.Write([&](CArchive& ar) {
    SerializeStitchParamBlock(ar, &stitches, v, full);
    SerializeEffectParamBlock(&effects, full, ar, v);
  });
  tagStitchParamBlock readStitches;
  tagEffectParamBlock readEffects;
  EXPECT_EQ(s.Read([&](CArchive& ar) {
    SerializeStitchParamBlock(ar, &readStitches, v, full);
    SerializeEffectParamBlock(&readEffects, full, ar, v);
  }), 0u);
  EXPECT_EQ(readStitches.m_Type8, stitches.m_Type8);
  EXPECT_EQ(readStitches.m_ChongKong.m_dStep, 2.0);
  EXPECT_EQ(readStitches.m_dExtA1, 2.0);
  EXPECT_EQ(readEffects.m_PointEffectPoints.GetCount(), 1);
  EXPECT_TRUE(readEffects.m_Extra == effects.m_Extra);
}

TEST(LegacyBlockArchive, AShortStreamFreesTheSchemesReadSoFar) {
  tagEffectParamBlock effects;
  effects.m_SequinSchemes.m_bOn = 1;
  for (int i = 0; i < 3; ++i) effects.m_SequinSchemes.m_Schemes.AddTail(new tagSEQUIN_SCHEME);
  double v = 1.9;
  BYTE full = 0;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeEffectParamBlock(&effects, full, ar, v); });
  effects.m_SequinSchemes.m_Schemes.DeleteAll();  // the block only borrows them

  // Cut the stream inside the last scheme.
  MemStream cut;
  std::vector<BYTE> bytes;
  s.Read([&](CArchive& ar) {
    BYTE b;
    while (ar.Read(&b, 1) == 1) bytes.push_back(b);
  });
  cut.Write([&](CArchive& ar) { ar.Write(bytes.data(), UINT(bytes.size() - 20)); });
  tagEffectParamBlock read;
  cut.Read([&](CArchive& ar) { EXPECT_THROW(SerializeEffectParamBlock(&read, full, ar, v), CArchiveException); });
  EXPECT_TRUE(read.m_SequinSchemes.m_Schemes.IsEmpty());
}

}  // namespace
}  // namespace kuv
