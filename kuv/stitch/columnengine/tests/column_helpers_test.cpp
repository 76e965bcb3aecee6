#include <gtest/gtest.h>

#include <cmath>

#include "kuv/stitch/columnengine/column_points.h"
#include "kuv/stitch/columnengine/point_list_copies.h"
#include "kuv/stitch/columnengine/polyline_division.h"
#include "kuv/stitch/columnengine/rail_roles.h"
#include "kuv/stitch/columnengine/rail_searches.h"
#include "kuv/stitch/columnengine/tests/running_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;
using kuv::test::Outline;
using kuv::test::Polyline;

std::vector<int> Roles(const DesignPointList& list) {
  std::vector<int> roles;
  for (const tagsu_dPOINT& p : list) roles.push_back(p.mark);
  return roles;
}

tagsu_dPOINT Role(double x, double y, BYTE role) { return Pt(x, y, 0, role); }

TEST(PointOnSegmentAtRadius, TakesTheSolutionNearestTheSegmentStart) {
  tagsu_dPOINT out;
  // P on the segment, r shorter than both end distances: the point between Q and P.
  ASSERT_TRUE(PointOnSegmentAtRadius(Pt(50, 0), Pt(0, 0), Pt(100, 0), 10, out));
  ExpectPoints({{out.x, out.y}}, {{40, 0}}, 1e-9);
  // Only the far solution lies on the segment.
  ASSERT_TRUE(PointOnSegmentAtRadius(Pt(0, 0), Pt(0, 0), Pt(100, 0), 30, out));
  ExpectPoints({{out.x, out.y}}, {{30, 0}}, 1e-9);
  // Off to the side: the circle about (50, 30) of radius 50 meets the x axis at 10 and 90.
  ASSERT_TRUE(PointOnSegmentAtRadius(Pt(50, 30), Pt(0, 0), Pt(100, 0), 50, out));
  ExpectPoints({{out.x, out.y}}, {{10, 0}}, 1e-9);
  EXPECT_FALSE(PointOnSegmentAtRadius(Pt(50, 30), Pt(0, 0), Pt(100, 0), 20, out));  // misses the line
  EXPECT_FALSE(PointOnSegmentAtRadius(Pt(0, 0), Pt(0, 0), Pt(100, 0), 150, out));   // beyond the end
}

TEST(SegmentsCross, CrossOnlyWithinBothAndNeverWhenParallel) {
  tagsu_dPOINT out;
  ASSERT_TRUE(SegmentsCross(Pt(0, 0), Pt(10, 10), Pt(0, 10), Pt(10, 0), out));
  ExpectPoints({{out.x, out.y}}, {{5, 5}}, 1e-12);
  EXPECT_TRUE(SegmentsCross(Pt(0, 0), Pt(10, 0), Pt(10, 0), Pt(10, 5), out));  // touching ends
  EXPECT_FALSE(SegmentsCross(Pt(0, 0), Pt(10, 0), Pt(20, -5), Pt(20, 5), out));
  EXPECT_FALSE(SegmentsCross(Pt(0, 0), Pt(10, 0), Pt(5, 0), Pt(15, 0), out));  // overlapping, parallel
}

TEST(RailSearches, SectionsCornerPiecesAndMarkers) {
  DesignPointList rail = Outline({Role(0, 0, 1), Role(5, 0, 0), Role(10, 0, 1), Role(10, 0, 1), Role(10, 5, 6),
                                  Role(10, 10, 10), Role(10, 20, 1)});
  POSITION start = nullptr, end = nullptr;
  FindRailSection(rail, rail.GetHeadPosition(), start, end);
  EXPECT_EQ(start, rail.FindIndex(0));
  EXPECT_EQ(end, rail.FindIndex(2));
  FindRailSection(rail, rail.FindIndex(3), start, end);
  EXPECT_EQ(end, rail.FindIndex(6));
  FindRailSection(rail, rail.FindIndex(4), start, end);
  EXPECT_EQ(start, nullptr);

  const CornerPieces corner = FindCornerPieces(rail, rail.FindIndex(3));
  EXPECT_EQ(corner.incomingStart, rail.FindIndex(0));
  EXPECT_EQ(corner.incomingEnd, rail.FindIndex(2));
  EXPECT_EQ(corner.outgoingStart, rail.FindIndex(3));
  EXPECT_EQ(corner.outgoingEnd, rail.FindIndex(6));
  const CornerPieces atHead = FindCornerPieces(rail, rail.GetHeadPosition());  // backwards from the last point
  EXPECT_EQ(atHead.incomingEnd, rail.FindIndex(6));
  EXPECT_EQ(atHead.incomingStart, rail.FindIndex(3));

  tagsu_dPOINT found;
  EXPECT_EQ(FindMarkedPoint(rail, rail.FindIndex(3), rail.FindIndex(6), true, found), rail.FindIndex(4));
  EXPECT_EQ(found.y, 5);
  EXPECT_EQ(FindMarkedPoint(rail, rail.FindIndex(5), rail.FindIndex(6), true, found), rail.FindIndex(5));
  EXPECT_EQ(FindRungPoint(rail, rail.FindIndex(6), rail.FindIndex(0), false, found), rail.FindIndex(5));
  EXPECT_EQ(FindRungPoint(rail, rail.FindIndex(0), rail.FindIndex(5), true, found), nullptr);

  DesignPointList mitre =
      Outline({Role(0, 0, 4), Role(1, 0, 8), Role(2, 0, 9), Role(3, 0, 9), Role(4, 0, 8), Role(5, 0, 4)});
  EXPECT_EQ(FindPointBeforeMarker(mitre, mitre.FindIndex(5), true), mitre.FindIndex(4));
  EXPECT_EQ(FindPointBeforeMarker(mitre, mitre.FindIndex(0), false), mitre.FindIndex(1));
  EXPECT_EQ(FindPointBeforeMarker(mitre, mitre.FindIndex(4), false), mitre.FindIndex(5));  // list ends first
  EXPECT_EQ(FindPointBeforeMarker(mitre, nullptr, false), nullptr);
}

