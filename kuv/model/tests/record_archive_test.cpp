// Stitch-type and effect records through the archive: swapped fields, read defaults, version bounds, compact form
// and scheme lists.
#include <gtest/gtest.h>

#include "kuv/model/parm/archive.h"
#include "kuv/model/tests/archive_test_util.h"
#include "kuv/model/tests/live_allocations.h"

namespace kuv {
namespace {

using testing::MemStream;

TEST(RecordArchive, SimpleTowelKeepsSwappedDoublesInPlace) {
  tagSimpleTowelParm source, read;
  source.m_dSpacing = 1.0;
  source.m_dTowelLength = 2.0;
  source.m_dOffset = 3.0;
  double v = 8.88;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeSimpleTowelParm(&source, ar, v); });
  s.Read([&](CArchive& ar) {
    BYTE mode;
    double first, second;
    ar >> mode >> first >> second;
    EXPECT_EQ(second, 3.0);  // the stream holds the offset before the towel length
  });
  s.Read([&](CArchive& ar) { SerializeSimpleTowelParm(&read, ar, v); });
  EXPECT_EQ(read, source);
}

TEST(RecordArchive, TextSizeBelowTwoBecomesTwelve) {
  for (INT stored : {0, 1}) {
    tagTextParm source, read;
    source.m_nSize = stored;
    source.m_Lines.AddTail(u"ab");
    double v = 8.88;
    MemStream s;
    s.Write([&](CArchive& ar) { SerializeTextParm(&source, ar, v); });
    EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeTextParm(&read, ar, v); }), 0u);
    EXPECT_EQ(read.m_nSize, 12);
    EXPECT_EQ(read.m_Lines.GetCount(), 1);
  }
}

TEST(RecordArchive, OuterLineBelow84ReadsDefaultsForItsTail) {
  tagOuterLineParm source, read;
  read.m_nFilterShort = 7;
  read.m_nHorizontal = 8;
  double v = 8.3;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeOuterLineParm(&source, ar, v); });
  EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeOuterLineParm(&read, ar, v); }), 0u);
  EXPECT_EQ(read.m_nFilterShort, 1);
  EXPECT_EQ(read.m_nHorizontal, 0);
}

TEST(RecordArchive, ScrewBelow23IsEmpty) {
  tagScrewParm source, read;
  read.m_dRunStep = 9;
  double v = 2.2;
  MemStream s;
  EXPECT_EQ(s.Write([&](CArchive& ar) { SerializeScrewParm(&source, ar, v); }), 0u);
  s.Read([&](CArchive& ar) { SerializeScrewParm(&read, ar, v); });
  EXPECT_EQ(read.m_dRunStep, 9);
}

TEST(RecordArchive, RunFrom65GetsDefaultsAndFrom888ItsTail) {
  tagRunParm source, read;
  source.m_nFixedStitch = 5;
  source.m_byRunValue1 = 7;
  source.m_byRunValue2 = 9;
  read.m_nFixedStitch = 3;
  read.m_byRunValue1 = 3;
  double v = 6.5;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeRunParm(&source, ar, v); });
  s.Read([&](CArchive& ar) { SerializeRunParm(&read, ar, v); });
  EXPECT_EQ(read.m_nFixedStitch, 0);
  EXPECT_EQ(read.m_byRunValue1, 2);
  v = 8.88;
  s.Write([&](CArchive& ar) { SerializeRunParm(&source, ar, v); });
  s.Read([&](CArchive& ar) { SerializeRunParm(&read, ar, v); });
  EXPECT_EQ(read, source);
}

// Bytes written and the record read back from a stream of version v.
template <class T, class F>
ULONGLONG SizeAt(double version, T& source, T& read, F serialize) {
  double v = version;
  MemStream s;
  const ULONGLONG size = s.Write([&](CArchive& ar) { serialize(&source, ar, v); });
  EXPECT_EQ(s.Read([&](CArchive& ar) { serialize(&read, ar, v); }), 0u);
  return size;
}

TEST(RecordArchive, ChongKongAt50CarriesNeitherLateGroup) {
  tagChongKongParm source, read;
  source.m_nBorderStitch = 4;
  source.m_nSameRow = 5;
  read.m_nBorderStitch = 8;
  read.m_nSameRow = 9;
  EXPECT_EQ(SizeAt(50.0, source, read, SerializeChongKongParm), 1u + 24 + 1);
  EXPECT_EQ(read.m_nBorderStitch, 8);
  EXPECT_EQ(read.m_nSameRow, 9);
  EXPECT_EQ(SizeAt(8.88, source, read, SerializeChongKongParm), 1u + 24 + 1 + 12 + 8);
  EXPECT_EQ(read, source);
}

