#include "kuv/formats/arc_points.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kuv {
namespace {

tagsu_dPOINT Pt(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

TEST(ArcPointsFromThreeIntPoints, AppendsAnArcOnItsCircleWithZeroBytes) {
  DesignPointArray out;
  out.Add(Pt(-1, -1));  // kept: the arc is appended
  ArcPointsFromThreeIntPoints(out, CPoint(-100, 0), CPoint(0, 100), CPoint(100, 0), 0.5);
  ASSERT_GT(out.GetSize(), 5);
  EXPECT_EQ(out[0].x, -1);
  EXPECT_DOUBLE_EQ(out[1].x, -100);
  EXPECT_DOUBLE_EQ(out[1].y, 0);
  EXPECT_DOUBLE_EQ(out[out.GetUpperBound()].x, 100);
  for (INT_PTR i = 1; i < out.GetSize(); ++i) {
    EXPECT_NEAR(std::hypot(out[i].x, out[i].y), 100, 1e-9) << i;
    EXPECT_GE(out[i].y, -1e-9) << i;
    EXPECT_EQ(out[i].mark, 0);
    EXPECT_EQ(out[i].kind, 0);
  }
}

TEST(ArcPointsFromThreeIntPoints, CollinearPointsStayThreePoints) {
  DesignPointArray out;
  ArcPointsFromThreeIntPoints(out, CPoint(0, 0), CPoint(5, 5), CPoint(10, 10), 0.5);
  ASSERT_EQ(out.GetSize(), 3);
  EXPECT_EQ(out[1].x, 5);
  EXPECT_EQ(out[2].y, 10);
}

TEST(FlattenQuadraticBezier, FlattensInTenthsAndCopiesThePatternBytes) {
  tagsu_dPOINT pattern = Pt(0, 0);
  pattern.kind = 4;
  pattern.mark = 1;
  pattern.extra = 5;
  DesignPointList out;
  FlattenQuadraticBezier(Pt(1000, 500), Pt(1010, 510), Pt(1020, 500), out, pattern);
  ASSERT_GT(out.GetCount(), 3);
  EXPECT_DOUBLE_EQ(out.GetHead().x, 1000);
  EXPECT_DOUBLE_EQ(out.GetHead().y, 500);
  EXPECT_DOUBLE_EQ(out.GetTail().x, 1020);
  EXPECT_DOUBLE_EQ(out.GetTail().y, 500);
  for (const tagsu_dPOINT& p : out) {
    // The circle through the three points: centre (1010, 500), radius 10; chords within 0.05 of it.
    EXPECT_NEAR(std::hypot(p.x - 1010, p.y - 500), 10, 0.06);
    EXPECT_EQ(p.kind, 4);
    EXPECT_EQ(p.mark, 1);
    EXPECT_EQ(p.extra, 5);
  }
}

}  // namespace
}  // namespace kuv