TEST(RailSearches, InsertPointAtRadiusAndRailCrossings) {
  DesignPointList rail = Polyline({{0, 0}, {10, 0}, {10, 20}});
  const POSITION inserted = InsertPointAtRadius(rail, rail.GetHeadPosition(), rail.GetTailPosition(), true, 15);
  ASSERT_EQ(rail.GetCount(), 4);
  EXPECT_EQ(inserted, rail.FindIndex(2));
  EXPECT_NEAR(rail.GetAt(inserted).y, std::sqrt(125.0), 1e-9);
  EXPECT_EQ(InsertPointAtRadius(rail, rail.GetHeadPosition(), rail.GetTailPosition(), true, 99),
            rail.GetTailPosition());

  POSITION node = nullptr;
  tagsu_dPOINT crossing;
  ASSERT_TRUE(FindRailCrossing(rail, rail.GetTailPosition(), rail.GetHeadPosition(), false, Pt(5, 30), Pt(15, 0), node,
                               crossing));
  EXPECT_EQ(node, rail.FindIndex(2));  // walking back, the segment ends at the inserted point
  EXPECT_NEAR(crossing.y, 15, 1e-9);
  EXPECT_FALSE(FindRailCrossing(rail, rail.GetHeadPosition(), rail.GetTailPosition(), true, Pt(-5, 5), Pt(5, 5), node,
                                crossing));
}

TEST(AppendPointList, DirectionsEveryOtherAndSelf) {
  const DesignPointList five = Polyline({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
  DesignPointList out;
  AppendPointList(five, out, false, true);
  ExpectNear(Xs(out), {5, 3, 1}, 0);
  out.RemoveAll();
  AppendPointList(five, out, true, false);
  ExpectNear(Xs(out), {1, 2, 3, 4, 5}, 0);
  AppendPointList(out, out, true, true);
  ExpectNear(Xs(out), {1, 2, 3, 4, 5, 1, 3, 5}, 0);

  DesignPointList from;
  AppendPointsFrom(five, five.FindIndex(3), from);
  ExpectNear(Xs(from), {4, 5}, 0);
}

TEST(DividePolylineEvenly, CountAndStepModes) {
  const DesignPointList line = Polyline({{0, 0}, {100, 0}});
  struct Case {
    int count;
    bool countMode;
    double step, first;
    std::vector<double> xs;
    std::vector<int> roles;
  } cases[] = {
      {5, true, 0, 0, {0, 25, 50, 75, 100}, {0, 1, 1, 1, 0}},
      {5, true, 0, 25, {25, 50, 75, 100, 100}, {0, 1, 1, 1, 0}},  // padded with a copy of the end
      {3, true, 0, 0, {0, 50, 100}, {0, 1, 0}},
      {0, false, 300, 10, {10, 100}, {0, 0}},  // shorter than half a step: no step after the first distance
      {0, false, 30, 0, {0, 33.3333, 66.6667, 100}, {0, 1, 1, 0}},
      {1, true, 0, 40, {0}, {0}},
  };
  for (const Case& c : cases) {
    DesignPointList out;
    DividePolylineEvenly(line, out, c.count, c.countMode, c.step, c.first);
    ExpectNear(Xs(out), c.xs, 1e-3);
    EXPECT_EQ(Roles(out), c.roles);
  }
}

TEST(DividePolylineEvenly, DegenerateInputMakesNothingOrTheFirstPoint) {
  DesignPointList out;
  DividePolylineEvenly(DesignPointList(), out, 5, true, 0, 0);
  EXPECT_TRUE(out.IsEmpty());
  const DesignPointList line = Polyline({{0, 0}, {100, 0}});
  for (const double step : {0.0, -4.0, std::nan(""), 1e-300}) {
    DividePolylineEvenly(line, out, 0, false, step, 0);
    EXPECT_TRUE(out.IsEmpty()) << step;
  }
  // No length: the first point, then copies of the end up to the count.
  DividePolylineEvenly(Polyline({{7, 7}, {7, 7}}), out, 3, true, 0, 0);
  ExpectNear(Xs(out), {7, 7, 7}, 0);
}

}  // namespace
}  // namespace kuv::columnengine