TEST(RecordArchive, FieldsBoundedBy20AreOmittedAndDefaulted) {
  tagTowelParm towel, towelRead;
  towel.m_dLinkStep = 5;
  towel.m_dAngle = 30;
  towelRead.m_dLinkStep = 7;
  const auto towelSize = [&](double v) { return SizeAt(v, towel, towelRead, SerializeTowelParm); };
  EXPECT_EQ(towelSize(20.0), 1u + 24 + 8);  // only the 50.0-bounded ints remain
  EXPECT_EQ(towelRead.m_dLinkStep, 2.0);
  EXPECT_EQ(towelRead.m_dAngle, 0.0);
  EXPECT_EQ(towelSize(8.88), 1u + 24 + 8 + 24 + 8);

  tagSatinParm satin, satinRead;
  satin.m_nNewSatin = 3;
  satin.m_nInsertStitch = 4;
  SizeAt(20.0, satin, satinRead, SerializeSatinParm);
  EXPECT_EQ(satinRead.m_nNewSatin, 0);
  EXPECT_EQ(satinRead.m_nInsertStitch, 0);

  tagSimpleTowelParm simple, simpleRead;
  simple.m_bNewAction = 1;
  simple.m_dLinkStep = 4;
  simple.m_bNewSimpleTowel = 1;
  SizeAt(20.0, simple, simpleRead, SerializeSimpleTowelParm);
  EXPECT_EQ(simpleRead.m_bNewAction, 0);
  EXPECT_EQ(simpleRead.m_dLinkStep, 2.0);
  EXPECT_EQ(simpleRead.m_bNewSimpleTowel, 0);

  tagOuterLineParm outer, outerRead;
  outer.m_nFilterShort = 0;
  outer.m_nHorizontal = 1;
  SizeAt(20.0, outer, outerRead, SerializeOuterLineParm);
  EXPECT_EQ(outerRead.m_nFilterShort, 1);
  EXPECT_EQ(outerRead.m_nHorizontal, 0);
}

template <class T>
ULONGLONG EffectSize(double version, BYTE full, T& source, T& read,
                     void (*serialize)(T*, CArchive&, double&, BYTE&)) {
  double v = version;
  MemStream s;
  const ULONGLONG size = s.Write([&](CArchive& ar) { serialize(&source, ar, v, full); });
  EXPECT_EQ(s.Read([&](CArchive& ar) { serialize(&read, ar, v, full); }), 0u);
  return size;
}

TEST(EffectArchive, SawtoothAndUnderlayAt50DropLateFields) {
  tagSawtoothParm saw, sawRead;
  saw.m_bOn = 1;
  saw.m_nInterval1 = 5;
  sawRead.m_nInterval1 = 9;
  const ULONGLONG at50 = EffectSize(50.0, 0, saw, sawRead, SerializeSawtoothParm);
  EXPECT_EQ(sawRead.m_nInterval1, 9);
  EXPECT_EQ(EffectSize(8.88, 0, saw, sawRead, SerializeSawtoothParm), at50 + 8);
  EXPECT_EQ(sawRead, saw);

  tagUnderlayParm under, underRead;
  under.m_bOn = 1;
  under.m_dRunStep = 5;
  underRead.m_dRunStep = 9;
  const ULONGLONG u50 = EffectSize(50.0, 0, under, underRead, SerializeUnderlayParm);
  EXPECT_EQ(underRead.m_dRunStep, 9);
  EXPECT_EQ(EffectSize(8.88, 0, under, underRead, SerializeUnderlayParm), u50 + 8);
  EXPECT_EQ(underRead, under);
}

TEST(EffectArchive, SawtoothBelow40IsSwitchTwoBytesAndDouble) {
  tagSawtoothParm saw, read;
  saw.m_bOn = 1;
  saw.m_byType = 3;
  saw.m_nNewSawtooth = 4;
  EXPECT_EQ(EffectSize(3.9, 0, saw, read, SerializeSawtoothParm), 1u + 2 + 8);
  EXPECT_EQ(read.m_byType, 3);
  EXPECT_EQ(read.m_nNewSawtooth, 0);
}

