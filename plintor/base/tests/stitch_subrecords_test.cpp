#include "plintor/base/stitch_subrecords.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/io/archive.h"
#include "platform/testkit/archive_bytes.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"

namespace plintor {
namespace {

using plat::test::Loaded;
using plat::test::Stored;

// ---- density -------------------------------------------------------------------------------------------------

TEST(DensityPara, DefaultsHoldTheTwelveRowTable) {
  tagDENSITY_PARA para;
  InitDensityPara(para);
  EXPECT_EQ(para.nDensityMode, 0);
  EXPECT_EQ(para.nPairMode, 1);
  EXPECT_DOUBLE_EQ(para.dFineTuneFactor, 0.15);
  EXPECT_DOUBLE_EQ(para.dSpacing, 0.5);
  ASSERT_EQ(para.nRows, 12);
  EXPECT_DOUBLE_EQ(para.rows[0].dWidth, 0.1);
  EXPECT_DOUBLE_EQ(para.rows[0].dSpacing, 0.54);
  EXPECT_DOUBLE_EQ(para.rows[11].dWidth, 9.0);
  EXPECT_DOUBLE_EQ(para.rows[11].dSpacing, 0.33);
  EXPECT_DOUBLE_EQ(para.dLawSpacing[0], 2.0);
  EXPECT_DOUBLE_EQ(para.dLawSpacing[1], 0.4);
}

TEST(DensityPara, RowCountOutOfRangeIsWrittenAsTwelve) {
  tagDENSITY_PARA para;
  InitDensityPara(para);
  para.nRows = 40;
  const Bytes bytes = Stored([&](CArchive& ar) { SerializeDensityPara(ar, para); });
  EXPECT_EQ(para.nRows, 12);
  // version, three ints, two doubles, count, rows, law, two doubles
  ASSERT_EQ(bytes.size(), 4u + 12 + 16 + 4 + 192 + 4 + 16);
  EXPECT_EQ(At<int32_t>(bytes, 32), 12);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 36), 0.1);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 36 + 11 * 16 + 8), 0.33);
}

TEST(DensityPara, ShortTableLoadsBackAndBadCountReadsTwelveRows) {
  tagDENSITY_PARA para;
  InitDensityPara(para);
  para.nDensityMode = 1;
  para.nRows = 2;
  para.rows[1] = {0.7, 0.45};
  para.nLaw = 4;
  para.dLawSpacing[1] = 0.6;
  const Bytes bytes = Stored([&](CArchive& ar) { SerializeDensityPara(ar, para); });
  EXPECT_EQ(bytes.size(), 4u + 12 + 16 + 4 + 32 + 4 + 16);

  tagDENSITY_PARA back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeDensityPara(ar, back); }), bytes.size());
  EXPECT_EQ(back.nDensityMode, 1);
  EXPECT_EQ(back.nRows, 2);
  EXPECT_DOUBLE_EQ(back.rows[1].dSpacing, 0.45);
  EXPECT_EQ(back.nLaw, 4);
  EXPECT_DOUBLE_EQ(back.dLawSpacing[1], 0.6);

  // A stored count of -1 reads as 12 rows.
  tagDENSITY_PARA full;
  InitDensityPara(full);
  Bytes twelve = Stored([&](CArchive& ar) { SerializeDensityPara(ar, full); });
  Put<int32_t>(twelve, 32, -1);
  tagDENSITY_PARA fixed;
  EXPECT_EQ(Loaded(twelve, [&](CArchive& ar) { SerializeDensityPara(ar, fixed); }), twelve.size());
  EXPECT_EQ(fixed.nRows, 12);
  EXPECT_DOUBLE_EQ(fixed.rows[11].dWidth, 9.0);
}

TEST(DensityPara, UnknownVersionStopsTheLoadAndKeepsTheRecord) {
  tagDENSITY_PARA para;
  InitDensityPara(para);
  Bytes bytes = Stored([&](CArchive& ar) { SerializeDensityPara(ar, para); });
  Put<int32_t>(bytes, 0, 1);
  tagDENSITY_PARA kept;
  kept.dSpacing = 7.0;
  ExpectUnknownVersion(bytes, [&](CArchive& ar) { SerializeDensityPara(ar, kept); }, u"tagDENSITY_PARA", 1);
  EXPECT_DOUBLE_EQ(kept.dSpacing, 7.0);
  EXPECT_EQ(kept.nRows, 0);
}

