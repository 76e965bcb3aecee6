#include "kuv/geometry/curves/polyline_smoothing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Items;
using test::Polyline;
using test::Pt;

struct XYd {
  double x, y;
};

XYd BezierAt(const tagsu_dPOINT& p0, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2, const tagsu_dPOINT& p3,
             double t) {
  const double s = 1 - t;
  const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
  return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

double Cross(const tagsu_dPOINT& o, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

std::vector<BYTE> KindsOf(const std::vector<tagsu_dPOINT>& points) {
  std::vector<BYTE> kinds;
  for (const tagsu_dPOINT& p : points) kinds.push_back(p.kind);
  return kinds;
}

void ExpectSameXY(const tagsu_dPOINT& actual, const tagsu_dPOINT& expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(SmoothPolylineToPath, CopiesAPolylineOfShortSegmentsWithItsBytes) {
  DesignPointList polyline;
  polyline.AddTail(Pt(0, 0, 0, 1));
  polyline.AddTail(Pt(3, 4, 4, 0));  // exactly 5.0 from the first point
  polyline.AddTail(Pt(6, 4, 0, 2));
  polyline.AddTail(Pt(6, 9, 6, 0));
  polyline.GetHead().extra = 7;

  DesignPointList path;
  SmoothPolylineToPath(path, polyline);

  const auto in = Items(polyline), out = Items(path);
  ASSERT_EQ(out.size(), in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    ExpectSameXY(out[i], in[i], 0);
    EXPECT_EQ(out[i].mark, in[i].mark);
    EXPECT_EQ(out[i].kind, in[i].kind);
    EXPECT_EQ(out[i].extra, in[i].extra);
  }
}

TEST(SmoothPolylineToPath, KeepsTwoDistantPointsAsTheyAre) {
  DesignPointList path;
  SmoothPolylineToPath(path, Polyline({{0, 0}, {100, 0}}));
  const auto out = Items(path);
  ASSERT_EQ(out.size(), 2u);
  ExpectSameXY(out[0], Pt(0, 0), 0);
  ExpectSameXY(out[1], Pt(100, 0), 0);
  EXPECT_EQ(out[1].kind, kPointLine);
}

TEST(SmoothPolylineToPath, ThreePointsOnACircleGiveOneSmoothChainThroughThem) {
  // Radius 100, 60 degrees apart: consecutive points 100 apart.
  const double r = 100;
  const double s = std::sqrt(3.0) / 2;
  const DesignPointList polyline = Polyline({{r * 0.5, -r * s}, {r, 0}, {r * 0.5, r * s}});
  DesignPointList path;
  SmoothPolylineToPath(path, polyline);

  const auto out = Items(path);
  ASSERT_EQ(KindsOf(out), (std::vector<BYTE>{1, 3, 3, 1, 3, 3, 0}));
  const auto in = Items(polyline);
  ExpectSameXY(out[0], in[0]);
  ExpectSameXY(out[3], in[1]);
  ExpectSameXY(out[6], in[2]);
  // The middle point is the rightmost: the chain mirrors itself about the x axis.
  EXPECT_NEAR(out[2].x, out[4].x, 0.01);
  EXPECT_NEAR(out[2].y, -out[4].y, 0.01);
  EXPECT_NEAR(out[1].x, out[5].x, 0.01);
  EXPECT_NEAR(out[1].y, -out[5].y, 0.01);
  // The chain bends like the circle: its pieces' middles lie between the chord and the circle.
  for (int piece = 0; piece < 2; ++piece) {
    const XYd middle = BezierAt(out[3 * piece], out[3 * piece + 1], out[3 * piece + 2], out[3 * piece + 3], 0.5);
    const double radius = std::hypot(middle.x, middle.y);
    EXPECT_GT(radius, r * s);
    EXPECT_LT(radius, r + 3);
  }
}

TEST(SmoothPolylineToPath, PointsOnALineGiveControlPointsOnThatLine) {
  const std::vector<DesignPointList> lines = {
      Polyline({{0, 0}, {30, 40}, {60, 80}, {90, 120}}),
      Polyline({{10, 10}, {40, 10}, {100, 10}, {107, 10}, {200, 10}}),
      Polyline({{5, 0}, {5, 50}, {5, 70}, {5, 160}}),
      Polyline({{0, 0}, {-20, 7}, {-100, 35}, {-120, 42}, {-200, 70}}),
  };
  for (const DesignPointList& line : lines) {
    DesignPointList path;
    SmoothPolylineToPath(path, line);
    const auto in = Items(line), out = Items(path);
    ASSERT_EQ(out.size(), 3 * (2 * in.size() - 4) + 1);
    const double length = PointDistance(in.front(), in.back());
    for (const tagsu_dPOINT& p : out) {
      EXPECT_NEAR(Cross(in.front(), in.back(), p) / length, 0, 1e-6) << p.x << "," << p.y;
    }
    ExpectSameXY(out.front(), in.front());
    ExpectSameXY(out.back(), in.back());
  }
}

TEST(SmoothPolylineToPath, AShortSegmentJoinsTwoChainsStraight) {
  const DesignPointList polyline =
      Polyline({{0, 0}, {50, 30}, {100, 0}, {103, 0}, {150, 30}, {200, 0}});
  DesignPointList path;
  SmoothPolylineToPath(path, polyline);
  const auto out = Items(path);
  ASSERT_EQ(KindsOf(out), (std::vector<BYTE>{1, 3, 3, 1, 3, 3, 0, 1, 3, 3, 1, 3, 3, 0}));
  ExpectSameXY(out[6], Pt(100, 0));
  ExpectSameXY(out[7], Pt(103, 0));
  ExpectSameXY(out[13], Pt(200, 0));
}

TEST(SmoothPolylineToPath, InnerSegmentsGainTheirHalfwayPoint) {
  const DesignPointList polyline = Polyline({{0, 0}, {40, 30}, {80, 0}, {120, 30}});
  DesignPointList path;
  SmoothPolylineToPath(path, polyline);
  const auto out = Items(path);
  // P0, P1, the middle segment's halfway point, P2, P3: four pieces.
  ASSERT_EQ(KindsOf(out), (std::vector<BYTE>{1, 3, 3, 1, 3, 3, 1, 3, 3, 1, 3, 3, 0}));
  ExpectSameXY(out[3], Pt(40, 30));
  ExpectSameXY(out[9], Pt(80, 0));
  // By symmetry the spline's middle segment is halved at the centre of the figure.
  EXPECT_NEAR(out[6].x, 60, 0.05);
  EXPECT_NEAR(out[6].y, 15, 0.05);
}

// A zigzag of 800 points 104 apart: each segment keeps about fourteen samples, far more than 10000 in all.
TEST(SmoothPolylineToPath, CompletesARunThatNeedsMoreThanTenThousandSamples) {
  DesignPointList polyline;
  for (int i = 0; i < 800; ++i) polyline.AddTail(Pt(30.0 * i, i % 2 == 0 ? 0 : 100));
  const auto in = Items(polyline);

  DesignPointList samples;
  SampleNaturalSpline(in, samples, kSmoothingSampleTolerance);
  EXPECT_GT(samples.GetCount(), 10000);

  DesignPointList path;
  SmoothPolylineToPath(path, polyline);
  ASSERT_EQ(path.GetCount(), INT_PTR(3 * (2 * in.size() - 4) + 1));
  ExpectSameXY(path.GetTail(), in.back());
  EXPECT_EQ(path.GetTail().kind, kPointLine);
}

TEST(SampleNaturalSpline, MarksTheGivenPointsAndThinsAStraightLineToThem) {
  const auto line = Items(Polyline({{0, 0}, {10, 10}, {10, 10}, {30, 30}}));
  DesignPointList samples;
  SampleNaturalSpline(line, samples, 0.1);
  const auto out = Items(samples);
  ASSERT_EQ(out.size(), 3u);  // the repeated point is dropped; nothing between is kept
  for (const tagsu_dPOINT& p : out) EXPECT_EQ(p.mark, 1);
  ExpectSameXY(out[1], Pt(10, 10));
}

TEST(SampleNaturalSpline, KeepsSamplesWhereACurveLeavesItsChord) {
  const auto points = Items(Polyline({{0, 0}, {50, 40}, {100, 0}}));
  DesignPointList samples;
  SampleNaturalSpline(points, samples, 0.1);
  const auto out = Items(samples);
  std::vector<tagsu_dPOINT> given;
  for (const tagsu_dPOINT& p : out) {
    EXPECT_EQ(p.kind, 0);
    if (p.mark == 1) given.push_back(p);
  }
  ASSERT_EQ(given.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) ExpectSameXY(given[i], points[i]);
  EXPECT_GT(out.size(), 10u);
  EXPECT_LE(out.size(), 3u + 2 * 14);
  // The spline rises above the middle point's chord on the way up.
  EXPECT_GT(out[1].y, out[1].x * 40 / 50);
}

TEST(SplineSegmentFractionPoints, MeasuresEachMarkedStretchAlongItsSamples) {
  DesignPointList samples;
  samples.AddTail(Pt(0, 0, 0, 1));
  samples.AddTail(Pt(30, 0));
  samples.AddTail(Pt(40, 0, 0, 1));
  samples.AddTail(Pt(40, 8, 0, 1));
  std::vector<tagsu_dPOINT> quarter, half, threeQuarter;
  SplineSegmentFractionPoints(threeQuarter, samples, quarter, half);
  ASSERT_EQ(half.size(), 2u);
  ExpectSameXY(quarter[0], Pt(10, 0));
  ExpectSameXY(half[0], Pt(20, 0));
  ExpectSameXY(threeQuarter[0], Pt(30, 0));
  ExpectSameXY(quarter[1], Pt(40, 2));
  ExpectSameXY(half[1], Pt(40, 4));
  ExpectSameXY(threeQuarter[1], Pt(40, 6));
}

TEST(CubicSplineCoefficients, SegmentsRunFromPointToPoint) {
  const auto points = Items(Polyline({{0, 0}, {10, 5}, {10, 5}, {25, -5}, {30, 20}}));
  std::vector<SplineSegmentCoefficients> segments;
  ASSERT_EQ(CubicSplineCoefficients(points, segments), 1);
  const std::vector<tagsu_dPOINT> distinct = {points[0], points[1], points[3], points[4]};
  ASSERT_EQ(segments.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const SplineSegmentCoefficients& s = segments[i];
    const double h = PointDistance(distinct[i], distinct[i + 1]);
    ExpectSameXY(s.position, distinct[i], 0);
    EXPECT_NEAR(s.position.x + h * (s.first.x + h * (s.second.x + h * s.third.x)), distinct[i + 1].x, 1e-9);
    EXPECT_NEAR(s.position.y + h * (s.first.y + h * (s.second.y + h * s.third.y)), distinct[i + 1].y, 1e-9);
  }
  // Natural ends: no curvature at the first point.
  EXPECT_NEAR(segments[0].second.x, 0, 1e-12);
  EXPECT_NEAR(segments[0].second.y, 0, 1e-12);
}

TEST(CubicSplineCoefficients, NeedsTwoDistinctPoints) {
  std::vector<SplineSegmentCoefficients> segments;
  EXPECT_EQ(CubicSplineCoefficients(Items(Polyline({{3, 3}, {3, 3}})), segments), 0);
  EXPECT_EQ(CubicSplineCoefficients({}, segments), 0);
  EXPECT_TRUE(segments.empty());
}

TEST(SplineTangentAtPoint, GivesTheDerivativeWhereTheSegmentPassesThePoint) {
  for (const DesignPointList& knots :
       {Polyline({{0, 0}, {40, 30}, {90, 10}}), Polyline({{0, 0}, {40, 30}, {80, 0}}),
        Polyline({{50, -86.6}, {100, 0}, {50, 86.6}})}) {
    std::vector<SplineSegmentCoefficients> segments;
    ASSERT_EQ(CubicSplineCoefficients(Items(knots), segments), 1);
    // The spline's derivative is continuous: at the end of the first segment it is the second's first one.
    // (In the last two the point is a peak of y or of x, a double solution of its equation.)
    tagsu_dPOINT tangent = Pt(9, 9, 0, 5);
    ASSERT_EQ(SplineTangentAtPoint(tangent, Items(knots)[1], segments[0], 0), 1);
    EXPECT_NEAR(tangent.x, segments[1].first.x, 1e-6);
    EXPECT_NEAR(tangent.y, segments[1].first.y, 1e-6);
    EXPECT_EQ(tangent.mark, 0);
  }
}

TEST(SplineTangentAtPoint, RejectsPointsOffTheSegment) {
  std::vector<SplineSegmentCoefficients> segments;
  ASSERT_EQ(CubicSplineCoefficients(Items(Polyline({{0, 0}, {40, 30}, {90, 10}})), segments), 1);
  const double h = std::hypot(40.0, 30.0);
  tagsu_dPOINT tangent = Pt(9, 9);
  // The segment's end lies beyond a length given shorter than its parameter, but not beyond one just above it.
  EXPECT_EQ(SplineTangentAtPoint(tangent, Pt(40, 30), segments[0], h - 0.1), 0);
  EXPECT_EQ(tangent.x, 9);
  EXPECT_EQ(SplineTangentAtPoint(tangent, Pt(40, 30), segments[0], h - 0.005), 1);
  // x and y each have solutions, but at no parameter together.
  EXPECT_EQ(SplineTangentAtPoint(tangent, Pt(20, 5), segments[0], 0), 0);
}

TEST(SplineTangentAtPoint, TakesTheParameterFromTheOtherCoordinateWhenOneIsConstant) {
  std::vector<SplineSegmentCoefficients> segments;
  ASSERT_EQ(CubicSplineCoefficients(Items(Polyline({{0, 7}, {10, 7}, {20, 7}})), segments), 1);
  tagsu_dPOINT tangent;
  ASSERT_EQ(SplineTangentAtPoint(tangent, Pt(10, 7), segments[0], 0), 1);
  EXPECT_NEAR(tangent.x, 1, 1e-9);
  EXPECT_EQ(tangent.y, 0);
  EXPECT_EQ(SplineTangentAtPoint(tangent, Pt(10, 8), segments[0], 0), 0);
}

TEST(SplineTangents, FallsBackToChordsAndRepeatsForRepeatedPoints) {
  std::vector<tagsu_dPOINT> tangents;
  SplineTangents(Items(Polyline({{4, 4}})), tangents);
  ASSERT_EQ(tangents.size(), 1u);
  ExpectSameXY(tangents[0], Pt(0, 0), 0);

  SplineTangents(Items(Polyline({{0, 0}, {3, 4}})), tangents);
  ASSERT_EQ(tangents.size(), 2u);
  ExpectSameXY(tangents[0], Pt(3, 4), 0);
  ExpectSameXY(tangents[1], Pt(3, 4), 0);

  SplineTangents(Items(Polyline({{0, 0}, {40, 30}, {40, 30}, {80, 0}})), tangents);
  ASSERT_EQ(tangents.size(), 4u);
  EXPECT_NEAR(tangents[1].y, 0, 1e-9);
  ExpectSameXY(tangents[2], tangents[1], 0);
  EXPECT_LT(tangents[3].y, 0);
}

struct PieceCase {
  const char* name;
  tagsu_dPOINT p, q, tp, tq, guide;
};

class BezierPiecesThroughGuidesTest : public ::testing::TestWithParam<PieceCase> {};

// Whatever the tangents, the piece runs from P to Q and its handles sit on the end tangents.
TEST_P(BezierPiecesThroughGuidesTest, HandlesLieOnTheEndTangents) {
  const PieceCase& c = GetParam();
  DesignPointList path;
  const std::vector<tagsu_dPOINT> points = {c.p, c.q}, tangents = {c.tp, c.tq}, guides = {c.guide};
  BezierPiecesThroughGuides(path, guides, tangents, points);
  const auto out = Items(path);
  ASSERT_EQ(KindsOf(out), (std::vector<BYTE>{1, 3, 3, 0}));
  ExpectSameXY(out[0], c.p, 0);
  ExpectSameXY(out[3], c.q, 0);
  EXPECT_NEAR((out[1].x - c.p.x) * c.tp.y - (out[1].y - c.p.y) * c.tp.x, 0, 1e-9);
  EXPECT_NEAR((out[2].x - c.q.x) * c.tq.y - (out[2].y - c.q.y) * c.tq.x, 0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BezierPiecesThroughGuidesTest,
    ::testing::Values(PieceCase{"Crossing", Pt(0, 0), Pt(10, 0), Pt(1, 1), Pt(1, -1), Pt(5, 3)},
                      PieceCase{"VerticalStart", Pt(0, 0), Pt(10, 10), Pt(0, 1), Pt(1, 0), Pt(3, 7)},
                      PieceCase{"VerticalEnd", Pt(0, 0), Pt(10, 10), Pt(1, 0), Pt(0, 1), Pt(7, 3)},
                      PieceCase{"BothVertical", Pt(0, 0), Pt(10, 0), Pt(0, 1), Pt(0, -1), Pt(5, 5)},
                      PieceCase{"Parallel", Pt(0, 0), Pt(10, 5), Pt(2, 0), Pt(1, 0), Pt(5, 2.5)},
                      PieceCase{"ParallelAlongTheChord", Pt(0, 0), Pt(12, 0), Pt(1, 0), Pt(-1, 0), Pt(7, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the tangents cross, and on a straight chord, the piece passes through its guide at t = 1/2.
TEST(BezierPiecesThroughGuides, MeetsTheGuideHalfway) {
  const std::vector<std::vector<tagsu_dPOINT>> cases = {
      {Pt(0, 0), Pt(10, 0), Pt(1, 1), Pt(1, -1), Pt(5, 3)},
      {Pt(0, 0), Pt(12, 0), Pt(1, 0), Pt(-1, 0), Pt(7, 0)},
      {Pt(0, 0), Pt(10, 5), Pt(2, 0), Pt(1, 0), Pt(5, 2.5)},
  };
  for (const auto& c : cases) {
    DesignPointList path;
    const std::vector<tagsu_dPOINT> points = {c[0], c[1]}, tangents = {c[2], c[3]}, guides = {c[4]};
    BezierPiecesThroughGuides(path, guides, tangents, points);
    const auto out = Items(path);
    const XYd middle = BezierAt(out[0], out[1], out[2], out[3], 0.5);
    EXPECT_NEAR(middle.x, c[4].x, 1e-9);
    EXPECT_NEAR(middle.y, c[4].y, 1e-9);
  }
}

TEST(BezierPiecesThroughGuides, VerticalTangentsKeepHandlesOnTheEnds) {
  DesignPointList path;
  const std::vector<tagsu_dPOINT> points = {Pt(0, 0, 0, 1), Pt(10, 0)}, tangents = {Pt(0, 1), Pt(0, -1)},
                                  guides = {Pt(5, 5)};
  BezierPiecesThroughGuides(path, guides, tangents, points);
  const auto out = Items(path);
  ExpectSameXY(out[1], points[0], 0);
  ExpectSameXY(out[2], points[1], 0);
  EXPECT_EQ(out[0].mark, 1);  // the on-curve point keeps its mark
  EXPECT_EQ(out[1].mark, 0);
}

}  // namespace
}  // namespace kuv
