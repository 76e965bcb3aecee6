// Whole parameter sets through the archive: head sizes, slot forms, style keeping, the Midline tail and round
// trips of every input style.
#include <gtest/gtest.h>

#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/parm_compare.h"
#include "kuv/model/parm/parm_defaults.h"
#include "kuv/model/tests/archive_test_util.h"

namespace kuv {
namespace {

using testing::MemStream;

void Defaults(tagStitchParmSet& set, BYTE style) {
  set.m_byInputStyle = style;
  LoadStitchParmDefaults(set, nullptr);
}

TEST(ParmSetArchive, LinkStylesWriteOnlyTheHead) {
  for (auto [version, size] : {std::pair{7.9, 14u}, {8.0, 18u}, {8.2, 68u}, {8.6, 72u}, {20.0, 14u}}) {
    tagStitchParmSet set;
    Defaults(set, 1);
    double v = version;
    BYTE full = 0;
    MemStream s;
    EXPECT_EQ(s.Write([&](CArchive& ar) { SerializeStitchParmSet(ar, &set, v, full, 0, 0); }), size) << version;
  }
}

// Streams from 20.0 on lack the 8.x fields, and reading gives them their read defaults; where a constructor
// value differs from that read default the round trip cannot keep it, so the source takes the read default.
void NormaliseLateFields(tagStitchParmSet& set) {
  for (tagSatinParm* satin : {set.m_pSatin.get(), set.m_pZigzag.get()})
    if (satin) satin->m_nNewSatin = satin->m_nInsertStitch = 0;
}

TEST(ParmSetArchive, EveryStyleRoundTripsInBothForms) {
  for (double version : {8.88, 20.0}) {
    for (BYTE full : {BYTE(0), BYTE(1)}) {
      for (BYTE style = 0; style < kInputStyleCount; ++style) {
        tagStitchParmSet source, read;
        Defaults(source, style);
        Defaults(read, style);
        read.m_byStitchType = 0;
        if (version >= 20.0) NormaliseLateFields(source);
        double v = version;
        MemStream s;
        s.Write([&](CArchive& ar) { SerializeStitchParmSet(ar, &source, v, full, 0, 1); });
        EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeStitchParmSet(ar, &read, v, full, 0, 1); }), 0u)
            << int(style);
        EXPECT_EQ(IsSameStitchParmSet(source, read, 1), kParmSetsEqual)
            << "style " << int(style) << " full " << int(full) << " version " << version;
      }
    }
  }
}

TEST(ParmSetArchive, GuardedPresenceByteDestroysOrCreates) {
  // Branch (10): run record [6.0] guarded, then the connections and the auto jump.
  tagStitchParmSet source, read;
  Defaults(source, 10);
  source.m_pRun.reset();
  Defaults(read, 10);
  ASSERT_TRUE(read.m_pRun);
  double v = 8.88;
  BYTE full = 0;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeStitchParmSet(ar, &source, v, full, 0, 0); });
  s.Read([&](CArchive& ar) { SerializeStitchParmSet(ar, &read, v, full, 0, 0); });
  EXPECT_FALSE(read.m_pRun);

  Defaults(source, 10);
  source.m_pRun->m_dLength = 4.5;
  s.Write([&](CArchive& ar) { SerializeStitchParmSet(ar, &source, v, full, 0, 0); });
  s.Read([&](CArchive& ar) { SerializeStitchParmSet(ar, &read, v, full, 0, 0); });
  ASSERT_TRUE(read.m_pRun);
  EXPECT_EQ(read.m_pRun->m_dLength, 4.5);
}

TEST(ParmSetArchive, PlainFormWritesDefaultsForAnEmptySlot) {
  tagStitchParmSet source, read;
  Defaults(source, 10);
  source.m_pRun.reset();
  Defaults(read, 10);
  read.m_pRun->m_dLength = 9;
  double v = 5.0;
  BYTE full = 0;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeStitchParmSet(ar, &source, v, full, 0, 0); });
  ASSERT_TRUE(source.m_pRun);
  EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeStitchParmSet(ar, &read, v, full, 0, 0); }), 0u);
  EXPECT_EQ(read.m_pRun->m_dLength, tagRunParm{}.m_dLength);
}

TEST(ParmSetArchive, KeepStyleStopsAfterTheHeadOfAnotherStyle) {
  tagStitchParmSet source, read;
  Defaults(source, 7);
  source.m_nObjAttr1 = 11;
  source.m_nManualValue = 77;
  Defaults(read, 4);
  const BYTE stitchType = read.m_byStitchType;
  double v = 8.88;
  BYTE full = 1;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeStitchParmSet(ar, &source, v, full, 0, 0); });
  const ULONGLONG left = s.Read([&](CArchive& ar) { SerializeStitchParmSet(ar, &read, v, full, 1, 1); });
  EXPECT_EQ(read.m_byInputStyle, 4);
  EXPECT_EQ(read.m_nObjAttr1, 0);
  EXPECT_EQ(read.m_byStitchType, stitchType);
  EXPECT_EQ(read.m_nManualValue, 77);
  MemStream head;
  EXPECT_EQ(left, s.Write([&](CArchive& ar) { SerializeStitchParmSet(ar, &source, v, full, 0, 0); }) - 72);
}

TEST(ParmSetArchive, MidlineFullWithoutTailEndsAfterLineRecord) {
  tagStitchParmSet set;
  Defaults(set, 4);
  double v = 8.88;
  BYTE full = 1;
  MemStream withTail, withoutTail;
  const ULONGLONG longer = withTail.Write([&](CArchive& ar) { SerializeStitchParmSet(ar, &set, v, full, 0, 1); });
  const ULONGLONG shorter =
      withoutTail.Write([&](CArchive& ar) { SerializeStitchParmSet(ar, &set, v, full, 0, 0); });
  EXPECT_LT(shorter, longer);
  // The stream ends with the guarded line record: presence byte, mode byte, two doubles.
  withoutTail.Read([&](CArchive& ar) {
    BYTE buffer[512];
    UINT total = 0, n;
    while ((n = ar.Read(buffer, sizeof buffer)) > 0) total += n;
    EXPECT_EQ(total, shorter);
  });
  tagStitchParmSet read;
  Defaults(read, 4);
  read.m_pLine->m_dSpacing = 9;
  EXPECT_EQ(withoutTail.Read([&](CArchive& ar) { SerializeStitchParmSet(ar, &read, v, full, 0, 0); }), 0u);
  EXPECT_EQ(read.m_pLine->m_dSpacing, set.m_pLine->m_dSpacing);
}

TEST(ParmSetArchive, DefaultTableRoundTrips) {
  auto source = std::make_unique<tagStitchParmDefaultTable>();
  auto read = std::make_unique<tagStitchParmDefaultTable>();
  for (BYTE style = 0; style < kInputStyleCount; ++style) {
    Defaults(source->m_Sets[style], style);
    Defaults(read->m_Sets[style], style);
  }
  source->m_nTableValue2 = 5;
  double v = 8.88;
  MemStream s;
  s.Write([&](CArchive& ar) { SerializeStitchParmDefaultTable(source.get(), v, ar); });
  EXPECT_EQ(s.Read([&](CArchive& ar) { SerializeStitchParmDefaultTable(read.get(), v, ar); }), 0u);
  EXPECT_EQ(read->m_nTableValue2, 5);
  for (BYTE style = 0; style < kInputStyleCount; ++style)
    EXPECT_EQ(IsSameStitchParmSet(source->m_Sets[style], read->m_Sets[style], 1), kParmSetsEqual) << int(style);
}

}  // namespace
}  // namespace kuv
