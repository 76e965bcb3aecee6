#include "kuv/geometry/points/planar_primitives.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/geometry/points/grid_intersections.h"
#include "kuv/geometry/points/point_records.h"
#include "kuv/geometry/points/points_at_distance.h"
#include "kuv/geometry/points/segment_tests.h"

namespace kuv {
namespace {

using test::Pt;

void ExpectLine(const LineEquation& line, double a, double b, double c) {
  EXPECT_DOUBLE_EQ(line.a, a);
  EXPECT_DOUBLE_EQ(line.b, b);
  EXPECT_DOUBLE_EQ(line.c, c);
}

TEST(PlanarPrimitives, LinesAreNormalisedToANonNegativeB) {
  ExpectLine(GetLineCoefficients(0, 0, 1, 1), -1, 1, 0);
  ExpectLine(GetLineCoefficients(0, 0, 0, 1), 1, 0, 0);  // vertical lines keep the sign of a
  ExpectLine(GetLineCoefficients(0, 1, 0, 0), -1, 0, 0);
  ExpectLine(GetLineCoefficients(3, 3, 3, 3), 0, 0, 0);
  // The perpendicular through (2, 0) of the line y = x, and the parallel through (0, 1).
  ExpectLine(GetPerpendicularLineThroughPoint(2, 0, -1, 1), 1, 1, -2);
  ExpectLine(GetParallelLineThroughPoint(0, 1, -1, 1), -1, 1, -1);
}

TEST(PlanarPrimitives, LineIntersectionsAndFeet) {
  tagxypoint out{7, 7};
  EXPECT_EQ(SolveLineIntersection({0, 1, 0}, {0, 2, 0}, out), -1);
  EXPECT_EQ(SolveLineIntersection({0, 1, 0}, {0, 1, -1}, out), 0);
  EXPECT_EQ(out.x, 7);
  EXPECT_EQ(out.y, 7);
  EXPECT_EQ(SolveLineIntersection({1, 0, -2}, {0, 1, -3}, out), 1);  // x = 2, y = 3
  EXPECT_DOUBLE_EQ(out.x, 2);
  EXPECT_DOUBLE_EQ(out.y, 3);

  tagxypoint foot = GetPerpendicularFoot(3, 4, {0, 1, 0});
  EXPECT_DOUBLE_EQ(foot.x, 3);
  EXPECT_DOUBLE_EQ(foot.y, 0);
  foot = GetPerpendicularFoot(3, 4, {1, -1, 0});
  EXPECT_DOUBLE_EQ(foot.x, 3.5);
  EXPECT_DOUBLE_EQ(foot.y, 3.5);
  foot = GetPerpendicularFoot(3, 4, {0, 0, 0});
  EXPECT_EQ(foot.x, 3);
  EXPECT_EQ(foot.y, 4);
}

TEST(PlanarPrimitives, OffsetLinesBySideAndReference) {
  const LineEquation axis{0, 1, 0};  // y = 0
  const auto yOf = [](const LineEquation& l) { return -l.c / l.b; };
  EXPECT_DOUBLE_EQ(yOf(GetOffsetLine(axis, 2, 0, 0, 0)), 2);
  EXPECT_DOUBLE_EQ(yOf(GetOffsetLine(axis, 2, 0, 0, 1)), -2);
  EXPECT_DOUBLE_EQ(yOf(GetOffsetLine(axis, 2, 0, 5, 0)), -2);
  EXPECT_DOUBLE_EQ(yOf(GetOffsetLine(axis, 2, 0, 5, 1)), 2);
  EXPECT_DOUBLE_EQ(yOf(GetOffsetLine(axis, 2, 0, 1, 0)), 2);
}

TEST(PlanarPrimitives, CircleThroughThreePoints) {
  const CircleRecord circle = GetCircleThroughThreePoints(0, 0, 2, 0, 1, 1);
  EXPECT_DOUBLE_EQ(circle.cx, 1);
  EXPECT_DOUBLE_EQ(circle.cy, 0);
  EXPECT_DOUBLE_EQ(circle.radius, 1);
  EXPECT_EQ(GetCircleThroughThreePoints(0, 0, 1, 1, 2, 2).radius, 1e100);
  EXPECT_EQ(GetCircleThroughThreePoints(0, 0, 1, 0, 2, 0).radius, 1e100);
  EXPECT_EQ(GetCircleThroughThreePoints(1, 1, 1, 1, 5, 2).radius, 1e100);
}

TEST(PlanarPrimitives, PointAlongSegmentAndItsDegenerateCase) {
  tagxypoint out{9, 9};
  EXPECT_EQ(PointAlongSegment(tagxypoint{0, 0}, tagxypoint{10, 0}, 15, out), 1);
  EXPECT_DOUBLE_EQ(out.x, 15);
  EXPECT_DOUBLE_EQ(out.y, 0);
  EXPECT_EQ(PointAlongSegment(tagxypoint{1, 1}, tagxypoint{1, 1}, 0, out), 0);
  EXPECT_EQ(out.x, 1);
  EXPECT_EQ(out.y, 1);
  out = {9, 9};
  EXPECT_EQ(PointAlongSegment(tagxypoint{1, 1}, tagxypoint{1, 1}, 5, out), 0);
  EXPECT_EQ(out.x, 9);
}

TEST(PlanarPrimitives, DirectionAnglesAndQuadrants) {
  EXPECT_EQ(GetVectorAngleAcos(0, 0, 1e-7, 0), 0);
  EXPECT_DOUBLE_EQ(GetVectorAngleAcos(0, 0, 0, -1), 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(GetVectorAngleAcos(0, 0, -1, 0), kPi);
  EXPECT_EQ(GetVectorQuadrant(0, 0), 4);
  EXPECT_EQ(GetVectorQuadrant(1e-6, 1), -1);
  EXPECT_EQ(GetVectorQuadrant(-1, 1e-7), 3);
  EXPECT_EQ(GetVectorQuadrant(1e-7, 1), 2);
}

TEST(PlanarPrimitives, AngleBetweenRaysRunsFromTheFirstRayToTheSecond) {
  const tagxypoint o{0, 0};
  EXPECT_DOUBLE_EQ(GetAngleBetweenRays(o, tagxypoint{1, 0}, tagxypoint{-1, -1}), -3 * kPi / 4);
  EXPECT_EQ(GetAngleBetweenRays(o, tagxypoint{1, 0}, tagxypoint{-1, 0}), kPi);
  EXPECT_EQ(GetAngleBetweenRays(o, tagxypoint{-1, 0}, tagxypoint{1, 0}), kPi);
  // A component below 1e-6 lies on the axis exactly.
  EXPECT_EQ(GetAngleBetweenRays(o, tagxypoint{1e-7, 1}, tagxypoint{1, 0}), -kHalfPi);
  // A zero ray points along -y.
  EXPECT_EQ(GetAngleBetweenRays(o, o, tagxypoint{1, 0}), kHalfPi);
  EXPECT_EQ(GetAngleBetweenRays(o, tagxypoint{1e-6, 1}, tagxypoint{1, 0}), 0);
}

TEST(PlanarPrimitives, RotationTurnsByMinusTheAngle) {
  tagxypoint p{1, 0};
  RotatePointAboutCentre(p, tagxypoint{0, 0}, kHalfPi);
  EXPECT_NEAR(p.x, 0, 1e-12);
  EXPECT_NEAR(p.y, -1, 1e-12);
  p = {1, 0};
  RotatePointAboutCentre(p, tagxypoint{0, 0}, -kHalfPi);
  EXPECT_NEAR(p.x, 0, 1e-12);
  EXPECT_NEAR(p.y, 1, 1e-12);
  tagsu_dPOINT q = Pt(3, 2, kPointArcStart, 1);
  RotatePointAboutCentre(q, tagxypoint{2, 2}, kPi);
  EXPECT_NEAR(q.x, 1, 1e-12);
  EXPECT_NEAR(q.y, 2, 1e-12);
  EXPECT_EQ(q.kind, kPointArcStart);
  EXPECT_EQ(q.mark, 1);
}

TEST(PlanarPrimitives, MirrorImages) {
  tagxypoint image;
  MirrorPointAboutLine(tagxypoint{3, 4}, tagxypoint{0, 0}, tagxypoint{1, 0}, image);
  EXPECT_NEAR(image.x, 3, 1e-12);
  EXPECT_NEAR(image.y, -4, 1e-12);
  MirrorPointAboutLine(tagxypoint{3, 4}, tagxypoint{2, 0}, tagxypoint{2, 5}, image);  // vertical line
  EXPECT_EQ(image.x, 1);
  EXPECT_EQ(image.y, 4);
  MirrorPointAboutLine(tagxypoint{3, 0}, tagxypoint{0, 1}, tagxypoint{1, 2}, image);  // y = x + 1
  EXPECT_NEAR(image.x, -1, 1e-12);
  EXPECT_NEAR(image.y, 4, 1e-12);
}

TEST(PlanarPrimitives, SegmentAnglesByQuadrant) {
  const struct {
    double x, y, angle;
  } cases[] = {{1, 0, 0}, {0, 1, kHalfPi}, {-1, 0, kPi}, {0, -1, kThreeHalfPi}, {1, -1, kTwoPi - kPi / 4},
               {-1, -1, kPi + kPi / 4}, {0, 0, -1}, {1e-7, 0, -1}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(GetSegmentAngle(0, 0, c.x, c.y), c.angle) << c.x << "," << c.y;
  EXPECT_EQ(GetVectorAngleAcos(0, 0, 1e-7, 0), 0);
}

TEST(PlanarPrimitives, TriangleAnglesAndAngleArithmetic) {
  EXPECT_DOUBLE_EQ(GetTriangleAngle(3, 4, 5), kHalfPi);
  EXPECT_EQ(GetTriangleAngle(0, 4, 5), 1e-6);  // a degenerate side
  EXPECT_DOUBLE_EQ(GetTriangleAngle(1, 1, 5), kPi);  // an impossible triangle clamps

  // Direction 1 runs counter-clockwise from a1 to a2, direction 0 from a2 to a1, across 0 where needed.
  EXPECT_DOUBLE_EQ(InterpolateAngle(kTwoPi - 0.5, 0.5, 0.5, 1), kTwoPi);
  EXPECT_DOUBLE_EQ(InterpolateAngle(0.5, kTwoPi - 0.5, 0.5, 0), kTwoPi);
  EXPECT_DOUBLE_EQ(InterpolateAngle(1, 2, 0.5, 1), 1.5);
  EXPECT_EQ(InterpolateAngle(1, 2, 0.5, 2), 0);
  EXPECT_DOUBLE_EQ(GetAngleSweep(kTwoPi - 0.5, 0.5, 1), 1);
  EXPECT_DOUBLE_EQ(GetAngleSweep(kTwoPi - 0.5, 0.5, 0), kTwoPi - 1);
  EXPECT_EQ(GetAngleSweep(1, 2, -1), 0);

  EXPECT_EQ(SnappedCos(kThreeHalfPi), 0);
  EXPECT_EQ(SnappedCos(-kPi), -1);
  EXPECT_EQ(SnappedSin(kTwoPi - 1e-7), 0);
  EXPECT_EQ(SnappedSin(5 * kHalfPi), 1);
  EXPECT_DOUBLE_EQ(SnappedSin(1), std::sin(1.0));
}

TEST(PlanarPrimitives, TurnsAwayFromTheReferenceSide) {
  EXPECT_EQ(AreOnSameSideOfLine(0, 1, 0, 0, 1, 0, 5, 2), 1);
  EXPECT_EQ(AreOnSameSideOfLine(0, 1, 0, 0, 1, 0, 5, -2), 0);
  EXPECT_EQ(AreOnSameSideOfLine(0, 0, 0, 0, 1, 0, 5, 2), 0);  // on the line: neither side

  // (1, 0) about the origin by a quarter turn: +a lands on (0, 1), -a on (0, -1).
  tagxypoint out;
  RotatePointAwayFromSide(tagxypoint{1, 0}, tagxypoint{0, 0}, tagxypoint{3, 5}, kHalfPi, out);
  EXPECT_NEAR(out.x, 0, 1e-12);
  EXPECT_NEAR(out.y, -1, 1e-12);
  RotatePointAwayFromSide(tagxypoint{1, 0}, tagxypoint{0, 0}, tagxypoint{3, -5}, kHalfPi, out);
  EXPECT_NEAR(out.y, 1, 1e-12);
}

TEST(PlanarPrimitives, RoundingHalfUp) {
  EXPECT_EQ(RoundNearestHalfUp(2.5), 3);
  EXPECT_EQ(RoundNearestHalfUp(-2.5), -2);
  EXPECT_EQ(RoundNearestHalfUp(-2.6), -3);
}

TEST(SegmentTests, PointOnSegmentUsesAnUnscaledCrossProduct) {
  EXPECT_EQ(IsPointOnSegment(0, 0, 10, 0, 5, 1e-7), 1);
  EXPECT_EQ(IsPointOnSegment(0, 0, 10, 0, 5, 2e-7), 0);
  EXPECT_EQ(IsPointOnSegment(0, 0, 10, 0, 11, 0), 0);
  EXPECT_EQ(IsPointOnSegment(0, 0, 0, 10, 0, 4), 1);
  EXPECT_EQ(IsPointOnSegment(0, 0, 10, 0, 10, 0), 1);
}

TEST(SegmentTests, SegmentsMeetInOnePointOnly) {
  EXPECT_EQ(DoSegmentsIntersect(0, 0, 2, 2, 0, 2, 2, 0), 1);
  EXPECT_EQ(DoSegmentsIntersect(0, 0, 2, 0, 1, 0, 1, 5), 1);  // a T
  EXPECT_EQ(DoSegmentsIntersect(0, 0, 2, 0, 1, 0, 3, 0), 0);  // collinear overlap
  EXPECT_EQ(DoSegmentsIntersect(0, 0, 2, 0, 3, -1, 3, 1), 0);
}

TEST(SegmentTests, PointInPolygon) {
  struct Case {
    std::vector<tagxypoint> polygon;
    tagxypoint point;
    int expected;
  };
  const std::vector<tagxypoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<tagxypoint> triangle{{0, 0}, {10, 5}, {0, 10}};
  const std::vector<tagxypoint> notch{{0, 0}, {10, 5}, {20, 0}, {20, 10}, {0, 10}};
  const std::vector<tagxypoint> step{{0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 10}, {0, 10}};
  const Case cases[] = {
      {square, {5, 5}, 1},  {square, {15, 5}, -1}, {square, {-1, 5}, -1},   {square, {10, 5}, 0}, {square, {0, 0}, 0},
      {square, {5, 10}, 0}, {triangle, {5, 5}, 1}, {triangle, {-5, 5}, -1}, {notch, {5, 5}, 1},   {notch, {15, 5}, 1},
      {step, {5, 5}, 1},    {step, {12, 5}, 0},    {step, {17, 5}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPointInPolygon(c.polygon.data(), int(c.polygon.size()), c.point.x, c.point.y), c.expected)
        << "point " << c.point.x << "," << c.point.y << " in a polygon of " << c.polygon.size();
  }
  EXPECT_EQ(IsPointInPolygon(nullptr, 0, 0, 0), -1);
}

TEST(PointRecords, MidPointAndDistanceFromParts) {
  tagsu_dPOINT mid = Pt(0, 0, kPointArcMiddle);
  MidPoint(Pt(4, -2), Pt(1, 6), mid);
  EXPECT_EQ(mid.x, 2.5);
  EXPECT_EQ(mid.y, 2);
  EXPECT_EQ(mid.kind, kPointArcMiddle);
  EXPECT_EQ(DistanceFromParts(Pt(0, 100), Pt(3, -100), 4, 0), 5);
}

TEST(GridIntersections, CodesAndGridPoints) {
  tagxypoint out{-7, -7};
  // Crossing inside both; the point lands on the 0.01 grid relative to the minimum corner.
  EXPECT_EQ(IntersectSegmentsCoded(tagxypoint{0, 0}, tagxypoint{10, 10}, tagxypoint{0, 10}, tagxypoint{10, 0}, out), 1);
  EXPECT_DOUBLE_EQ(out.x, 5);
  EXPECT_DOUBLE_EQ(out.y, 5);
  // Sharing an end point counts as inside.
  EXPECT_EQ(IntersectSegmentsCoded(tagxypoint{0, 0}, tagxypoint{5, 5}, tagxypoint{5, 5}, tagxypoint{10, 0}, out), 1);
  EXPECT_DOUBLE_EQ(out.x, 5);
  // Lines that would cross beyond an end.
  EXPECT_EQ(IntersectSegmentsCoded(tagxypoint{0, 0}, tagxypoint{1, 1}, tagxypoint{0, 10}, tagxypoint{10, 0}, out), 2);
  EXPECT_DOUBLE_EQ(out.x, 5);
  EXPECT_DOUBLE_EQ(out.y, 5);
  // Collinear overlap: the first end on the grid.
  EXPECT_EQ(IntersectSegmentsCoded(tagxypoint{3.004, 0}, tagxypoint{8, 0}, tagxypoint{1, 0}, tagxypoint{5, 0}, out), 3);
  EXPECT_DOUBLE_EQ(out.x, 3.0);
  // Parallel: -1, the output keeps its value.
  out = {-7, -7};
  EXPECT_EQ(IntersectSegmentsCoded(tagxypoint{0, 0}, tagxypoint{10, 0}, tagxypoint{0, 1}, tagxypoint{10, 1}, out), -1);
  EXPECT_EQ(out.x, -7);
}

TEST(GridIntersections, InsideTestsIncludeTheEndsAndRefuseParallels) {
  const tagxypoint a{0, 0}, b{5, 5}, c{10, 0};
  tagxypoint out{-7, -7};
  // Crossing exactly at a shared end: every inside test passes, bounds inclusive.
  EXPECT_TRUE(IntersectSegmentsInside(a, b, b, c, out));
  EXPECT_DOUBLE_EQ(out.x, 5);
  EXPECT_DOUBLE_EQ(out.y, 5);
  EXPECT_EQ(IntersectSegmentsInsideB(a, b, b, c, out), 1);
  EXPECT_EQ(SegmentsCross(a, b, b, c), 1);
  EXPECT_TRUE(IntersectGridSegments(CPoint(0, 0), CPoint(500, 500), CPoint(500, 500), CPoint(1000, 0), out));
  EXPECT_DOUBLE_EQ(out.x, 5);

  // Lines that would cross only beyond an end: the inside tests fail, the coded form answers 2.
  out = {-7, -7};
  const tagxypoint e{0, 10};
  EXPECT_FALSE(IntersectSegmentsInside(a, tagxypoint{1, 1}, e, c, out));
  EXPECT_EQ(SegmentsCross(a, tagxypoint{1, 1}, e, c), 0);
  EXPECT_EQ(out.x, -7);
  EXPECT_EQ(IntersectSegmentsCoded(a, tagxypoint{1, 1}, e, c, out), 2);
  EXPECT_DOUBLE_EQ(out.x, 5);

  // Collinear overlap: the inside tests fail (parallel lines), the coded ones report the overlap.
  const tagxypoint f{1, 0}, g{8, 0}, h{3, 0};
  EXPECT_EQ(SegmentsCross(f, g, h, c), 0);
  EXPECT_EQ(IntersectSegmentsAbs(f, g, h, c, out), 1);
  EXPECT_DOUBLE_EQ(out.x, 1);
  out = {-7, -7};
  EXPECT_EQ(IntersectSegmentsAbs(a, c, tagxypoint{0, 1}, tagxypoint{10, 1}, out), 0);
  EXPECT_EQ(out.x, -7);
}

TEST(GridIntersections, HalfAwayFromZeroAndIntegerPolylineCrossings) {
  // -0.005 and 0.005 go to grid -1 and 1: a vertical segment at x = 0.005 crosses a horizontal one at 0.01.
  tagxypoint out;
  ASSERT_TRUE(IntersectSegmentsInside(tagxypoint{0.005, -1}, tagxypoint{0.005, 1}, tagxypoint{-1, -0.005},
                                      tagxypoint{1, -0.005}, out));
  EXPECT_DOUBLE_EQ(out.x, 0.01);
  EXPECT_DOUBLE_EQ(out.y, -0.01);

  CPoint crossing(-9, -9);
  ASSERT_TRUE(FirstCrossingOfIntSegments(CPoint(0, 0), CPoint(100, 100), CPoint(0, 100), CPoint(100, 0), crossing));
  EXPECT_EQ(crossing, CPoint(50, 50));
  crossing = CPoint(-9, -9);
  EXPECT_FALSE(FirstCrossingOfIntSegments(CPoint(0, 0), CPoint(100, 0), CPoint(0, 10), CPoint(100, 10), crossing));
  EXPECT_EQ(crossing, CPoint(-9, -9));
}

TEST(PointsAtDistance, PlacesAlongTheRayWithAxisSnapping) {
  tagxypoint b{5, 5};
  PlacePointAtDistance(tagxypoint{5, 5}, b, 3.0f);  // coincident: along +x
  EXPECT_EQ(b.x, 8);
  EXPECT_EQ(b.y, 5);

  b = {-10, 0.005};  // within 0.01 of A's y: horizontal, snapped to A's y
  PlacePointAtDistance(tagxypoint{0, 0}, b, 4.0f);
  EXPECT_EQ(b.x, -4);
  EXPECT_EQ(b.y, 0);

  b = {0.004, -9};
  PlacePointAtDistance(tagxypoint{0, 0}, b, 2.0f);
  EXPECT_EQ(b.x, 0);
  EXPECT_EQ(b.y, -2);

  tagsu_dPOINT d = Pt(3, 4, kPointArcStart, 1);
  PlaceDPointAtDistance(Pt(0, 0), d, 10.0f);
  EXPECT_DOUBLE_EQ(d.x, 6);
  EXPECT_DOUBLE_EQ(d.y, 8);
  EXPECT_EQ(d.kind, kPointArcStart);

  d = Pt(3, 4);
  PlaceDPointAtDistance(Pt(0, 0), d, -5.0f);  // a negative distance lands on the other side
  EXPECT_DOUBLE_EQ(d.x, -3);
  EXPECT_DOUBLE_EQ(d.y, -4);

  d = Pt(1, 1);
  PlaceDPointAtDistance(Pt(0, 0), d, 0.1f);  // single precision distance
  EXPECT_DOUBLE_EQ(d.x, double(0.1f) / std::sqrt(2.0));
}

TEST(PointsAtDistance, IntegerPoints) {
  CPoint b(3, 4);
  PlaceIntPointAtDistance(b, CPoint(0, 0), 5);
  EXPECT_EQ(b, CPoint(3, 4));
  b = CPoint(5, 0);
  PlaceIntPointAtDistance(b, CPoint(5, 0), 2);  // coincident: along +x
  EXPECT_EQ(b, CPoint(7, 0));
  b = CPoint(2, 2);
  PlaceIntPointAtDistance(b, CPoint(0, 0), 3);  // 2.12 each way
  EXPECT_EQ(b, CPoint(2, 2));
  b = CPoint(-2, -2);
  PlaceIntPointAtDistance(b, CPoint(0, 0), 5);  // -3.54 rounds away from zero
  EXPECT_EQ(b, CPoint(-4, -4));

  double x = 0, y = 0;
  PointTowardsAtDistance(3, CPoint(7, 7), CPoint(7, 7), x, y);  // coincident: along +x
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 7);
  PointTowardsAtDistance(5, CPoint(0, 0), CPoint(6, 8), x, y);
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_DOUBLE_EQ(y, 4);
  PointTowardsAtDistance(2, CPoint(0, 10), CPoint(0, 0), x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 2);
}

}  // namespace
}  // namespace kuv
