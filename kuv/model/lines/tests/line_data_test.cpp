#include <gtest/gtest.h>

#include "kuv/model/lines/tests/line_test_object.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/parm_defaults.h"
#include "kuv/model/tests/archive_test_util.h"
#include "platform/base/exceptions.h"

namespace kuv {
namespace {

using test::LineObject;
using test::SetStitches;
using test::Stitch;
using testing::MemStream;

constexpr double kCurrentVersion = 8.88;

void FillRecord(tagLineObjData& data) {
  data.m_Parm.m_byInputStyle = BYTE(InputStyle::Adjust);
  LoadStitchParmDefaults(data.m_Parm, nullptr);
  data.m_Parm.m_nObjAttr1 = 5;
  // A switched-off effect record is stored as its switch alone; switched on, it round-trips whole.
  data.m_Parm.m_pSequinSchemes->m_bOn = 1;
  tagSTITCH_PT marked = Stitch(30, 40);
  marked.funcCode = 6;
  marked.formMask = 3;
  SetStitches(data, {Stitch(1, 2), marked, Stitch(-7.5, 9)});
  data.m_bHasStoredStitches = 1;
  data.m_bRefreshPredecessor = 0;
  data.m_nRailSplit = 0x00050002;
  data.m_RailDivide.m_nSplitOverride = 0x00030001;
  data.m_RailDivide.m_bSatinColumn = 1;
  for (WORD w : {1, 2, 3, 4}) data.m_RailDivide.m_FirstRailIndices.Add(w);
  for (WORD w : {7, 8}) data.m_RailDivide.m_SecondRailIndices.Add(w);
}

std::vector<WORD> Indices(const CArray<WORD, WORD>& list) { return {list.begin(), list.end()}; }

TEST(LineDataArchive, StoredStitchesAndRailDataRoundTripAtTheCurrentVersion) {
  tagLineObjData stored;
  FillRecord(stored);
  MemStream stream;
  stream.Write([&](CArchive& ar) { stored.Serialize(ar, kCurrentVersion); });

  LineObject owner;
  const ULONGLONG left = stream.Read([&](CArchive& ar) { owner.data.Serialize(ar, kCurrentVersion); });
  const tagLineObjData& read = owner.data;
  EXPECT_EQ(left, 0u);
  EXPECT_TRUE(IsSameLineData(read, stored));
  EXPECT_TRUE(IsSameLineStitches(read, stored));
  EXPECT_EQ(read.m_bRefreshPredecessor, 0);
  EXPECT_EQ(read.m_nRailSplit, 0x00050002);
  EXPECT_EQ(read.m_RailDivide.m_nSplitOverride, 0x00030001);
  EXPECT_EQ(read.m_RailDivide.m_bSatinColumn, 1);
  EXPECT_EQ(Indices(read.m_RailDivide.m_FirstRailIndices), (std::vector<WORD>{1, 2, 3, 4}));
  EXPECT_EQ(Indices(read.m_RailDivide.m_SecondRailIndices), (std::vector<WORD>{7, 8}));
  // Stored stitches are current, and their display data was rebuilt.
  EXPECT_EQ(owner.outdatedCalls, std::vector<BYTE>{0});
  EXPECT_EQ(read.m_StitchExtent.min.x, -7.5);
  EXPECT_EQ(read.m_StitchExtent.max.y, 40);
}

TEST(LineDataArchive, RailDataArrivesWithVersion2Point4AndTheSatinByteWith2Point41) {
  tagLineObjData stored;
  FillRecord(stored);
  MemStream at23, at24, at241;
  const ULONGLONG size23 = at23.Write([&](CArchive& ar) { stored.Serialize(ar, 2.3); });
  const ULONGLONG size24 = at24.Write([&](CArchive& ar) { stored.Serialize(ar, 2.4); });
  const ULONGLONG size241 = at241.Write([&](CArchive& ar) { stored.Serialize(ar, 2.41); });
  // Two ints, two counts and six indices; then one satin byte more.
  EXPECT_EQ(size24 - size23, 4u * 4 + 6 * 2);
  EXPECT_EQ(size241 - size24, 1u);

  tagLineObjData read23;
  EXPECT_EQ(at23.Read([&](CArchive& ar) { read23.Serialize(ar, 2.3); }), 0u);
  EXPECT_EQ(read23.m_nRailSplit, 0);
  EXPECT_TRUE(read23.m_RailDivide.m_FirstRailIndices.IsEmpty());

  tagLineObjData read24;
  EXPECT_EQ(at24.Read([&](CArchive& ar) { read24.Serialize(ar, 2.4); }), 0u);
  EXPECT_EQ(read24.m_nRailSplit, 0x00050002);
  EXPECT_EQ(read24.m_RailDivide.m_bSatinColumn, 0);
  EXPECT_EQ(Indices(read24.m_RailDivide.m_SecondRailIndices), (std::vector<WORD>{7, 8}));
}

// The record at 2.3 ends before the rail data, so a 2.4 reader finds the rail section right after it.
void WriteWithRailSection(MemStream& stream, INT firstCount, INT wordsAfter) {
  tagLineObjData stored;
  stream.Write([&](CArchive& ar) {
    stored.Serialize(ar, 2.3);
    ar << INT(0) << INT(0) << firstCount;
    for (INT i = 0; i < wordsAfter; ++i) ar << WORD(i);
  });
}

TEST(LineDataArchive, AnImpossibleRailCountMakesTheFileUnreadable) {
  struct Case {
    const char* name;
    INT count;
    INT wordsAfter;
  };
  for (const Case& c : {Case{"above 5000", 5001, 6000}, Case{"negative", -1, 8}, Case{"beyond the file", 4000, 5}}) {
    SCOPED_TRACE(c.name);
    MemStream stream;
    WriteWithRailSection(stream, c.count, c.wordsAfter);
    tagLineObjData read;
    EXPECT_THROW(stream.Read([&](CArchive& ar) { read.Serialize(ar, 2.4); }), CArchiveException);
    EXPECT_TRUE(read.m_RailDivide.m_FirstRailIndices.IsEmpty());
  }
}

TEST(LineDataArchive, ARailListTooLongToReadBackIsNeverWritten) {
  tagLineObjData stored;
  stored.m_RailDivide.m_SecondRailIndices.SetSize(kMaxRailIndexCount + 1);
  MemStream stream;
  EXPECT_THROW(stream.Write([&](CArchive& ar) { stored.Serialize(ar, kCurrentVersion); }), CArchiveException);
  stored.m_RailDivide.m_SecondRailIndices.SetSize(kMaxRailIndexCount);
  EXPECT_NO_THROW(stream.Write([&](CArchive& ar) { stored.Serialize(ar, kCurrentVersion); }));
}

TEST(LineDataArchive, WithoutStoredStitchesNoneAreWrittenAndTheOwnerRegenerates) {
  tagLineObjData empty, unstored;
  FillRecord(empty);
  FillRecord(unstored);
  empty.m_bHasStoredStitches = unstored.m_bHasStoredStitches = 0;
  empty.m_StitchList.RemoveAll();
  MemStream a, b;
  EXPECT_EQ(a.Write([&](CArchive& ar) { empty.Serialize(ar, kCurrentVersion); }),
            b.Write([&](CArchive& ar) { unstored.Serialize(ar, kCurrentVersion); }));

  LineObject owner;
  EXPECT_EQ(b.Read([&](CArchive& ar) { owner.data.Serialize(ar, kCurrentVersion); }), 0u);
  EXPECT_TRUE(owner.data.m_StitchList.IsEmpty());
  EXPECT_EQ(owner.outdatedCalls, std::vector<BYTE>{1});
}

TEST(LineDataArchive, FilesBelow1Point95HoldTheFormerRequestRecords) {
  const double version = 1.8;
  tagGroupParamBlock group;
  group.m_byGeomKind = BYTE(InputStyle::Adjust);
  group.m_nCounts[0] = 2;   // start code
  group.m_nCounts[1] = 9;   // end code
  group.m_nCounts[2] = 4;   // colour
  tagStitchParamBlock stitch;
  stitch.m_byStitchType = BYTE(StitchType::Running);
  stitch.m_Run.m_dLength = 3.3;
  stitch.m_OuterLine.m_dJumpLength = 5.5;
  tagEffectParamBlock effects;
  effects.m_AutoJump.m_bOn = 1;
  effects.m_AutoJump.m_dMaxLength = 9.9;
  effects.m_SequinSchemes.m_bOn = 1;
  tagSEQUIN_SCHEME scheme;
  scheme.iType = 6;
  effects.m_SequinSchemes.m_Schemes.AddTail(&scheme);

  MemStream stream;
  stream.Write([&](CArchive& ar) {
    double v = version;
    BYTE status = 0;
    SerializeGroupParamBlock(ar, &group, v, status);
    SerializeStitchParamBlock(ar, &stitch, v, status);
    SerializeEffectParamBlock(&effects, status, ar, v);
    ar << BYTE(0) << BYTE(1);  // no stored stitches, refresh the predecessor
  });
  effects.m_SequinSchemes.m_Schemes.RemoveAll();  // borrowed from the stack

  LineObject owner;
  SetParamTypeAndDefaults(owner.data, tagDocEditState(), 0, BYTE(InputStyle::Adjust));
  EXPECT_EQ(stream.Read([&](CArchive& ar) { owner.data.Serialize(ar, version); }), 0u);
  const tagStitchParmSet& set = owner.data.m_Parm;
  EXPECT_EQ(set.m_nObjAttr1, 2);
  EXPECT_EQ(set.m_nObjAttr2, 9);
  EXPECT_EQ(set.m_nObjAttr3, 4);
  ASSERT_TRUE(set.m_pRun);
  EXPECT_EQ(set.m_pRun->m_dLength, 3.3);
  EXPECT_EQ(set.m_OuterLine.m_dJumpLength, 5.5);
  ASSERT_TRUE(set.m_pAutoJump);
  EXPECT_EQ(set.m_pAutoJump->m_dMaxLength, 9.9);
  ASSERT_TRUE(set.m_pSequinSchemes);
  ASSERT_EQ(set.m_pSequinSchemes->m_Schemes.GetCount(), 1);
  EXPECT_EQ(set.m_pSequinSchemes->m_Schemes.GetHead()->iType, 6);
}

TEST(LineDataCopies, StitchPointsAreTheSameWithinAThousandth) {
  tagSTITCH_PT a = Stitch(0, 0);
  tagSTITCH_PT b = Stitch(0.0009, 0);
  EXPECT_TRUE(IsSameStitchPoint(a, b));
  b.x = 0.001;
  EXPECT_FALSE(IsSameStitchPoint(a, b));
  b = a;
  b.angle = 45;  // not compared
  EXPECT_TRUE(IsSameStitchPoint(a, b));
  b.alternation = 1;
  EXPECT_FALSE(IsSameStitchPoint(a, b));
}

TEST(LineDataCopies, CopyLineStitchListLeavesExactlyTheSourceStitches) {
  tagLineObjData source;
  SetStitches(source, {Stitch(1, 0), Stitch(2, 0), Stitch(3, 0)});
  for (int targetCount : {5, 1}) {
    SCOPED_TRACE(targetCount);
    LineObject target;
    StitchPointList reference;
    target.reference = &reference;
    for (int i = 0; i < targetCount; ++i) target.data.m_StitchList.AddTail(Stitch(-1, -1));
    CopyLineStitchList(target.data, source);
    EXPECT_TRUE(IsSameLineStitches(target.data, source));
    EXPECT_EQ(test::Xs(reference), (std::vector<double>{1, 2, 3}));
  }
}

TEST(LineDataCopies, TheCopyForComparisonsTakesParametersAndStitches) {
  tagLineObjData source;
  FillRecord(source);
  const tagLineObjData copy(source);
  EXPECT_EQ(copy.m_pOwner, nullptr);
  EXPECT_TRUE(IsSameLineData(copy, source));
  EXPECT_TRUE(IsSameLineStitches(copy, source));
  EXPECT_EQ(copy.m_nRailSplit, 0);
}

TEST(LineDataCopies, AssignmentTakesTheParametersStitchesAndExtentButNotTheOwnerOrRails) {
  tagLineObjData source;
  FillRecord(source);
  source.m_Parm.m_OuterLine.m_nHorizontal = 3;
  source.m_StitchExtent.max.x = 12;
  LineObject target;
  target.data = source;
  EXPECT_EQ(target.data.m_pOwner, &target);
  EXPECT_TRUE(IsSameLineData(target.data, source));
  EXPECT_TRUE(IsSameLineStitches(target.data, source));
  EXPECT_EQ(target.data.m_Parm.m_OuterLine.m_nHorizontal, 3);
  EXPECT_EQ(target.data.m_StitchExtent.max.x, 12);
  EXPECT_EQ(target.data.m_nRailSplit, 0);
}

TEST(LineDataCopies, AssigningARecordToItselfChangesNothing) {
  tagLineObjData record;
  FillRecord(record);
  const tagLineObjData before(record);
  tagLineObjData& same = record;
  record = same;
  EXPECT_TRUE(IsSameLineData(record, before));
  EXPECT_TRUE(IsSameLineStitches(record, before));
  EXPECT_EQ(record.m_RailDivide.m_FirstRailIndices.GetSize(), 4);
}

TEST(LineDataCopies, OnlyConnectionBlocksDifferMarksTheEffects) {
  tagLineObjData a, b;
  FillRecord(a);
  FillRecord(b);
  EXPECT_TRUE(CompareLineEffects(a, b));
  EXPECT_EQ(a.m_bEffectsDiffer, 0);
  b.m_Parm.m_InnerLine.m_dRunLength = 9;
  EXPECT_FALSE(IsSameLineData(a, b));
  a.m_bCompareEffects = 0;
  EXPECT_TRUE(IsSameLineData(a, b));
  EXPECT_FALSE(CompareLineEffects(a, b));
  EXPECT_EQ(a.m_bEffectsDiffer, 1);
}

TEST(LineDataDefaults, ANewRecordHasNoKindUntilItsOwnerSetsOne) {
  tagLineObjData record;
  EXPECT_EQ(record.m_Parm.m_byInputStyle, 0);
  EXPECT_EQ(record.m_Parm.m_byStitchType, 0);
  EXPECT_EQ(record.m_bStitchesOutdated, 1);
  EXPECT_EQ(record.m_LastStitch.angle, kStitchAngleUnset);
  tagDocEditState ctx;
  SetParamTypeAndDefaults(record, ctx, 0, BYTE(InputStyle::Adjust));
  EXPECT_EQ(record.m_Parm.m_byInputStyle, BYTE(InputStyle::Adjust));
  EXPECT_NE(record.m_Parm.m_byStitchType, 0);
}

}  // namespace
}  // namespace kuv