TEST(DensityPara, ScalingTouchesOnlyTheActiveModeAndClamps) {
  struct Case {
    int mode;
    double factor;
    double spacing, row0, row5, law0, law1;
  };
  const Case cases[] = {
      {0, 0.05, 0.05, 0.54, 0.43, 2.0, 0.4},   // 0.025 clamped up
      {0, 30.0, 12.7, 0.54, 0.43, 2.0, 0.4},   // 15 clamped down
      {1, 2.0, 0.5, 1.08, 0.86, 2.0, 0.4},     // rows only
      {2, 10.0, 0.5, 0.54, 0.43, 12.7, 4.0},   // law spacings only
      {5, 10.0, 0.5, 0.54, 0.43, 2.0, 0.4},    // unknown mode: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " factor " << c.factor);
    tagDENSITY_PARA para;
    InitDensityPara(para);
    para.nDensityMode = c.mode;
    ScaleDensityPara(para, c.factor);
    EXPECT_DOUBLE_EQ(para.dSpacing, c.spacing);
    EXPECT_DOUBLE_EQ(para.rows[0].dSpacing, c.row0);
    EXPECT_DOUBLE_EQ(para.rows[5].dSpacing, c.row5);
    EXPECT_DOUBLE_EQ(para.rows[5].dWidth, 3.0);
    EXPECT_DOUBLE_EQ(para.dLawSpacing[0], c.law0);
    EXPECT_DOUBLE_EQ(para.dLawSpacing[1], c.law1);
  }
}

TEST(DensityPara, TableScalingStopsAtTheRowCount) {
  tagDENSITY_PARA para;
  InitDensityPara(para);
  para.nDensityMode = 1;
  para.nRows = 3;
  ScaleDensityPara(para, 0.5);
  EXPECT_DOUBLE_EQ(para.rows[2].dSpacing, 0.245);
  EXPECT_DOUBLE_EQ(para.rows[3].dSpacing, 0.48);
}

// ---- split ---------------------------------------------------------------------------------------------------

TEST(SplitPara, ImageHasItsFillerAtTwentyEight) {
  static_assert(plat::WireTraits<tagSPLIT_PARA>::size == 56);
  tagSPLIT_PARA para;
  InitSplitPara(para);
  std::array<BYTE, 56> image;
  image.fill(0xCC);
  plat::wire::Writer w(image);
  plat::WireTraits<tagSPLIT_PARA>::Write(w, para);
  EXPECT_EQ(At<int32_t>(Bytes(image.begin(), image.end()), 24), 1);
  EXPECT_EQ(At<uint32_t>(Bytes(image.begin(), image.end()), 28), 0u);
  EXPECT_DOUBLE_EQ(At<double>(Bytes(image.begin(), image.end()), 32), 3.0);
  EXPECT_EQ(At<int32_t>(Bytes(image.begin(), image.end()), 52), 1);
}

TEST(SplitPara, StoredFormRepeatsTheLengthsAfterTheRawBytes) {
  tagSPLIT_PARA para;
  InitSplitPara(para);
  para.nKind = 3;
  para.nWeight[4] = 7;
  para.dEndLength2 = 4.5;
  const Bytes bytes = Stored([&](CArchive& ar) { SerializeSplitPara(ar, para); });
  ASSERT_EQ(bytes.size(), 4u + 8 + 40 + 16 + 8);
  EXPECT_EQ(At<int32_t>(bytes, 0), 2);
  EXPECT_EQ(At<int32_t>(bytes, 4), 3);
  EXPECT_EQ(At<int32_t>(bytes, 12 + 16), 7);
  EXPECT_EQ(At<uint32_t>(bytes, 12 + 20), 0u);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 12 + 32), 4.5);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 52 + 8), 4.5);
  EXPECT_EQ(At<int32_t>(bytes, 72), 1);

  tagSPLIT_PARA back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeSplitPara(ar, back); }), bytes.size());
  EXPECT_EQ(back.nKind, 3);
  EXPECT_EQ(back.nWeight[4], 7);
  EXPECT_DOUBLE_EQ(back.dEndLength2, 4.5);
  EXPECT_EQ(back.bThin2, 1);
}

