#include <gtest/gtest.h>

#include "kuv/model/drawobject.h"
#include "kuv/model/tests/archive_test_util.h"

namespace kuv {
namespace {

using testing::MemStream;

// Every saved field set to something other than its default.
void FillSavedFields(CDrawObject& o) {
  o.Locked = true;
  o.Hidden = true;
  o.Closed = true;
  o.Modified = true;
  o.HasStitchData = true;
  o.Filled = true;
  o.ExtraFlagA = true;
  o.PendingAction = 1;
  o.ObjType = 8;
  o.HandleKind = 3;
  o.NodeEditMode = 2;
  o.DrawFlag = true;
  o.SpacingOrder = 7;
  o.ColorR = 10;
  o.ColorG = 20;
  o.ColorB = 30;
  o.ObjectNumber = 42;
  o.Layer = 5;
  o.LineOption = true;
  o.SpecialFlag = 9;
}

void ExpectSameSavedFields(const CDrawObject& a, const CDrawObject& b) {
  EXPECT_EQ(a.Locked, b.Locked);
  EXPECT_EQ(a.Hidden, b.Hidden);
  EXPECT_EQ(a.Reference, b.Reference);
  EXPECT_EQ(a.Selected, b.Selected);
  EXPECT_EQ(a.Closed, b.Closed);
  EXPECT_EQ(a.Modified, b.Modified);
  EXPECT_EQ(a.OutlineOnly, b.OutlineOnly);
  EXPECT_EQ(a.HasStitchData, b.HasStitchData);
  EXPECT_EQ(a.Filled, b.Filled);
  EXPECT_EQ(a.ExtraFlagC, b.ExtraFlagC);
  EXPECT_EQ(a.ExtraFlagA, b.ExtraFlagA);
  EXPECT_EQ(a.PendingAction, b.PendingAction);
  EXPECT_EQ(a.ObjType, b.ObjType);
  EXPECT_EQ(a.HandleKind, b.HandleKind);
  EXPECT_EQ(a.NodeEditMode, b.NodeEditMode);
  EXPECT_EQ(a.DrawFlag, b.DrawFlag);
  EXPECT_EQ(a.DrawGate, b.DrawGate);
  EXPECT_EQ(a.SpacingOrder, b.SpacingOrder);
  EXPECT_EQ(a.ColorR, b.ColorR);
  EXPECT_EQ(a.ColorG, b.ColorG);
  EXPECT_EQ(a.ColorB, b.ColorB);
  EXPECT_EQ(a.ObjectNumber, b.ObjectNumber);
}

TEST(DrawObjectBaseBlock, SizeGrowsWithTheVersionAndEveryVersionReadsBackEqual) {
  struct Case {
    double version;
    ULONGLONG bytes;
    bool layer, lineOption, special;
  };
  const Case cases[] = {{4.1, 49, false, false, false}, {4.2, 50, true, false, false}, {6.7, 51, true, true, false},
                        {8.5, 52, true, true, true},    {8.88, 53, true, true, true},  {20.0, 51, true, true, false}};
  for (const Case& c : cases) {
    CDrawObject written;
    FillSavedFields(written);
    MemStream stream;
    EXPECT_EQ(stream.Write([&](CArchive& ar) { written.SerializeBaseData(ar, &c.version); }), c.bytes) << c.version;

    CDrawObject read;
    read.Layer = 99;
    read.LineOption = true;
    read.SpecialFlag = 77;
    EXPECT_EQ(stream.Read([&](CArchive& ar) { read.SerializeBaseData(ar, &c.version); }), 0u) << c.version;
    ExpectSameSavedFields(written, read);
    EXPECT_EQ(read.Layer, c.layer ? 5 : 0) << c.version;
    EXPECT_EQ(read.LineOption, c.lineOption) << c.version;
    EXPECT_EQ(read.SpecialFlag, c.special ? 9 : 77) << c.version;  // outside its range the field keeps its value
    EXPECT_EQ(read.RepeatView, nullptr) << c.version;
  }
}

TEST(DrawObjectBaseBlock, TheRepeatViewRecordTravelsFrom888ToBelow20) {
  CDrawObject written;
  written.OwnsRepeatView = 1;
  written.RepeatView = new RepeatViewRecord{6, 12.5, 1};
  for (const double version : {8.88, 19.9, 8.5, 20.0}) {
    const bool carried = version >= 8.88 && version < 20.0;
    MemStream stream;
    EXPECT_EQ(stream.Write([&](CArchive& ar) { written.SerializeBaseData(ar, &version); }),
              carried ? 63u : (version < 20.0 ? 52u : 51u));
    CDrawObject read;
    stream.Read([&](CArchive& ar) { read.SerializeBaseData(ar, &version); });
    if (!carried) {
      EXPECT_EQ(read.RepeatView, nullptr) << version;
      continue;
    }
    ASSERT_NE(read.RepeatView, nullptr);
    EXPECT_EQ(read.OwnsRepeatView, 1);
    EXPECT_EQ(read.RepeatView->Kind, 6);
    EXPECT_EQ(read.RepeatView->Distance, 12.5);
    EXPECT_EQ(read.RepeatView->On, 1);
  }
  // A byte of 1 without a record is stored as 0, so no reader waits for bytes that never come.
  CDrawObject broken;
  broken.OwnsRepeatView = 1;
  const double version = 8.88;
  MemStream stream;
  EXPECT_EQ(stream.Write([&](CArchive& ar) { broken.SerializeBaseData(ar, &version); }), 53u);
}

TEST(DrawObjectBaseBlock, WrongDirectionAndShortReadsRaiseArchiveExceptions) {
  const double version = 8.88;
  CDrawObject object;
  MemStream stream;
  stream.Write([&](CArchive& ar) { object.SerializeBaseData(ar, &version); });
  stream.Read([&](CArchive& ar) {
    try {
      ar << BYTE(1);
      ADD_FAILURE() << "writing into a loading archive";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
    object.SerializeBaseData(ar, &version);
  });

  MemStream shortStream;
  const double older = 4.1;
  shortStream.Write([&](CArchive& ar) { object.SerializeBaseData(ar, &older); });
  shortStream.Read([&](CArchive& ar) {
    try {
      object.SerializeBaseData(ar, &version);  // wants 53 bytes, finds 49
      ADD_FAILURE() << "short read";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
  });
}

}  // namespace
}  // namespace kuv
