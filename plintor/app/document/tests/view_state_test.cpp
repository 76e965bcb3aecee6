#include <gtest/gtest.h>

#include <cstring>

#include "platform/testkit/archive_bytes.h"
#include "plintor/app/document/view_state.h"

namespace plintor {
namespace {

using plat::test::ByteVector;

ByteVector Stored(CViewStateRecord& record) {
  return plat::test::Stored([&](CArchive& ar) { record.Serialize(ar); });
}

void PutInt(ByteVector& bytes, std::size_t at, int value) { std::memcpy(bytes.data() + at, &value, 4); }

// Byte offsets in the block: version 4, view values 12, stitch 4, mode 1, value 4; then the drawing parameters.
constexpr std::size_t kDrawParaAt = 4 + 12 + 4 + 1 + 4;
constexpr std::size_t kFlagCountAt = kDrawParaAt + 4 + 14 * 4 + 4;

TEST(ViewStateRecord, DefaultsAfterConstruction) {
  const CViewStateRecord record;
  EXPECT_EQ(record.m_state.m_nDisplayValue, 1);
  EXPECT_EQ(record.m_state.m_drawPara.m_nDrawStates[0], 1);
  EXPECT_EQ(record.m_state.m_nCurStitch, 0);
  EXPECT_EQ(record.m_state.m_bLoaded, 0);
}

TEST(ViewStateRecord, StoredAndLoadedGivesTheSameMembers) {
  CViewStateRecord source;
  tagVIEW_STATE& s = source.m_state;
  s.m_nViewValues[0] = 7;
  s.m_nViewValues[2] = -3;
  s.m_nCurStitch = 1234;
  s.m_nViewValue5 = 99;
  s.m_drawPara.m_nDrawFlags[3] = 5;
  s.m_drawPara.m_bShowFlags[1] = 1;
  s.m_drawPara.m_byColorFlags[0] = 1;
  s.m_drawPara.m_byColorFlags[199] = 1;
  s.m_nDisplayValue = 4;
  for (int i = 0; i < KF_COUNT; ++i) s.m_displayOptions.m_bShow[i] = i % 3;
  const ByteVector bytes = Stored(source);

  CViewStateRecord loaded;
  EXPECT_EQ(plat::test::Loaded(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), bytes.size());
  const tagVIEW_STATE& l = loaded.m_state;
  EXPECT_EQ(l.m_bLoaded, 1);
  EXPECT_EQ(l.m_nViewValues[0], 7);
  EXPECT_EQ(l.m_nViewValues[2], -3);
  EXPECT_EQ(l.m_nCurStitch, 1234);
  EXPECT_EQ(l.m_nViewValue5, 99);
  EXPECT_EQ(l.m_drawPara.m_nDrawFlags[3], 5);
  EXPECT_EQ(l.m_drawPara.m_bShowFlags[1], 1);
  EXPECT_EQ(std::memcmp(l.m_drawPara.m_byColorFlags, s.m_drawPara.m_byColorFlags, 200), 0);
  EXPECT_EQ(l.m_nDisplayValue, 4);
  // The fields the block leaves out keep what they held.
  for (int i = 0; i < KF_COUNT; ++i) {
    const bool stored = i != 17 && i != 40 && i < 44;
    if (stored) EXPECT_EQ(l.m_displayOptions.m_bShow[i], i % 3) << i;
  }
  EXPECT_EQ(Stored(loaded), bytes);
}

TEST(ViewStateRecord, LoadingClearsTwoDrawingFields) {
  CViewStateRecord source;
  source.m_state.m_drawPara.m_nDrawStates[2] = 1;
  source.m_state.m_drawPara.m_nDrawState11 = 1;
  CViewStateRecord loaded;
  plat::test::Loaded(Stored(source), [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_state.m_drawPara.m_nDrawStates[2], 0);
  EXPECT_EQ(loaded.m_state.m_drawPara.m_nDrawState11, 0);
}

TEST(ViewStateRecord, OlderDrawingParameterVersions) {
  // Version 0: 8 + 5 ints and the display value, nothing more.
  ByteVector v0 = plat::test::Stored([](CArchive& ar) {
    ar << INT(0);
    for (int i = 0; i < 13; ++i) ar << INT(i + 1);
    ar << INT(6);
  });
  CViewStateRecord record;
  record.m_state.m_drawPara.m_bShowFlags[1] = 42;
  plat::test::Loaded(v0, [&](CArchive& ar) { record.SerializeDrawPara(ar); });
  EXPECT_EQ(record.m_state.m_drawPara.m_nDrawFlags[0], 1);
  EXPECT_EQ(record.m_state.m_drawPara.m_bShowFlags[0], 13);
  EXPECT_EQ(record.m_state.m_drawPara.m_bShowFlags[1], 42);  // not in version 0
  EXPECT_EQ(record.m_state.m_nDisplayValue, 6);
}

TEST(ViewStateRecord, DamagedBlocksStopTheLoad) {
  CViewStateRecord source;
  const ByteVector good = Stored(source);
  const auto load = [](const ByteVector& bytes) {
    CViewStateRecord record;
    plat::test::Loaded(bytes, [&](CArchive& ar) { record.Serialize(ar); });
  };
  ByteVector version = good;
  PutInt(version, 0, 3);
  EXPECT_THROW(load(version), CArchiveException);
  ByteVector drawVersion = good;
  PutInt(drawVersion, kDrawParaAt, 7);
  EXPECT_THROW(load(drawVersion), CArchiveException);
  ByteVector negative = good;
  PutInt(negative, kFlagCountAt, -1);
  EXPECT_THROW(load(negative), CArchiveException);
  ByteVector beyond = good;
  PutInt(beyond, kFlagCountAt, 1 << 20);
  EXPECT_THROW(load(beyond), CArchiveException);

  // More flags than the table holds: 200 kept, the rest passed over, the display options still read.
  ByteVector longer(good.begin(), good.begin() + kFlagCountAt);
  ByteVector count(4);
  PutInt(count, 0, 203);
  longer.insert(longer.end(), count.begin(), count.end());
  longer.insert(longer.end(), 203, BYTE(1));
  longer.insert(longer.end(), good.begin() + kFlagCountAt + 4 + 200, good.end());
  CViewStateRecord record;
  EXPECT_EQ(plat::test::Loaded(longer, [&](CArchive& ar) { record.Serialize(ar); }), longer.size());
  EXPECT_EQ(record.m_state.m_drawPara.m_byColorFlags[199], 1);
}

}  // namespace
}  // namespace plintor