TEST(SplitPara, SecondLengthCopyWinsOnReading) {
  tagSPLIT_PARA para;
  InitSplitPara(para);
  Bytes bytes = Stored([&](CArchive& ar) { SerializeSplitPara(ar, para); });
  Put<double>(bytes, 12 + 24, 9.0);  // first length inside the raw bytes
  Put<double>(bytes, 52, 5.0);       // first length written again
  tagSPLIT_PARA back;
  Loaded(bytes, [&](CArchive& ar) { SerializeSplitPara(ar, back); });
  EXPECT_DOUBLE_EQ(back.dEndLength1, 5.0);
}

TEST(SplitPara, OlderVersionsLackTheThinningFlagsAndNewerOnesAreRefused) {
  tagSPLIT_PARA source;
  InitSplitPara(source);
  source.nKind = 2;
  source.bThin1 = 1;
  source.bThin2 = 0;
  const Bytes v2 = Stored([&](CArchive& ar) { SerializeSplitPara(ar, source); });

  struct Case {
    int version;
    std::size_t size;  // bytes the stream holds (and the read consumes)
    int kind, thin1, thin2;
  };
  const Case cases[] = {
      {1, v2.size() - 4, 2, 1, 7},
      {0, v2.size() - 8, 2, 7, 7},
      {3, v2.size(), 9, 7, 7},
      {-1, v2.size(), 9, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Bytes bytes(v2.begin(), v2.begin() + std::ptrdiff_t(c.size));
    Put<int32_t>(bytes, 0, c.version);
    tagSPLIT_PARA target;
    target.nKind = 9;
    target.bThin1 = 7;
    target.bThin2 = 7;
    const auto load = [&](CArchive& ar) { SerializeSplitPara(ar, target); };
    if (c.version < 0 || c.version > 2) {
      ExpectUnknownVersion(bytes, load, u"tagSPLIT_PARA", c.version);
    } else {
      EXPECT_EQ(Loaded(bytes, load), c.size);
    }
    EXPECT_EQ(target.nKind, c.kind);
    EXPECT_EQ(target.bThin1, c.thin1);
    EXPECT_EQ(target.bThin2, c.thin2);
  }
}

// ---- rail variation ------------------------------------------------------------------------------------------

TEST(RailVarPara, FillKindsDifferOnlyInTheSetting) {
  tagRAIL_VAR_PARA column, fill;
  InitRailVarPara(column, false);
  InitRailVarPara(fill, true);
  EXPECT_EQ(column.nSetting, 1);
  EXPECT_EQ(fill.nSetting, 0);
  fill.nSetting = 1;
  const Bytes a = Stored([&](CArchive& ar) { SerializeRailVarPara(ar, column); });
  const Bytes b = Stored([&](CArchive& ar) { SerializeRailVarPara(ar, fill); });
  EXPECT_EQ(a, b);
  EXPECT_DOUBLE_EQ(column.dValue1, 0.4);
  EXPECT_DOUBLE_EQ(column.dValue2, 0.25);
  EXPECT_EQ(column.sideB.nKind, 1);
  EXPECT_EQ(column.sideB.nCount, 2);
  EXPECT_DOUBLE_EQ(column.sideB.dAmount[1], -0.33);
  EXPECT_DOUBLE_EQ(column.sideB.dAmount[9], -0.25);
}

TEST(RailVarPara, StoredFormIsVersionAndTwoHundredBytes) {
  tagRAIL_VAR_PARA para;
  InitRailVarPara(para, false);
  para.sideB.nKind = 3;
  para.sideB.dAmount[9] = -0.5;
  const Bytes bytes = Stored([&](CArchive& ar) { SerializeRailVarPara(ar, para); });
  ASSERT_EQ(bytes.size(), 204u);
  EXPECT_EQ(At<int32_t>(bytes, 4 + 112), 3);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 4 + 192), -0.5);
  tagRAIL_VAR_PARA back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeRailVarPara(ar, back); }), 204u);
  EXPECT_EQ(back.sideB.nKind, 3);
  EXPECT_DOUBLE_EQ(back.sideB.dAmount[9], -0.5);
  EXPECT_DOUBLE_EQ(back.sideA.dAmount[0], -0.2);

  Bytes newer = bytes;
  Put<int32_t>(newer, 0, 1);
  ExpectUnknownVersion(newer, [&](CArchive& ar) { SerializeRailVarPara(ar, back); }, u"tagRAIL_VAR_PARA", 1);
  EXPECT_EQ(back.sideB.nKind, 3);
}

