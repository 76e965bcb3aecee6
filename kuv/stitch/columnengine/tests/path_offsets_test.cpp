#include "kuv/stitch/columnengine/path_offsets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/corner_joins.h"
#include "kuv/stitch/columnengine/tests/column_rail_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;

constexpr double kPi = 3.141592653589793;

AngleList Angles(const DesignPointList& path, BYTE closed) {
  AngleList angles;
  ComputeVertexAngles(path, angles, closed);
  return angles;
}

DesignPointList Rail(const DesignPointList& path, BYTE closed, double d, double railAngle = 15 * kDegree) {
  DesignPointList rail;
  OffsetPathWithCorners(path, Angles(path, closed), closed, d, railAngle, rail);
  return rail;
}

TEST(ComputeVertexAngles, OpenPathsSkipTheirEndAndClosedPathsWrap) {
  const DesignPointList corner = Vertices({{0, 0}, {100, 0}, {100, 100}});
  ExpectNear(Values(Angles(corner, 0)), {kPi / 2, kPi / 2}, 1e-12);
  ExpectNear(Values(Angles(corner, 1)), {kPi / 4, kPi / 2, kPi / 4}, 1e-12);
  // A right turn opens beyond pi; a repeated vertex gets pi/2; points that are no vertices get no angle.
  ExpectNear(Values(Angles(Outline({Vertex(0, 0), Pt(50, 0), Vertex(100, 0), Vertex(100, 0), Vertex(100, -100)}), 0)),
             {kPi / 2, kPi / 2, kPi / 2}, 1e-12);
  ExpectNear(Values(Angles(Vertices({{0, 0}, {100, 0}, {100, -100}, {200, -100}}), 0)), {kPi / 2, 3 * kPi / 2, kPi / 2},
             1e-12);
}

TEST(OffsetPathSegments, EverySegmentGivesItsOwnEnds) {
  DesignPointList rail;
  OffsetPathSegments(
      Outline({Vertex(0, 0), Pt(50, 0), Pt(60, 20, kPointBezierControl), Vertex(100, 0), Vertex(100, 100)}), 0, 10,
      rail);
  // The inner point moves along the segment that leaves it (towards the control point); the control point gives
  // nothing; the vertex moves along the normal of the segment from the control point into it.
  const double s = 10 / std::sqrt(5.0);
  ExpectPoints(PointsOf(rail), {{0, 10}, {50 - 2 * s, s}, {100 + s, 2 * s}, {100 - 10, 0}, {90, 100}}, 1e-9);
  EXPECT_EQ(Roles(rail), (std::vector<int>{1, 0, 1, 1, 1}));

  rail.RemoveAll();
  OffsetPathSegments(Vertices({{0, 0}, {100, 0}, {100, 100}}), 1, 10, rail);
  EXPECT_EQ(rail.GetCount(), 6);  // the closing segment too
}

TEST(OffsetPathWithCorners, InnerCornersMeetAndOuterCornersGetAMitre) {
  // W = 2.0 mm, split evenly: d = 10 either side.
  const DesignPointList corner = Vertices({{0, 0}, {100, 0}, {100, 100}});
  const DesignPointList first = Rail(corner, 0, 10);
  ExpectPoints(PointsOf(first), {{0, 10}, {90, 10}, {90, 10}, {90, 100}}, 1e-9);
  EXPECT_EQ(Roles(first), (std::vector<int>{1, 1, 1, 1}));
  // The mitre point lies on the outer bisector on the right rail of a left turn too.
  const DesignPointList second = Rail(corner, 0, -10);
  ExpectPoints(PointsOf(second), {{0, -10}, {100, -10}, {110, -10}, {110, -10}, {110, 0}, {110, 100}}, 1e-9);
  EXPECT_EQ(Roles(second), (std::vector<int>{1, 0, 1, 1, 0, 1}));

  // Straight on: the left rail keeps A, M, M, B; the right rail's corner points merge.
  const DesignPointList straight = Vertices({{0, 0}, {50, 0}, {100, 0}});
  const DesignPointList left = Rail(straight, 0, 10);
  ExpectPoints(PointsOf(left), {{0, 10}, {50, 10}, {50, 10}, {50, 10}, {50, 10}, {100, 10}}, 1e-9);
  EXPECT_EQ(Roles(left), (std::vector<int>{1, 0, 1, 1, 0, 1}));
  const DesignPointList right = Rail(straight, 0, -10);
  ExpectPoints(PointsOf(right), {{0, -10}, {50, -10}, {50, -10}, {100, -10}}, 1e-9);
  EXPECT_EQ(Roles(right), (std::vector<int>{1, 2, 2, 1}));
}

