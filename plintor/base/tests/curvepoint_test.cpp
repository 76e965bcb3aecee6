#include "plintor/base/curvepoint.h"

#include <gtest/gtest.h>

#include "platform/testkit/archive_bytes.h"
#include "platform/testkit/golden.h"
#include "plintor/base/matrix.h"

namespace plintor {
namespace {

TEST(CurvePoint, OperationsKeepOrSetTheThreeBytes) {
  CCurvePoint p;
  p.SetXYType(5, -7, 0x00010302);
  EXPECT_EQ(p.byType, 2);
  EXPECT_EQ(p.byFlags, 3);
  EXPECT_EQ(p.bySelected, 1);
  EXPECT_TRUE(p == (POINT{5, -7}));

  p.Scale(1.5);  // 7.5 and -10.5 round away from zero
  EXPECT_EQ(p.x, 8);
  EXPECT_EQ(p.y, -11);
  p.ScaleDown(4);
  EXPECT_EQ(p.x, 2);
  EXPECT_EQ(p.y, -3);

  tagMATRIX3 m;
  SetTranslateMatrix(m, 10, 20);
  const CCurvePoint moved = p.Transform(m);
  EXPECT_EQ(moved.x, 12);
  EXPECT_EQ(p.y, 17);
  EXPECT_EQ(moved.bySelected, 1);
  p.SetSelected(0);
  EXPECT_EQ(p.bySelected, 0);
}

TEST(CurvePoint, StoredAsTwelveBytesWithAZeroPad) {
  CCurvePoint p(-2, 300, NODE_CUBIC, 1);
  p.SetSelected(5);
  const auto bytes = plat::test::Stored([&](CArchive& ar) { plat::wire::Write(ar, p); });
  EXPECT_BYTES_EQ(bytes, plat::test::Bytes("FEFFFFFF 2C010000 04 01 01 00"));
}

}  // namespace
}  // namespace plintor
