#include "kuv/geometry/points/design_boxes.h"

#include <gtest/gtest.h>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

tagsu_dBOX Box(double x0, double y0, double x1, double y1) {
  tagsu_dBOX box;
  box.min = Pt(x0, y0);
  box.max = Pt(x1, y1);
  box.centre = Pt((x0 + x1) / 2, (y0 + y1) / 2);
  return box;
}

void ExpectBox(const tagsu_dBOX& box, double x0, double y0, double x1, double y1, double cx, double cy) {
  EXPECT_EQ(box.min.x, x0);
  EXPECT_EQ(box.min.y, y0);
  EXPECT_EQ(box.max.x, x1);
  EXPECT_EQ(box.max.y, y1);
  EXPECT_EQ(box.centre.x, cx);
  EXPECT_EQ(box.centre.y, cy);
}

TEST(DesignBoxes, EmptyBoxRuleIsSigned) {
  EXPECT_TRUE(IsBoxEmpty(tagsu_dBOX{}));
  EXPECT_FALSE(IsBoxEmpty(Box(5, 5, 5, 5)));
  EXPECT_TRUE(IsBoxEmpty(Box(-5, -5, -5, -5)));
  EXPECT_TRUE(IsBoxEmpty(Box(0, 0, 0, 1e-7)));
  EXPECT_FALSE(IsBoxEmpty(Box(0, 0, 0, 1e-5)));
}

TEST(DesignBoxes, UnionOfDoubleBoxes) {
  tagsu_dBOX out;
  UnionDoubleBoxes(tagsu_dBOX{}, Box(1, 1, 3, 5), out);
  ExpectBox(out, 1, 1, 3, 5, 2, 3);
  UnionDoubleBoxes(Box(1, 1, 3, 5), tagsu_dBOX{}, out);
  ExpectBox(out, 1, 1, 3, 5, 2, 3);

  tagsu_dBOX first = Box(1, 1, 2, 2);
  first.min.kind = kPointArcStart;                  // the output's flag bytes stay
  UnionDoubleBoxes(first, Box(3, 0, 4, 1), first);  // the output may be an input
  ExpectBox(first, 1, 0, 4, 2, 2.5, 1);
  EXPECT_EQ(first.min.kind, kPointArcStart);

  tagsu_dBOX cleared = Box(7, 7, 9, 9);
  cleared.max.mark = 1;
  UnionDoubleBoxes(tagsu_dBOX{}, Box(-1, -1, -1, -1), cleared);
  ExpectBox(cleared, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(cleared.max.mark, 0);
}

TEST(DesignBoxes, ExtendingABox) {
  tagsu_dBOX box{};
  ExtendBoxByPoint(box, Pt(2, 3, kPointBezier, 1));
  ExpectBox(box, 2, 3, 2, 3, 2, 3);
  EXPECT_EQ(box.min.kind, kPointBezier);
  EXPECT_EQ(box.max.mark, 1);

  ExtendBoxByPoint(box, Pt(6, -1));
  ExpectBox(box, 2, -1, 6, 3, 4, 1);
  ExtendBoxByPoint(box, Pt(4, 0));  // inside: unchanged
  ExpectBox(box, 2, -1, 6, 3, 4, 1);
}

TEST(DesignBoxes, PointsAndBoxesEqualWithinAThousandth) {
  EXPECT_TRUE(PointsEqualWithKind(Pt(0, 0), Pt(0.0009, 0.0009)));
  EXPECT_FALSE(PointsEqualWithKind(Pt(0, 0), Pt(0.001, 0)));
  EXPECT_FALSE(PointsEqualWithKind(Pt(0, 0, kPointLine), Pt(0, 0, kPointBezier)));
  EXPECT_TRUE(BoxesEqual(Box(0, 0, 1, 1), Box(0.0005, 0, 1, 1.0005)));
  EXPECT_FALSE(BoxesEqual(Box(0, 0, 1, 1), Box(0, 0, 1, 1.01)));
}

TEST(DesignBoxes, BoxOverlapClasses) {
  EXPECT_EQ(ClassifyBoxOverlap(Box(2, 2, 5, 5), Box(0, 0, 10, 10)), 1);
  EXPECT_EQ(ClassifyBoxOverlap(Box(0, 0, 10, 10), Box(2, 2, 5, 5)), -1);
  EXPECT_EQ(ClassifyBoxOverlap(Box(0, 0, 10, 10), Box(0, 0, 10, 10)), 0);
  EXPECT_EQ(ClassifyBoxOverlap(Box(0, 0, 1, 1), Box(2, 0, 3, 1)), -2);
  EXPECT_EQ(ClassifyBoxOverlap(Box(0, 0, 2, 2), Box(1, 1, 3, 3)), 2);
  EXPECT_EQ(ClassifyBoxOverlap(Box(0, 0, 10, 10), Box(0, 2, 5, 5)), 2);  // touching inside
}

TEST(DesignBoxes, IntegerRectangles) {
  RECT out;
  UnionIntRects(out, RECT{3, 3, 3, 3}, RECT{1, 2, 4, 5});
  const RECT expected{1, 2, 4, 5};
  EXPECT_TRUE(EqualRect(&out, &expected));
  UnionIntRects(out, RECT{3, 3, 3, 3}, RECT{7, 7, 7, 7});
  EXPECT_EQ(out.left, 0);
  EXPECT_EQ(out.right, 0);
  UnionIntRects(out, RECT{10, 0, 0, 10}, RECT{2, -3, 4, 5});  // taken as they are
  EXPECT_EQ(out.left, 2);
  EXPECT_EQ(out.top, -3);
  EXPECT_EQ(out.right, 4);
  EXPECT_EQ(out.bottom, 10);

  EXPECT_EQ(ClassifyRectOverlap({0, 0, 10, 10}, {2, 2, 5, 5}), 1);
  EXPECT_EQ(ClassifyRectOverlap({2, 2, 5, 5}, {0, 0, 10, 10}), 2);
  EXPECT_EQ(ClassifyRectOverlap({0, 0, 10, 10}, {0, 2, 5, 5}), -1);
  EXPECT_EQ(ClassifyRectOverlap({0, 0, 10, 10}, {11, 0, 20, 10}), 0);
  EXPECT_EQ(ClassifyRectOverlap({0, 0, 10, 10}, {10, 0, 20, 10}), -1);
  EXPECT_EQ(ClassifyRectOverlap({10, 10, 0, 0}, {5, 5, 2, 2}), 1);  // normalised first
}

}  // namespace
}  // namespace kuv
