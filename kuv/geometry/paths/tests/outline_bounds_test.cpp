#include "kuv/geometry/paths/outline_bounds.h"

#include <gtest/gtest.h>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

DesignPointList Path(std::initializer_list<tagsu_dPOINT> points) {
  DesignPointList list;
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
  return list;
}

void ExpectBox(const OutlineBox& box, double minX, double minY, double maxX, double maxY) {
  EXPECT_EQ(box.first, 0);
  EXPECT_DOUBLE_EQ(box.minX, minX);
  EXPECT_DOUBLE_EQ(box.minY, minY);
  EXPECT_DOUBLE_EQ(box.maxX, maxX);
  EXPECT_DOUBLE_EQ(box.maxY, maxY);
}

TEST(AccumulateOutlineBounds, AnOpenSinglePointGivesNoBox) {
  OutlineBox box{1, 7, 7, 7, 7};
  AccumulateOutlineBounds(Path({Pt(3, 4)}), 0, 0, box);
  EXPECT_EQ(box.first, 1);
  EXPECT_EQ(box.minX, 7);
  EXPECT_EQ(box.maxY, 7);
  AccumulateCurveListBounds(Path({Pt(3, 4)}), box);
  EXPECT_EQ(box.first, 1);

  AccumulateOutlineBounds(Path({Pt(3, 4)}), 1, 0, box);  // closed: the segment from the point to itself
  ExpectBox(box, 3, 4, 3, 4);
}

TEST(AccumulateOutlineBounds, BoxesOfSeveralPathsAccumulate) {
  OutlineBox box;
  AccumulateOutlineBounds(Path({Pt(0, 0), Pt(10, 5)}), 0, 0, box);
  AccumulateOutlineBounds(Path({Pt(-3, 2), Pt(4, 8)}), 0, 0, box);
  ExpectBox(box, -3, 0, 10, 8);
}

TEST(AccumulateOutlineBounds, CurvesCountAsDrawnUnlessOnlyControlPointsAreAsked) {
  // A kind-13 segment whose inner control points reach y = 40; its curve reaches only y = 30. (Its start is a
  // point that starts no piece, as in a spiral.)
  const DesignPointList segment = Path(
      {Pt(0, 0, kPointIgnored), Pt(0, 40, kPointCurveLeadIn), Pt(40, 40, kPointCurveLeadIn), Pt(40, 0, 15)});
  OutlineBox controls;
  AccumulateOutlineBounds(segment, 0, 1, controls);
  ExpectBox(controls, 0, 0, 40, 40);
  OutlineBox drawn;
  AccumulateOutlineBounds(segment, 0, 0, drawn);
  EXPECT_NEAR(drawn.maxY, 30, 0.5);
  EXPECT_DOUBLE_EQ(drawn.maxX, 40);

  // The same curve as a kind-1 group.
  OutlineBox group;
  AccumulateOutlineBounds(Path({Pt(0, 0, kPointBezier), Pt(0, 40, 3), Pt(40, 40, 3), Pt(40, 0)}), 0, 0, group);
  EXPECT_NEAR(group.maxY, 30, 0.5);
}

TEST(AccumulateOutlineBounds, KindSixSegmentsAndPointsAfterAnEllipseAreNotLookedAt) {
  OutlineBox box;
  AccumulateOutlineBounds(Path({Pt(0, 0), Pt(5, 5, kPointLineFar), Pt(50, 50)}), 0, 0, box);
  ExpectBox(box, 0, 0, 5, 5);

  OutlineBox ellipse;
  AccumulateOutlineBounds(
      Path({Pt(-10, 0, kPointEllipse), Pt(0, 5, kPointEllipseBox), Pt(10, 0), Pt(100, 100)}), 0, 0, ellipse);
  EXPECT_NEAR(ellipse.maxX, 10, 1e-9);
  EXPECT_NEAR(ellipse.maxY, 5, 0.05);
}

}  // namespace
}  // namespace kuv
