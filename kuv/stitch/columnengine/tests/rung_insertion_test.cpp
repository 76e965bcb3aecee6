#include "kuv/stitch/columnengine/rung_insertion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/stitch/columnengine/tests/column_rail_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;

constexpr double kPi = 3.141592653589793;

struct Column {
  DesignPointList centre = Vertices({{0, 0}, {100, 0}});
  DesignPointList first = Vertices({{0, 15}, {100, 15}});
  DesignPointList second = Vertices({{0, -15}, {100, -15}});
  AngleList angles;

  Column() { angles.AddTail(kPi / 2); }
  void Insert(double fraction) { InsertRailRungs(centre, angles, fraction, first, second); }
};

TEST(InsertRailRungs, CornerFractionPlacesTwoRungsOrOneInTheMiddle) {
  Column quarter;
  quarter.Insert(0.25);
  ExpectNear(Xs(quarter.first), {0, 25, 75, 100}, 1e-9);
  ExpectNear(Xs(quarter.second), {0, 25, 75, 100}, 1e-9);
  EXPECT_EQ(Roles(quarter.first), (std::vector<int>{1, 10, 10, 1}));
  EXPECT_EQ(Roles(quarter.second), (std::vector<int>{1, 10, 10, 1}));
  EXPECT_EQ(quarter.centre.GetCount(), 2);

  Column middle;
  middle.Insert(0.5);
  ExpectNear(Xs(middle.first), {0, 50, 100}, 1e-9);
  ExpectNear(Xs(middle.second), {0, 50, 100}, 1e-9);
  EXPECT_EQ(At(middle.second, 1).mark, kRailRung);
}

TEST(InsertRailRungs, MiddleRungLeansWithTheEndAnglesAndRungsComeInPairs) {
  // p = 1: the rung leans from the perpendicular by (A' - A) / 4 = pi / 8.
  Column leaning;
  leaning.angles.AddTail(kPi);
  leaning.Insert(1.0);
  const double run = 15 / std::tan(3 * kPi / 8);
  ExpectNear(Xs(leaning.first), {0, 50 + run, 100}, 1e-9);
  ExpectNear(Xs(leaning.second), {0, 50 - run, 100}, 1e-9);

  // The second rail stops at x = 50: the rung at 75 would meet only the first rail and is left out.
  Column shorter;
  shorter.second = Vertices({{0, -15}, {50, -15}});
  shorter.Insert(0.25);
  ExpectNear(Xs(shorter.first), {0, 25, 100}, 1e-9);
  ExpectNear(Xs(shorter.second), {0, 25, 50}, 1e-9);

  Column empty;
  empty.centre.RemoveAll();
  empty.Insert(0.25);
  EXPECT_EQ(empty.first.GetCount(), 2);
}

TEST(InsertRailRungs, CappedCornerStartsPairWithTheCutPoint) {
  // The first rail starts at a capped corner: the second rail's section starts at its cut point, and the centre
  // section is cut back to the line between them.
  Column capped;
  capped.first = Outline({Role(0, 15, kRailCapCorner), Role(100, 15, kRailVertex)});
  capped.second = Outline({Role(0, -15, kRailVertex), Role(20, -15, kRailCapCut), Role(100, -15, kRailVertex)});
  capped.Insert(0.5);
  ExpectPoints(PointsOf(capped.centre), {{0, 0}, {10, 0}, {100, 0}}, 1e-9);
  ExpectNear(Xs(capped.first), {0, 55, 100}, 1e-9);
  ExpectNear(Xs(capped.second), {0, 20, 55, 100}, 1e-9);
}

TEST(RailMeasures, DistanceAlongSpanLengthAndDiagonal) {
  const DesignPointList rail = Vertices({{0, 0}, {30, 0}, {30, 40}});
  tagsu_dPOINT point;
  double direction = 0;
  PointAtRailDistance(rail, rail.GetHeadPosition(), rail.GetTailPosition(), true, 50, point, direction);
  ExpectPoints({{point.x, point.y}}, {{30, 20}}, 1e-12);
  EXPECT_NEAR(direction, kPi / 2, 1e-12);
  PointAtRailDistance(rail, rail.GetTailPosition(), rail.GetHeadPosition(), false, 200, point, direction);
  ExpectPoints({{point.x, point.y}}, {{0, 0}}, 0);  // beyond the end: the limit
  EXPECT_NEAR(direction, kPi, 1e-12);
  PointAtRailDistance(rail, rail.GetHeadPosition(), rail.GetHeadPosition(), true, 5, point, direction);
  EXPECT_EQ(direction, 0);

  EXPECT_EQ(RailSpanLength(rail, rail.GetHeadPosition(), rail.GetTailPosition()), 70);
  EXPECT_EQ(RailPairDiagonal(rail, Vertices({{-30, 0}})), std::hypot(60, 40));
  EXPECT_EQ(RailPairDiagonal(DesignPointList(), rail), 0);
}

}  // namespace
}  // namespace kuv::columnengine
