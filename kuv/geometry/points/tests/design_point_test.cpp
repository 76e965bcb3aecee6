#include "kuv/geometry/points/design_point.h"

#include <gtest/gtest.h>

#include <cstring>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using plat::test::Bytes;
using plat::test::ByteVector;
using test::Pt;

TEST(DesignPoint, FlagWordIsMarkPlus256TimesKind) {
  tagsu_dPOINT control = Pt(0, 0, kPointBezierControl);
  EXPECT_EQ(PointFlagWord(control), 768);

  tagsu_dPOINT p;
  SetPointFlagWord(p, 1024);
  EXPECT_EQ(p.kind, kPointArcStart);
  EXPECT_EQ(p.mark, 0);
  SetPointFlagWord(p, 256 * 5 + 1);
  EXPECT_EQ(p.kind, kPointArcMiddle);
  EXPECT_EQ(p.mark, 1);
}

TEST(DesignPoint, ArrayArchivesTheCountAnd24BytesPerPointWithZeroUnusedBytes) {
  DesignPointArray points;
  tagsu_dPOINT a = Pt(1.5, -2.0, kPointBezier, 1);
  a.extra = 5;
  std::memset(a.unused, 0xAB, sizeof a.unused);  // whatever memory held: never stored
  points.Add(a);
  points.Add(Pt(0, 1, kPointLine));
  points.Add(Pt(2, 0, kPointSpline2));

  const ByteVector bytes = test::Store(points);
  ASSERT_EQ(bytes.size(), 2u + 72u);
  EXPECT_BYTES_EQ(ByteVector(bytes.begin(), bytes.begin() + 26),
                  Bytes("03 00  00 00 00 00 00 00 F8 3F  00 00 00 00 00 00 00 C0  01 01 05  00 00 00 00 00"));
  EXPECT_EQ(bytes[2 + 24 + 24 + 17], 16);  // the third point's kind

  DesignPointArray loaded;
  test::Load(bytes, loaded);
  ASSERT_EQ(loaded.GetSize(), 3);
  EXPECT_EQ(loaded[0].x, 1.5);
  EXPECT_EQ(loaded[0].y, -2.0);
  EXPECT_EQ(loaded[0].mark, 1);
  EXPECT_EQ(loaded[0].kind, kPointBezier);
  EXPECT_EQ(loaded[0].extra, 5);
  EXPECT_EQ(loaded[0].unused[0], 0);
  EXPECT_EQ(loaded[2].kind, kPointSpline2);

  DesignPointArray cut;
  EXPECT_THROW(test::Load(ByteVector(bytes.begin(), bytes.end() - 1), cut), CArchiveException);
}

}  // namespace
}  // namespace kuv
