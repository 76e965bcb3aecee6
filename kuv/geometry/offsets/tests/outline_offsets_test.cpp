#include "kuv/geometry/offsets/outline_offsets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/formats/polyline_offset.h"
#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::PathOf;
using test::Pt;

std::vector<tagsu_dPOINT> PointsOf(const DesignPointList& list) { return {list.begin(), list.end()}; }

bool SamePoints(const DesignPointList& a, const DesignPointList& b) {
  if (a.GetCount() != b.GetCount()) return false;
  POSITION p = a.GetHeadPosition(), q = b.GetHeadPosition();
  while (p != nullptr) {
    const tagsu_dPOINT &u = a.GetNext(p), &v = b.GetNext(q);
    if (u.x != v.x || u.y != v.y || u.kind != v.kind || u.mark != v.mark) return false;
  }
  return true;
}

TEST(OffsetObjectOutline, EllipseBecomesTheEllipseOfItsGrownBox) {
  DesignPointList ellipse = PathOf({{0, 5, kPointEllipse}, {5, 0, kPointEllipseBox}, {10, 5, kPointLine}});
  ellipse.GetHead().mark = 1;
  OffsetObjectOutline({1, 1, 2.0}, ellipse, kOffsetPiecewise);
  const std::vector<tagsu_dPOINT> p = PointsOf(ellipse);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_NEAR(p[0].x, -2, 1e-9);
  EXPECT_NEAR(p[0].y, 5, 1e-9);
  EXPECT_EQ(p[0].kind, kPointEllipse);
  EXPECT_EQ(p[0].mark, 1);  // the other bytes stay
  EXPECT_NEAR(p[1].x, 5, 1e-9);
  EXPECT_NEAR(p[1].y, -2, 1e-9);
  EXPECT_EQ(p[1].kind, kPointEllipseBox);
  EXPECT_NEAR(p[2].x, 12, 1e-9);
  EXPECT_NEAR(p[2].y, 5, 1e-9);
  EXPECT_EQ(p[2].kind, kPointLine);

  DesignPointList twoPoints = PathOf({{0, 5, kPointEllipse}, {5, 0, kPointEllipseBox}});
  OffsetObjectOutline({1, 1, 2.0}, twoPoints, kOffsetWhole);
  EXPECT_EQ(twoPoints.GetHead().x, 0);
}

TEST(OffsetObjectOutline, PurePolylineIsOffsetWholeWhateverTheMethod) {
  const DesignPointList square = PathOf({{0, 0, kPointLine}, {10, 0, kPointLine}, {10, 10, kPointLineFar}, {0, 10, 0}});
  DesignPointList whole = square, piecewise = square, refitted = square;
  OffsetObjectOutline({3, 1, 1.0}, whole, kOffsetWhole);
  OffsetObjectOutline({3, 1, 1.0}, piecewise, kOffsetPiecewise);
  OffsetObjectOutline({3, 1, 1.0}, refitted, kOffsetWholeRefitted);
  ASSERT_GE(whole.GetCount(), 4);
  EXPECT_TRUE(SamePoints(whole, piecewise));
  EXPECT_TRUE(SamePoints(whole, refitted));
  for (const tagsu_dPOINT& p : whole) {
    EXPECT_EQ(p.kind, kPointLine);
    EXPECT_TRUE(std::fabs(p.x + 1) < 0.011 || std::fabs(p.x - 11) < 0.011);
  }
}

