#include "plintor/base/bounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plintor/base/matrix.h"
#include "plintor/stitch/stitchpos.h"

namespace plintor {
namespace {

void ExpectRect(const RECT& r, int l, int t, int rr, int b) {
  EXPECT_EQ(r.left, l);
  EXPECT_EQ(r.top, t);
  EXPECT_EQ(r.right, rr);
  EXPECT_EQ(r.bottom, b);
}

POINT OnCircle(double degrees, double radius = 1000) {
  const double a = degrees * std::acos(-1.0) / 180;
  return POINT{static_cast<LONG>(std::lround(radius * std::cos(a))), static_cast<LONG>(std::lround(-radius * std::sin(a)))};
}

CList<CCurvePoint, CCurvePoint> Curve(std::initializer_list<CCurvePoint> nodes) {
  CList<CCurvePoint, CCurvePoint> list;
  for (const auto& n : nodes) list.AddTail(n);
  return list;
}

TEST(Bounds, ArcsCoverTheAxesTheyCross) {
  const POINT a = OnCircle(10), mid = OnCircle(45), b = OnCircle(80);
  RECT r;
  // Counter-clockwise within one quadrant: the end points' rectangle.
  ASSERT_EQ(GetArcBoundsRect(a.x, a.y, mid.x, mid.y, b.x, b.y, r), 1);
  ExpectRect(r, b.x, b.y, a.x, a.y);
  // The same ends clockwise go almost all the way round.
  const POINT back = OnCircle(225);
  ASSERT_EQ(GetArcBoundsRect(a.x, a.y, back.x, back.y, b.x, b.y, r), 1);
  ExpectRect(r, -1000, -1000, 1000, 1000);

  // From 80 degrees counter-clockwise to 190: the top and the left extremes, not the others.
  const POINT c = OnCircle(80), d = OnCircle(135), e = OnCircle(190);
  const POINT arc[3] = {c, d, e};
  ASSERT_EQ(GetArcBoundsRect(arc, r), 1);
  ExpectRect(r, -1000, -1000, c.x, e.y);
  // Backwards from 190 to 80 through 0: left end, the bottom and the right.
  const POINT under = OnCircle(300);
  ASSERT_EQ(GetArcBoundsRect(e.x, e.y, under.x, under.y, c.x, c.y, r), 1);
  ExpectRect(r, e.x, c.y, 1000, 1000);

  // No circle: the end points, answered 0.
  EXPECT_EQ(GetArcBoundsRect(0, 0, 5, 5, 10, 10, r), 0);
  ExpectRect(r, 0, 0, 10, 10);
}

TEST(Bounds, QuadraticVertexTruncatesTowardZero) {
  RECT r;
  GetQuadBoundsRect(0, 0, 50, 100, 100, 0, r);
  ExpectRect(r, 0, 0, 100, 50);
  GetQuadBoundsRect(0, 0, 50, 101, 100, 0, r);  // vertex at 50.5
  EXPECT_EQ(r.bottom, 50);
  GetQuadBoundsRect(0, 0, 50, -101, 100, 0, r);  // vertex at -50.5
  EXPECT_EQ(r.top, -50);
  EXPECT_EQ(r.bottom, 0);
  // A control beyond an end on x: the parabola turns at x = 112.5 before coming back to 100.
  const POINT pts[3] = {{0, 0}, {150, 10}, {100, 20}};
  GetQuadBoundsRect(pts, r);
  ExpectRect(r, 0, 0, 112, 20);
}

TEST(Bounds, CubicBulgeWithinTheSearchTolerance) {
  // x = 0 .. 100 plainly; y bulges to 75 at t = 0.5 for controls at 100.
  RECT r;
  GetCubicBoundsRect(0, 0, 0, 100, 100, 100, 100, 0, r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.right, 100);
  EXPECT_EQ(r.top, 0);
  EXPECT_GE(r.bottom, 73);
  EXPECT_LE(r.bottom, 75);
  int mn = 0, mx = 0;
  FindCubicRange(0, 0, 10, 5, mn, mx);  // 10 t + 5 rises over [0, 1]: the search stops 0.05 short of each end
  EXPECT_GE(mn, 5);
  EXPECT_LE(mn, 6);
  EXPECT_GE(mx, 14);
  EXPECT_LE(mx, 15);
}

TEST(Bounds, CurveLists) {
  RECT r{1, 1, 1, 1};
  GetCurveListBounds(CList<CCurvePoint, CCurvePoint>(), nullptr, 0, r);
  ExpectRect(r, 0, 0, 0, 0);

  const tagVIEW_XFORM zoom{POINT{10, 0}, POINT{0, 0}, 2.0, 1.0};
  const auto one = Curve({CCurvePoint(5, 7, NODE_STRAIGHT, 0)});
  GetCurveListBounds(one, nullptr, 0, r);
  ExpectRect(r, 5, 7, 5, 7);
  GetCurveListBounds(one, &zoom, 1, r);
  ExpectRect(r, 0, 14, 0, 14);

  // A spline run gives its nodes' rectangle, though the spline itself may swing past them.
  const auto spline = Curve({CCurvePoint(0, 0, 0, 0), CCurvePoint(50, 80, 1, 0), CCurvePoint(100, -20, 1, 0),
                             CCurvePoint(150, 0, 0, 0)});
  GetCurveListBounds(spline, nullptr, 0, r);
  ExpectRect(r, 0, -20, 150, 80);

  // A line, a quadratic run of two controls (pieces joined at their midpoint) and an arc bulging down.
  const auto mixed = Curve({CCurvePoint(0, 0, 0, 0), CCurvePoint(100, 0, 0, 0), CCurvePoint(100, -100, 3, 0),
                            CCurvePoint(200, -100, 3, 0), CCurvePoint(200, 0, 0, 0), CCurvePoint(250, 50, 2, 0),
                            CCurvePoint(300, 0, 0, 0)});
  GetCurveListBounds(mixed, nullptr, 0, r);
  // The quadratic pieces (100,0)-(100,-100)-(150,-100) and (150,-100)-(200,-100)-(200,0) reach y = -100 at their
  // joint; the arc is the lower half circle about (250, 0).
  ExpectRect(r, 0, -100, 300, 50);
}

TEST(Bounds, PointArraysAndRectangles) {
  RECT r{1, 1, 1, 1};
  GetPointArrayBounds(nullptr, 0, nullptr, 0, r);
  ExpectRect(r, 0, 0, 0, 0);
  const POINT pts[3] = {{10, 40}, {-5, 20}, {30, 25}};
  GetPointArrayBounds(pts, 3, nullptr, 0, r);
  ExpectRect(r, -5, 20, 30, 40);
  const tagVIEW_XFORM flip{POINT{0, 0}, POINT{0, 0}, -1.0, 1.0};
  GetPointArrayBounds(pts, 3, &flip, 0, r);
  ExpectRect(r, -30, -40, 5, -20);  // mapped, then normalised

  RECT box{0, 0, 10, 20};
  tagMATRIX3 rot{};
  SetIdentityMatrix(rot);
  rot.m[0][0] = 0, rot.m[0][1] = 1, rot.m[1][0] = -1, rot.m[1][1] = 0;  // (x, y) -> (-y, x)
  TransformRectBounds(box, rot);
  ExpectRect(box, -20, 0, 0, 10);
  ExtendRectByPoint(box, 5, -3);
  ExpectRect(box, -20, -3, 5, 10);
  const POINT quad[4] = {{3, 9}, {-2, 4}, {7, 1}, {0, 0}};
  ExpectRect(GetQuadrilateralBounds(quad), -2, 0, 7, 9);
  ExpectRect(GetLineBoundsRect(5, 1, -5, 8), -5, 1, 5, 8);
}

TEST(Bounds, StitchListsCountOnlyPlainPositions) {
  CList<CStitchPos, CStitchPos> stitches;
  RECT r{1, 1, 1, 1};
  stitches.AddTail(CStitchPos(POS_FUNCTION, kTrimCode));
  GetStitchListBounds(stitches, r);
  ExpectRect(r, 0, 0, 0, 0);

  stitches.AddTail(CStitchPos(POS_NEEDLE, POINT{10, 20}));
  stitches.AddTail(CStitchPos(POS_JUMP, POINT{-5, 40}));
  CStitchPos deleted(POS_NEEDLE, POINT{1000, 1000});
  deleted.SetFlag3(1);
  stitches.AddTail(deleted);
  CStitchPos table(POS_NEEDLE_TABLE, 0);
  table.x = -1000;
  stitches.AddTail(table);
  GetStitchListBounds(stitches, r);
  ExpectRect(r, -5, 20, 10, 40);
}

}  // namespace
}  // namespace plintor