TEST(OffsetPathWithCorners, ShortInnerPiecesCollapseOntoTheOtherPiece) {
  // The incoming segment (10 long) is shorter than the offset: the offset pieces do not cross, and the whole
  // incoming piece collapses onto the point of the outgoing piece nearest its start.
  const DesignPointList path = Vertices({{0, 0}, {10, 0}, {10, 100}});
  DesignPointList rail;
  OffsetPathSegments(path, 0, 30, rail);
  AngleList angles;
  ComputeVertexAngles(path, angles, 0);
  JoinOffsetCorners(path, angles, 0, 30, 15 * kDegree, rail);
  ExpectPoints(PointsOf(rail), {{-20, 30}, {-20, 30}, {-20, 30}, {-20, 100}}, 1e-9);
  EXPECT_EQ(Roles(rail), (std::vector<int>{2, 2, 2, 1}));
}

TEST(OffsetPathWithCorners, SharpOuterCornersAreCappedByTheRailAngle) {
  // A turn whose opening on the outer side is 20 or 40 degrees: at a rail angle of 30 degrees the first is capped,
  // the second mitred. A right turn has the left rail (d > 0) outside, a left turn the right rail (d < 0); on both
  // the cap and the mitre lie beyond the corner, on the outer bisector.
  for (const double side : {1.0, -1.0}) {
    for (const double opening : {20.0, 40.0}) {
      const double turn = (180 + side * opening) * kDegree;
      const DesignPointList path = Vertices({{0, 0}, {100, 0}, {100 + 100 * std::cos(turn), 100 * std::sin(turn)}});
      const DesignPointList rail = Rail(path, 0, 10 * side, 30 * kDegree);
      // The outer bisector leaves the vertex at half the opening from the incoming direction.
      const double bisector = side * opening / 2 * kDegree;
      const auto joints = std::count_if(rail.begin(), rail.end(), [](const tagsu_dPOINT& p) { return p.mark == 2; });
      if (opening < 30) {
        // The cap's ends lie L = d / sin(15 degrees) from the vertex, 20 degrees apart; its tip (where one half
        // ends and the other starts) lies half their distance beyond their middle.
        ASSERT_EQ(joints, 2);
        const tagsu_dPOINT tip =
            *std::find_if(rail.begin(), rail.end(), [](const tagsu_dPOINT& p) { return p.mark == 2; });
        const double reach = 10 / std::sin(15 * kDegree);
        const double far = reach * (std::cos(10 * kDegree) + std::sin(10 * kDegree));
        ExpectPoints({{tip.x, tip.y}}, {{100 + far * std::cos(bisector), far * std::sin(bisector)}}, 1e-6);
      } else {
        EXPECT_EQ(joints, 0);
        ASSERT_EQ(rail.GetCount(), 6);
        const double far = 10 / std::sin(20 * kDegree);
        const XY mitre{100 + far * std::cos(bisector), far * std::sin(bisector)};
        ExpectPoints({{At(rail, 2).x, At(rail, 2).y}, {At(rail, 3).x, At(rail, 3).y}}, {mitre, mitre}, 1e-9);
      }
    }
  }
}

TEST(OffsetPathWithCorners, ClosedRailsEndOnTheirFirstPoint) {
  for (const double d : {10.0, -10.0}) {
    const DesignPointList rail = Rail(Vertices({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), 1, d);
    ASSERT_GT(rail.GetCount(), 2);
    EXPECT_EQ(rail.GetHead().x, rail.GetTail().x);
    EXPECT_EQ(rail.GetHead().y, rail.GetTail().y);
  }
  // d = 0 leaves the corners as the segments gave them.
  EXPECT_EQ(Rail(Vertices({{0, 0}, {100, 0}, {100, 100}}), 0, 0).GetCount(), 4);
  EXPECT_TRUE(Rail(DesignPointList(), 0, 10).IsEmpty());
}

}  // namespace
}  // namespace kuv::columnengine