TEST(RefitPolylineAsCurve, StraightPolylineStaysAndACurveBecomesACurveRun) {
  DesignPointList straight = PathOf({{0, 0, 0}, {5, 0, 6}, {10, 0, 0}, {15, 0, 0}, {20, 0, 0}});
  straight.GetHead().mark = 1;
  const DesignPointList before = straight;
  RefitPolylineAsCurve(straight);
  EXPECT_TRUE(SamePoints(straight, before));

  DesignPointList arc;
  for (int i = 0; i <= 90; ++i) {
    const double a = i * 3.141592653589793 / 90;
    arc.AddTail(Pt(50 * std::cos(a), 50 * std::sin(a), 6, 1));
  }
  RefitPolylineAsCurve(arc);
  ASSERT_GT(arc.GetCount(), 2);
  EXPECT_LT(arc.GetCount(), 91);
  EXPECT_NEAR(arc.GetHead().x, 50, 0.011);
  EXPECT_EQ(arc.GetHead().kind, kPointLine);
  EXPECT_EQ(arc.GetHead().mark, 0);
  EXPECT_EQ(arc.GetTail().kind, kPointSpline);
}

TEST(OffsetPathPiecewise, StraightRunEndsBeforeTheArcAndPiecesJoinWhereTheyCross) {
  // A straight run and an arc: the run's segment to the arc's start belongs to neither offset piece.
  DesignPointList withArc =
      PathOf({{0, 0, kPointLine}, {10, 0, kPointLine}, {20, 0, kPointArcStart}, {25, 5, kPointArcMiddle}, {30, 0, 0}});
  OffsetPathPiecewise(withArc, 3, 0, 1.0);
  const std::vector<tagsu_dPOINT> p = PointsOf(withArc);
  ASSERT_GT(p.size(), 4u);
  EXPECT_NEAR(p[0].x, 0, 0.011);
  EXPECT_NEAR(std::fabs(p[0].y), 1, 0.011);
  EXPECT_NEAR(p[1].x, 10, 0.011);
  EXPECT_GT(p[2].x, 18.9);  // straight on to the arc's offset
  EXPECT_EQ(p.back().kind, kPointSpline);  // the arc came back refitted

  // A straight run and a Bezier group that starts where the run ends: on the inner side the offset pieces cross,
  // and both meet at the crossing.
  DesignPointList corner = PathOf({{0, 0, kPointLine},
                                   {10, 0, kPointLine},
                                   {10, 0, kPointBezier},
                                   {10, 3, kPointBezierControl},
                                   {10, 7, kPointBezierControl},
                                   {10, 10, kPointLine}});
  DesignPointList inner = corner, outer = corner;
  OffsetPathPiecewise(inner, 3, 0, -1.0);
  OffsetPathPiecewise(outer, 3, 0, 1.0);
  const std::vector<tagsu_dPOINT> q = PointsOf(inner);
  const std::vector<tagsu_dPOINT> r = PointsOf(outer);
  ASSERT_EQ(q.size(), 4u);
  ASSERT_EQ(r.size(), 4u);
  // One side meets at the crossing of the two offset lines, the other steps from one piece to the next.
  const std::vector<tagsu_dPOINT>& joined = std::fabs(q[1].x - q[2].x) < 1e-9 ? q : r;
  const std::vector<tagsu_dPOINT>& stepped = &joined == &q ? r : q;
  EXPECT_NEAR(joined[1].x, 9, 0.011);
  EXPECT_NEAR(std::fabs(joined[1].y), 1, 0.011);
  EXPECT_EQ(joined[1].y, joined[2].y);
  EXPECT_NEAR(stepped[1].x, 10, 0.011);
  EXPECT_NEAR(stepped[2].y, 0, 0.011);
}

TEST(OffsetClosedOutline, FlattensTheOutlineAndAppendsItsOffset) {
  const DesignPointList square = PathOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  DesignPointList out;
  out.AddTail(Pt(-5, -5));
  OffsetClosedOutline(out, 3, square, -2.0);
  DesignPointList direct, polyline;
  OutlineToPolyline(square, polyline, 0.4, 1);
  OffsetClosedOutline(3, polyline, direct, 1, -2.0);
  out.RemoveHead();
  EXPECT_TRUE(SamePoints(out, direct));
  for (const tagsu_dPOINT& p : out) EXPECT_TRUE(std::fabs(p.x - 2) < 0.011 || std::fabs(p.x - 8) < 0.011);
}

}  // namespace
}  // namespace kuv
