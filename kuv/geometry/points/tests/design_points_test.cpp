#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/geometry/points/design_angles.h"
#include "kuv/geometry/points/design_boxes.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {
namespace {

using test::Pt;

TEST(DesignPoints, LengthsAndDistances) {
  EXPECT_EQ(PolylineLength(test::Polyline({{0, 0}, {3, 4}, {3, 0}})), 9);
  EXPECT_EQ(PolylineLength(test::Polyline({{1, 1}})), 0);
  EXPECT_EQ(PolylineLength(DesignPointList()), 0);
  EXPECT_DOUBLE_EQ(PointToLineDistance(Pt(4, -5), Pt(0, 0), Pt(10, 0)), 5);
  EXPECT_TRUE(IsPointOnSegmentAt(Pt(5, 0), Pt(0, 0), Pt(10, 0)));
  EXPECT_FALSE(IsPointOnSegmentAt(Pt(11, 0), Pt(0, 0), Pt(10, 0)));
}

TEST(DesignPoints, ClosestPointsOfTwoSegments) {
  tagsu_dPOINT onA, onB;
  const double apart = SegmentClosestPoints(Pt(0, 0), Pt(1, 0, kPointArcStart, 1), Pt(2, 1), Pt(2, 3), onA, onB);
  EXPECT_DOUBLE_EQ(apart, std::sqrt(2.0));
  EXPECT_EQ(onA.x, 1);
  EXPECT_EQ(onA.y, 0);
  EXPECT_EQ(onA.kind, kPointArcStart);  // an end point keeps its bytes
  EXPECT_EQ(onA.mark, 1);
  EXPECT_EQ(onB.x, 2);
  EXPECT_EQ(onB.y, 1);

  onA.kind = onB.kind = 9;
  EXPECT_EQ(SegmentClosestPoints(Pt(0, 0), Pt(4, 4), Pt(0, 4), Pt(4, 0), onA, onB), 0);
  EXPECT_DOUBLE_EQ(onA.x, 2);
  EXPECT_DOUBLE_EQ(onA.y, 2);
  EXPECT_DOUBLE_EQ(onB.x, 2);
  EXPECT_DOUBLE_EQ(onB.y, 2);
  EXPECT_EQ(onA.kind, 0);

  // A foot inside the other segment: the nearest point is derived, with clear bytes.
  EXPECT_DOUBLE_EQ(SegmentClosestPoints(Pt(5, 3, kPointBezier), Pt(5, 9), Pt(0, 0, kPointBezier), Pt(10, 0), onA, onB),
                   3);
  EXPECT_EQ(onA.kind, kPointBezier);
  EXPECT_EQ(onB.x, 5);
  EXPECT_EQ(onB.y, 0);
  EXPECT_EQ(onB.kind, 0);
}

TEST(DesignPoints, PointsAtADistance) {
  tagsu_dPOINT out = Pt(9, 9);
  EXPECT_FALSE(PointTowardsAtDistance(Pt(10, 0), Pt(1, 2), out, 0));
  EXPECT_EQ(out.x, 1);
  EXPECT_EQ(out.y, 2);
  EXPECT_FALSE(PointTowardsAtDistance(Pt(1, 2), Pt(1, 2), out, 5));
  EXPECT_TRUE(PointTowardsAtDistance(Pt(10, 0), Pt(0, 0), out, -2));
  EXPECT_EQ(out.x, -2);

  EXPECT_TRUE(PointBeyondOnLine(out, Pt(1, 0), Pt(0, 0), 2));
  EXPECT_EQ(out.x, 3);
  EXPECT_EQ(out.y, 0);
}

TEST(DesignPoints, SignedAnglesAtAVertex) {
  const tagsu_dPOINT o = Pt(0, 0);
  EXPECT_DOUBLE_EQ(AngleAtVertex(Pt(1, 0), Pt(0, 1), o), -kHalfPi);
  EXPECT_DOUBLE_EQ(AngleAtVertex(Pt(0, 1), Pt(1, 0), o), kHalfPi);
  EXPECT_EQ(AngleAtVertex(Pt(1, 0), Pt(-1, 0), o), kPi);

  EXPECT_EQ(LineAngleToXAxis(o, Pt(1, 0)), 0);
  EXPECT_DOUBLE_EQ(LineAngleToXAxis(o, Pt(0, 1)), -kHalfPi);
  EXPECT_EQ(LineAngleToXAxis(o, Pt(-1, 0)), kPi);
  EXPECT_DOUBLE_EQ(LineAngleToXAxis(o, Pt(0, -1)), kHalfPi);
  EXPECT_DOUBLE_EQ(LineAngleToXAxis(o, o), kHalfPi);

  EXPECT_DOUBLE_EQ(VectorDirectionAngle(o, Pt(0, -1)), 3 * kPi / 2);
  EXPECT_EQ(VectorDirectionAngle(o, Pt(5e-7, 0)), 0);
}

TEST(DesignPoints, UnsignedAngles) {
  const tagsu_dPOINT o = Pt(0, 0);
  EXPECT_EQ(UnsignedAngleAtVertex(Pt(1, 0), o, Pt(-1, 0)), kPi);
  EXPECT_EQ(UnsignedAngleAtVertex(Pt(1, 0), o, Pt(2, 0)), 0);
  EXPECT_EQ(UnsignedAngleAtVertex(o, o, Pt(2, 0)), kPi);
  EXPECT_EQ(UnsignedAngleAtVertex(Pt(1, 0), o, o), 0);
  EXPECT_DOUBLE_EQ(UnsignedAngleAtVertex(Pt(1, 0), o, Pt(0, -3)), kHalfPi);
}

TEST(DesignPoints, RotationAndStitchDirections) {
  tagsu_dPOINT p = Pt(1, 0, kPointBezierControl);
  RotatePointAroundCenter(p, Pt(0, 0), kHalfPi);
  EXPECT_NEAR(p.x, 0, 1e-12);
  EXPECT_NEAR(p.y, -1, 1e-12);
  EXPECT_EQ(p.kind, kPointBezierControl);

  struct Case {
    double before, angle, after;
  };
  const Case cases[] = {{350, kPi / 18, 360},
                        {355, kPi / 18, 5},
                        {5, -kPi / 18, 355},
                        {10, 4 * kPi, 10},
                        {kStitchAngleUnset, kPi / 18, kStitchAngleUnset}};
  for (const Case& c : cases) {
    tagSTITCH_PT stitch;
    stitch.x = 2;
    stitch.angle = c.before;
    RotateStitchPointAroundCenter(Pt(0, 0), stitch, c.angle);
    EXPECT_NEAR(stitch.angle, c.after, 1e-9) << "from " << c.before;
  }
  tagSTITCH_PT stitch;
  stitch.x = 2;
  RotateStitchPointAroundCenter(Pt(1, 0), stitch, kPi);
  EXPECT_NEAR(stitch.x, 0, 1e-12);
}

TEST(DesignPoints, FittingAPointToASegment) {
  tagsu_dBOX box{};
  box.max.x = 5;
  tagsu_dPOINT out;
  FitPointToSegment(Pt(0, 0), Pt(0, 10), out, box, Pt(5, 0));
  EXPECT_NEAR(out.x, 0, 1e-12);
  EXPECT_NEAR(out.y, 10, 1e-12);

  box.max.x = 0.5;  // narrower than 1: no scaling
  FitPointToSegment(Pt(1, 1), Pt(4, 1), out, box, Pt(3, 1));
  EXPECT_NEAR(out.x, 3, 1e-12);
  EXPECT_NEAR(out.y, 1, 1e-12);
}

TEST(DesignPoints, ClampingToABoxDiagonal) {
  tagsu_dBOX box{};
  box.max = Pt(10, 10);
  struct Case {
    int code;
    double x, y, ex, ey;
  };
  const Case cases[] = {
      {-15, 8, 2, 2, 2}, {-15, 2, 8, 2, 2}, {-11, 8, 2, 8, 8},
      {-17, 2, 2, 8, 2}, {-13, 8, 8, 2, 8}, {-12, 8, 2, 8, 2},  // not a corner code
  };
  for (const Case& c : cases) {
    tagsu_dPOINT p = Pt(c.x, c.y);
    ClampPointToBoxDiagonal(c.code, box, p);
    EXPECT_DOUBLE_EQ(p.x, c.ex) << "code " << c.code << " point " << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(p.y, c.ey) << "code " << c.code << " point " << c.x << "," << c.y;
  }
  tagsu_dBOX flat{};
  flat.max = Pt(10, 0);
  tagsu_dPOINT p = Pt(8, -2);
  ClampPointToBoxDiagonal(-15, flat, p);  // a horizontal move needs a height
  EXPECT_EQ(p.x, 8);
  EXPECT_EQ(p.y, -2);
}

TEST(DesignPoints, MappingBetweenQuadrilaterals) {
  const std::array<tagsu_dPOINT, 4> source{Pt(0, 0), Pt(10, 0), Pt(10, 10), Pt(0, 10)};
  const std::array<tagsu_dPOINT, 4> target{Pt(0, 0), Pt(20, 0), Pt(20, 10), Pt(0, 10)};
  DesignPointList list = test::Polyline({{5, 5}, {10, 0}});
  list.GetHead().kind = kPointBezier;
  MapPointsBetweenQuads(source, target, list);
  EXPECT_DOUBLE_EQ(list.GetHead().x, 10);
  EXPECT_DOUBLE_EQ(list.GetHead().y, 5);
  EXPECT_EQ(list.GetHead().kind, kPointBezier);
  EXPECT_DOUBLE_EQ(list.GetTail().x, 20);
  EXPECT_NEAR(list.GetTail().y, 0, 1e-12);

  const std::array<tagsu_dPOINT, 4> flat{Pt(0, 0), Pt(0, 0), Pt(10, 10), Pt(0, 10)};
  MapPointsBetweenQuads(flat, target, list);  // no frame: nothing moves
  EXPECT_DOUBLE_EQ(list.GetHead().x, 10);
}

}  // namespace
}  // namespace kuv