// ---- whole-image records -------------------------------------------------------------------------------------

TEST(SmallParaRecords, DefaultsAndImagesWithZeroFiller) {
  tagUNDERLAY_PARA underlay;
  InitUnderlayPara(underlay);
  underlay.nKind = 2;
  Bytes bytes = Stored([&](CArchive& ar) { SerializeUnderlayPara(ar, underlay); });
  ASSERT_EQ(bytes.size(), 36u);
  EXPECT_EQ(At<int32_t>(bytes, 4), 2);
  EXPECT_EQ(At<uint32_t>(bytes, 8), 0u);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 12), 0.2);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 20), 1.0);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 28), 3.0);

  tagAUX_SWITCH_PARA aux;
  InitAuxSwitchPara(aux);
  bytes = Stored([&](CArchive& ar) { SerializeAuxSwitchPara(ar, aux); });
  ASSERT_EQ(bytes.size(), 20u);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 12), 0.33);

  tagSATIN_EXTRA_PARA extra;
  InitSatinExtraPara(extra);
  bytes = Stored([&](CArchive& ar) { SerializeSatinExtraPara(ar, extra); });
  ASSERT_EQ(bytes.size(), 60u);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 4 + 8), 75.0);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 4 + 16), 0.5);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 4 + 32), 45.0);
  EXPECT_EQ(At<int32_t>(bytes, 4 + 40), 1);
  EXPECT_EQ(At<uint32_t>(bytes, 4 + 44), 0u);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 4 + 48), 8.0);

  tagMANUAL_STITCH_PARA manual;
  InitManualPara(manual);
  bytes = Stored([&](CArchive& ar) { SerializeManualPara(ar, manual); });
  ASSERT_EQ(bytes.size(), 28u);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 4), 12.1);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 12), 0.5);
  EXPECT_EQ(At<uint32_t>(bytes, 24), 0u);
}

TEST(SmallParaRecords, LoadBackAndRefuseUnknownVersions) {
  tagSATIN_EXTRA_PARA extra;
  InitSatinExtraPara(extra);
  extra.nOption3 = 5;
  extra.dValue2 = 2.5;
  Bytes bytes = Stored([&](CArchive& ar) { SerializeSatinExtraPara(ar, extra); });
  tagSATIN_EXTRA_PARA back;
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeSatinExtraPara(ar, back); }), 60u);
  EXPECT_EQ(back.nOption3, 5);
  EXPECT_DOUBLE_EQ(back.dValue2, 2.5);

  Put<int32_t>(bytes, 0, 1);
  tagSATIN_EXTRA_PARA kept;
  ExpectUnknownVersion(bytes, [&](CArchive& ar) { SerializeSatinExtraPara(ar, kept); }, u"tagSATIN_EXTRA_PARA", 1);
  EXPECT_EQ(kept.nOption3, 0);
  EXPECT_DOUBLE_EQ(kept.dValue2, 0.0);

  tagUNDERLAY_PARA underlay;
  InitUnderlayPara(underlay);
  const Bytes shortFile = {0, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_THROW(Loaded(shortFile, [&](CArchive& ar) { SerializeUnderlayPara(ar, underlay); }), CArchiveException);
  EXPECT_EQ(underlay.nKind, 0);
}

}  // namespace
}  // namespace plintor
