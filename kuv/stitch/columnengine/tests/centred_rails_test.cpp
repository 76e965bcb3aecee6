#include "kuv/stitch/columnengine/centred_rails.h"

#include <gtest/gtest.h>

#include "kuv/model/globals.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;
using kuv::test::Outline;

tagsu_dPOINT Vertex(double x, double y) { return Pt(x, y, 0, 1); }

DesignPointList Rail(const DesignPointList& path, BYTE closed, double d, BYTE mode,
                     const DesignPointList* reference = nullptr) {
  DesignPointList rail;
  BuildCentredRail(path, closed, d, rail, mode, reference);
  return rail;
}

TEST(BuildCentredRail, OffsetsEachSegmentToTheLeft) {
  const DesignPointList straight = Outline({Vertex(0, 0), Vertex(100, 0)});
  const DesignPointList rail = Rail(straight, 0, 5, kCentredRailUnjoined);
  ExpectPoints(PointsOf(rail), {{0, 5}, {100, 5}}, 1e-12);
  EXPECT_EQ(rail.GetHead().mark, 1);
  EXPECT_TRUE(Rail(DesignPointList(), 0, 5, kCentredRailFirst).IsEmpty());
}

TEST(BuildCentredRail, JoinedModesMeetAtTheCrossingOfTheirSegments) {
  const DesignPointList corner = Outline({Vertex(0, 0), Vertex(100, 0), Vertex(100, 100)});
  ExpectPoints(PointsOf(Rail(corner, 0, 10, kCentredRailFirst)), {{0, 10}, {90, 10}, {90, 10}, {90, 100}}, 1e-9);
  ExpectPoints(PointsOf(Rail(corner, 0, 10, kCentredRailUnjoined)), {{0, 10}, {100, 10}, {90, 0}, {90, 100}}, 1e-9);
  // On the outer side the segments do not cross and stay apart; a closed path adds its closing segment.
  ExpectPoints(PointsOf(Rail(corner, 1, -10, kCentredRailSecond)),
               {{0, -10}, {100, -10}, {110, 0}, {110, 100}, {92.9289, 107.0711}, {-7.0711, 7.0711}}, 1e-4);
}

TEST(BuildCentredRail, InnerCurvePointsGiveNoSegmentsOfTheirOwn) {
  const DesignPointList arc = Outline({Vertex(0, 0), Pt(30, 10), Pt(60, 10), Vertex(90, 0)});
  ExpectPoints(PointsOf(Rail(arc, 0, 1, kCentredRailUnjoined)), {{60.3162, 10.9487}, {90.3162, 0.9487}}, 1e-4);
  // A Bezier piece is offset along its chord, its control points passed over.
  const DesignPointList bezier = Outline({Pt(0, 0, kPointBezier, 1), Pt(0, 5, kPointBezierControl),
                                          Pt(10, 5, kPointBezierControl), Pt(10, 0, kPointBezierInRun, 1)});
  ExpectPoints(PointsOf(Rail(bezier, 0, 2, kCentredRailUnjoined)), {{0, 2}, {10, 2}}, 1e-12);
}

TEST(BuildCentredRail, AReferenceRailCleansTheRailAgainstIt) {
  const double saved = g_dColumnWidthTwice;
  g_dColumnWidthTwice = 60;
  const DesignPointList corner = Outline({Vertex(0, 0), Vertex(100, 0), Vertex(100, 100)});
  const DesignPointList centre = Rail(corner, 0, 0, kCentredRailUnjoined);
  // The outer corner's rungs meet on the centre's doubled corner point: the corner collapses onto one rung.
  ExpectPoints(PointsOf(Rail(corner, 0, -10, kCentredRailSecond, &centre)), {{0, -10}, {110, 0}, {110, 0}, {110, 100}},
               1e-9);
  g_dColumnWidthTwice = saved;
}

}  // namespace
}  // namespace kuv::columnengine