TEST(EffectArchive, CompactFormOfSwitchedOffRecords) {
  tagDegradeParm off, read;
  off.m_dMaxSpacing = 5;
  EXPECT_EQ(EffectSize(8.88, 0, off, read, SerializeDegradeParm), 1u);
  EXPECT_EQ(read.m_dMaxSpacing, 2.0);  // untouched
  EXPECT_EQ(EffectSize(8.88, 1, off, read, SerializeDegradeParm), 1u + 1 + 16);
  EXPECT_EQ(read.m_dMaxSpacing, 5.0);

  tagUnderlayParm under, underRead;
  under.m_dMargin = 0.7;
  EXPECT_GT(EffectSize(2.85, 0, under, underRead, SerializeUnderlayParm), 1u);
  EXPECT_EQ(underRead.m_dMargin, 0.7);
  EXPECT_EQ(EffectSize(2.86, 0, under, underRead, SerializeUnderlayParm), 1u);
}

TEST(EffectArchive, SchemeListReadsInPlaceAndDeletesLeftovers) {
  tagSequinSchemeSet source, target;
  source.m_bOn = 1;
  for (int i = 0; i < 2; ++i) source.m_Schemes.AppendNew().iType = 10 + i;
  for (int i = 0; i < 2; ++i) target.m_Schemes.AppendNew();
  // What the third scheme and its form hold is counted.
  const long long beforeThird = test::LiveAllocations();
  tagSEQUIN_SCHEME& third = target.m_Schemes.AppendNew();
  third.pCustomForm = std::make_unique<tagSequinForm>();
  third.pCustomForm->m_strName = u"Star";
  third.pCustomForm->m_Points.AddTail(tagsu_dPOINT{});
  third.thread.lstValues.AddTail(45.0);
  const long long heldByThird = test::LiveAllocations() - beforeThird;
  tagSEQUIN_SCHEME* first = target.m_Schemes.GetHead();
  tagSEQUIN_SCHEME* second = target.m_Schemes.GetAt(target.m_Schemes.FindIndex(1));
  BYTE full = 0;
  double v = 8.88;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeSequinSchemeSet(&source, ar, v, full); });
  const long long beforeRead = test::LiveAllocations();
  s.Read([&](CArchive& ar) { SerializeSequinSchemeSet(&target, ar, v, full); });
  ASSERT_EQ(target.m_Schemes.GetCount(), 2);
  EXPECT_EQ(target.m_Schemes.GetHead(), first);
  EXPECT_EQ(target.m_Schemes.GetTail(), second);
  EXPECT_EQ(second->iType, 11);
  // The third scheme went, and everything it held with it.
  EXPECT_GE(heldByThird, 4);
  EXPECT_EQ(test::LiveAllocations(), beforeRead - heldByThird);
}

TEST(EffectArchive, SchemeFrom34HasNoPresenceByteAndKeepsItsForm) {
  tagSEQUIN_SCHEME source, read;
  source.thread.lstValues.AddTail(30.0);
  read.pCustomForm = std::make_unique<tagSequinForm>();
  read.pCustomForm->m_strName = u"own";
  double v = 3.4;
  MemStream s;
  const ULONGLONG size = s.Write([&](CArchive& ar) { SerializeSequinScheme(&source, ar, v); });
  EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeSequinScheme(&read, ar, v); }), 0u);
  EXPECT_EQ(size, 4u + 2 + 32 + 4 + 4 + 1 + 4 + 8);  // empty wide name: 4 bytes; no presence byte at the end
  ASSERT_NE(read.pCustomForm, nullptr);
  EXPECT_EQ(read.pCustomForm->m_strName, u"own");
  EXPECT_EQ(read.thread.lstValues.GetCount(), 1);
}

TEST(EffectArchive, RhinestoneSetAbsentAtOrBelow145) {
  tagRhinestoneSchemeSet set, read;
  set.m_bOn = 1;
  EXPECT_EQ(EffectSize(1.45, 0, set, read, SerializeRhinestoneSchemeSet), 0u);
  set.m_Entries.AppendNew().dSpacing = 0.3;
  EffectSize(8.88, 0, set, read, SerializeRhinestoneSchemeSet);
  ASSERT_EQ(read.m_Entries.GetCount(), 1);
  EXPECT_EQ(read.m_Entries.GetHead()->dSpacing, 0.3);
}

}  // namespace
}  // namespace kuv
