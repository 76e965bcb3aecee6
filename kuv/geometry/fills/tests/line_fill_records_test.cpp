#include "kuv/geometry/fills/line_fill_records.h"

#include <gtest/gtest.h>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using plat::test::Bytes;
using plat::test::ByteVector;

TEST(LineFillRecords, ANewFillRecordHasItsDefaults) {
  const tagStitch_Fill r;
  EXPECT_EQ(r.blockSerial, -1);
  EXPECT_EQ(r.line, -1);
  EXPECT_EQ(r.edge, -1);
  EXPECT_EQ(r.reserved48, -1);
  EXPECT_EQ(r.position, 0);
  EXPECT_EQ(r.linkSerial, 0);
  EXPECT_EQ(r.kind, kFillFinished);
}

TEST(LineFillRecords, ListsArchiveSixtyFourBytesPerRecordFieldByField) {
  StitchFillList list;
  tagStitch_Fill r;
  r.x = 1.5;
  r.y = -2.0;
  r.attr3 = 13;
  r.passMark = 2;
  r.lineMarker = kLineMarkerStart;
  r.blockSerial = 3;
  r.line = -4;
  r.edge = 7;
  r.position = 2;
  r.kind = kFillSegmentEnd;
  r.direction = 1;
  r.linkSerial = 9;
  r.order = 5;
  list.AddTail(r);

  const ByteVector bytes = test::Store(list);
  EXPECT_BYTES_EQ(bytes, Bytes("01 00"
                               "00 00 00 00 00 00 F8 3F  00 00 00 00 00 00 00 C0"  // x, y
                               "00 00 0D 00 00 02 00 00  5A 00 00 00 03 00 00 00"  // attributes, pass, marker, block
                               "00 00 00 00 FC FF FF FF  07 00 00 00 02 00 04 00"  // group, line, edge, position, kind
                               "FF FF FF FF 01 00 00 00  09 00 00 00 05 00 00 00"));

  StitchFillList loaded;
  test::Load(bytes, loaded);
  ASSERT_EQ(loaded.GetCount(), 1);
  const tagStitch_Fill& back = loaded.GetHead();
  EXPECT_EQ(back.x, 1.5);
  EXPECT_EQ(back.attr3, 13);
  EXPECT_EQ(back.line, -4);
  EXPECT_EQ(back.position, 2);
  EXPECT_EQ(back.kind, kFillSegmentEnd);
  EXPECT_EQ(back.reserved48, -1);
  EXPECT_EQ(back.order, 5);

  StitchFillList cut;
  EXPECT_THROW(test::Load(ByteVector(bytes.begin(), bytes.end() - 1), cut), CArchiveException);
}

TEST(LineFillRecords, RegionGridRoundsHalfAwayThenTruncatesTheHundredths) {
  EXPECT_EQ(RegionGridCoordinate(10, 0), 10);
  EXPECT_EQ(RegionGridCoordinate(10.994, 0), 10);
  EXPECT_EQ(RegionGridCoordinate(10.999, 1), 10);  // 999.9 rounds to 1000 hundredths
  EXPECT_EQ(RegionGridCoordinate(10.999, 0), 11);
  EXPECT_EQ(RegionGridCoordinate(-3.7, 0), -3);  // toward zero
  EXPECT_EQ(RegionGridCoordinate(5, 5), 0);
}

}  // namespace
}  // namespace kuv
