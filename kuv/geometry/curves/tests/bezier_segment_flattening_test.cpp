#include "kuv/geometry/curves/bezier_segment_flattening.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kuv/geometry/curves/cube_bezier.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

TEST(CubeBezier, FlatAndLoopingPiecesKeepTheirControlPoints) {
  CubeBezier straight(0, 0, 10, 0, 20, 0, 30, 0, 1);
  ASSERT_EQ(straight.Flatten(), 1);
  EXPECT_EQ(straight.Points().size(), 4u);
  CubeBezier loop(0, 0, 50, 50, -50, 50, 0, 0, 1);
  ASSERT_EQ(loop.Flatten(), 1);
  EXPECT_EQ(loop.Points().size(), 4u);
}

TEST(CubeBezier, CurvedPieceIsRefinedIntoFlatPieces) {
  const double tolerance = 2;
  CubeBezier curve(0, 0, 0, 1000, 1000, 1000, 1000, 0, tolerance);
  ASSERT_EQ(curve.Flatten(), 1);
  const std::vector<dBPoint>& p = curve.Points();
  ASSERT_GT(p.size(), 4u);
  ASSERT_EQ((p.size() - 1) % 3, 0u);
  EXPECT_EQ(p.front(), (dBPoint{0, 0, 0}));
  EXPECT_EQ(p.back(), (dBPoint{1000, 0, 0}));
  for (size_t i = 0; i + 3 < p.size(); i += 3) {
    EXPECT_LE(DistanceToChord(p[i], p[i + 3], p[i + 1]), tolerance) << i;
    EXPECT_LE(DistanceToChord(p[i], p[i + 3], p[i + 2]), tolerance) << i;
  }
}

TEST(CubeBezier, ToleranceThatCannotEndTheHalvingIsRefused) {
  for (double tolerance : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    CubeBezier curve(0, 0, 0, 10, 10, 10, 10, 0, tolerance);
    EXPECT_EQ(curve.Flatten(), 0) << tolerance;
    EXPECT_EQ(curve.Points().size(), 4u);
  }
  CubeBezier tiny(0, 0, 0, 10, 10, 10, 10, 0, 1e-300);
  EXPECT_EQ(tiny.Flatten(), 1);
}

TEST(FlattenBezierSegment, OnlyFourPointSegmentsAreFlattened) {
  DesignPointList out;
  FlattenBezierSegment(test::Polyline({{0, 0}, {1, 1}, {2, 0}}), 0.4, out);
  FlattenBezierSegment(test::Polyline({{0, 0}, {1, 1}, {2, 0}, {3, 3}, {4, 4}}), 0.4, out);
  EXPECT_EQ(out.GetCount(), 0);
}

TEST(FlattenBezierSegment, StraightSegmentGivesItsQuantisedControlPoints) {
  DesignPointList out;
  FlattenBezierSegment(test::Polyline({{-5, 2}, {-1.234, 2}, {3.37, 2}, {5, 2}}), 0.4, out);
  const std::vector<tagsu_dPOINT> points = test::Items(out);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_DOUBLE_EQ(points[1].x, -5 + 3.8);
  EXPECT_DOUBLE_EQ(points[2].x, -5 + 8.4);
  for (const tagsu_dPOINT& p : points) {
    EXPECT_EQ(p.kind, 0);
    EXPECT_EQ(p.mark, 0);
  }
}

TEST(FlattenBezierSegment, CurveEndsOnTheSegmentsEnds) {
  DesignPointList out;
  out.AddTail(test::Pt(99, 99));
  FlattenBezierSegment(test::Polyline({{0, 0}, {0, 100}, {100, 100}, {100, 0}}), 0.4, out);
  const std::vector<tagsu_dPOINT> points = test::Items(out);
  ASSERT_GT(points.size(), 10u);
  EXPECT_EQ(points[0].x, 99);  // appended, not replaced
  EXPECT_DOUBLE_EQ(points[1].x, 0);
  EXPECT_DOUBLE_EQ(points.back().x, 100);
  EXPECT_DOUBLE_EQ(points.back().y, 0);
  for (size_t i = 1; i < points.size(); ++i) EXPECT_LE(points[i].y, 100) << i;
}

TEST(CubeBezier, PointListArchiveForm) {
  dBPointList list;
  list.AddTail(dBPoint{1.5, -2, 7});
  list.AddTail(dBPoint{0, 3, 0});
  const plat::test::ByteVector bytes = test::Store(list);
  ASSERT_EQ(bytes.size(), 2u + 2 * 24);  // a 16-bit count, then 24 bytes a point
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[2 + 16], 7);  // the flag follows x and y
  dBPointList loaded;
  test::Load(bytes, loaded);
  ASSERT_EQ(loaded.GetCount(), 2);
  EXPECT_EQ(loaded.GetHead(), (dBPoint{1.5, -2, 7}));
}

TEST(FlattenBezierSegment, MarkedFormMarksEveryPoint) {
  DesignPointList out;
  FlattenBezierSegmentMarked(test::Polyline({{0, 0}, {0, 100}, {100, 100}, {100, 0}}), out, 0.4);
  ASSERT_GT(out.GetCount(), 4);
  for (const tagsu_dPOINT& p : out) EXPECT_EQ(p.mark, 1);
}

TEST(IsPointNearBezierSegment, NearMeansStrictlyBelowTheLimit) {
  const DesignPointList straight = test::Polyline({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  EXPECT_EQ(IsPointNearBezierSegment(straight, 30, 2, 2.0), 0);  // exactly at the limit from the end
  EXPECT_EQ(IsPointNearBezierSegment(straight, 30, 2, 2.0001), 1);
  EXPECT_EQ(IsPointNearBezierSegment(straight, 15, 1.99, 2.0), 1);
  EXPECT_EQ(IsPointNearBezierSegment(test::Polyline({{0, 0}, {10, 0}, {20, 0}}), 5, 0, 2.0), 0);
}

TEST(BuildSpiralCurve, TwelvePointsPerTurn) {
  DesignPointList out;
  out.AddTail(test::Pt(1, 1));
  BuildSpiralCurve(0, 0, 0, out, 100, 100, 0, 0, 0);
  EXPECT_TRUE(out.IsEmpty());

  BuildSpiralCurve(0, 0, 1, out, 40, 30, 0, 0, 0);
  const std::vector<tagsu_dPOINT> points = test::Items(out);
  ASSERT_EQ(points.size(), 13u);
  EXPECT_EQ(points[0].kind, kPointIgnored);
  for (size_t i = 1; i < points.size(); ++i) EXPECT_EQ(points[i].kind, i % 3 == 0 ? 15 : kPointCurveLeadIn) << i;
  // The centre, then one vertex on each half-axis per quarter, ending at the outer corner of the last quarter.
  EXPECT_DOUBLE_EQ(points[0].x, 20);
  EXPECT_DOUBLE_EQ(points[0].y, 10);
  EXPECT_DOUBLE_EQ(points.back().x, 40);
  EXPECT_DOUBLE_EQ(points.back().y, 10);

  // With a given pitch the second corner is ignored.
  DesignPointList pitched, other;
  BuildSpiralCurve(0, 0, 2, pitched, 40, 30, 1, 1, 1);
  BuildSpiralCurve(0, 0, 2, other, 5, 5, 1, 1, 1);
  EXPECT_EQ(pitched.GetCount(), 25);
  EXPECT_EQ(test::Items(pitched).back().x, test::Items(other).back().x);
}

}  // namespace
}  // namespace kuv
