#include "plintor/stitch/stitchpos.h"

#include <gtest/gtest.h>

#include "platform/testkit/archive_bytes.h"
#include "plintor/base/matrix.h"

namespace plintor {
namespace {

plat::test::ByteVector StoredRecord(const CStitchPos& pos) {
  return plat::test::Stored([&](CArchive& ar) { plat::wire::Write(ar, pos); });
}

TEST(StitchPos, StoredAsSixteenRawBytes) {
  EXPECT_EQ(StoredRecord(CStitchPos()),
            (plat::test::ByteVector{0x00, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  CStitchPos jump(POS_JUMP, POINT{-2, 0x01020304});
  jump.SetFlag1(1);
  const auto bytes = StoredRecord(jump);
  EXPECT_EQ(bytes, (plat::test::ByteVector{0x01, 0xFF, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x02,
                                           0, 0, 0}));
  CStitchPos back(POS_FUNCTION, 3);
  plat::test::Loaded(bytes, [&](CArchive& ar) { plat::wire::Read(ar, back); });
  EXPECT_EQ(back.byKind, POS_JUMP);
  EXPECT_EQ(back.x, -2);
  EXPECT_EQ(back.y, 0x01020304);
  EXPECT_EQ(back.byFlags, STITCHPOS_INSERTED);
}

TEST(StitchPos, KindTestsAndDeletion) {
  CStitchPos invalid(7, 0);
  EXPECT_TRUE(invalid.IsInvalidKind());
  EXPECT_FALSE(invalid.IsPlainStitch() || invalid.IsNeedlePoint() || invalid.IsJump() || invalid.IsNeedleTable() ||
               invalid.IsFunction());
  EXPECT_TRUE(invalid.IsRecord());  // any kind from 2 up

  CStitchPos jump(POS_JUMP, POINT{5, 6});
  EXPECT_TRUE(jump.IsPlainStitch());
  EXPECT_TRUE(jump.IsJump());
  jump.SetFlag3(1);
  EXPECT_EQ(jump.IsFlag3(), 1);
  EXPECT_FALSE(jump.IsPlainStitch());
  EXPECT_FALSE(jump.IsJump());
  EXPECT_TRUE(jump.SamePosition(5, 6));  // deletion does not matter here
  jump.Offset(10, 10);
  EXPECT_EQ(jump.x, 5);  // a deleted position stays put

  const CStitchPos table(POS_NEEDLE_TABLE, 0);
  EXPECT_FALSE(table.IsPlainStitch());
  EXPECT_TRUE(table.IsNeedleTable());
  EXPECT_TRUE(CStitchPos(POS_FUNCTION, kTrimCode).IsTrim());
  EXPECT_TRUE(CStitchPos(POS_FUNCTION, kColourChangeCode).IsRecordOf(POS_FUNCTION, kColourChangeCode));
}

TEST(StitchPos, CodesFlagsAndMoves) {
  CStitchPos jump(POS_JUMP, POINT{0, 0});
  EXPECT_EQ(jump.SetCode(kTrimCode), 0);
  EXPECT_EQ(jump.byCode, kNoFunctionCode);
  CStitchPos needle(POS_NEEDLE, POINT{3, -3});
  EXPECT_EQ(needle.SetCode(kTrimCode), 1);
  EXPECT_TRUE(needle.HasCodeOf(kTrimCode));

  needle.Scale(0.5);
  EXPECT_EQ(needle.x, 2);
  EXPECT_EQ(needle.y, -2);
  tagMATRIX3 shift{};
  SetIdentityMatrix(shift);
  shift.m[2][0] = 10;
  needle.Transform(shift);
  EXPECT_EQ(needle.x, 12);
  CStitchPos record(POS_FUNCTION, kTrimCode);
  record.Offset(4, 4);
  record.Transform(shift);
  EXPECT_EQ(record.x, 0);

  needle.SetFlag0(1);
  needle.SetFlag2(7);
  EXPECT_EQ(needle.byFlags, STITCHPOS_CURRENT | STITCHPOS_MARKED);
  needle.ClearFlags(STITCHPOS_CURRENT);
  EXPECT_EQ(needle.IsFlag0(), 0);
  EXPECT_EQ(needle.IsFlag2(), 1);
}

TEST(StitchPos, Equality) {
  CStitchPos a(POS_FUNCTION, kColourChangeCode), b(POS_FUNCTION, kTrimCode);
  EXPECT_FALSE(a == b);
  CStitchPos n1(POS_NEEDLE, POINT{1, 2}), n2(POS_NEEDLE, POINT{1, 2});
  n1.SetCode(kTrimCode);
  EXPECT_TRUE(n1 == n2);
  EXPECT_FALSE(CStitchPos(POS_NEEDLE_TABLE, 0) == CStitchPos(POS_NEEDLE_TABLE, 0));
  EXPECT_FALSE(n1 == CStitchPos(POS_JUMP, POINT{1, 2}));
}

}  // namespace
}  // namespace plintor
