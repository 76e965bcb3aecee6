#include "kuv/stitch/columnengine/smart_corners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/path_offsets.h"
#include "kuv/stitch/columnengine/tests/column_rail_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;

constexpr double kPi = 3.141592653589793;

// The rails (d = 10 each side) of a path that turns at (100, 0) by 180 degrees less the opening: to the left for
// side +1, to the right for -1.
struct SharpColumn {
  AngleList angles;
  DesignPointList first, second;

  SharpColumn(double opening, double side) {
    const double turn = (180 - side * opening) * kDegree;
    const DesignPointList path = Vertices({{0, 0}, {100, 0}, {100 + 100 * std::cos(turn), 100 * std::sin(turn)}});
    ComputeVertexAngles(path, angles, 0);
    OffsetPathWithCorners(path, angles, 0, 10, 15 * kDegree, first);
    OffsetPathWithCorners(path, angles, 0, -10, 15 * kDegree, second);
  }
  double Corner() const { return angles.GetTail(); }
};

int CountRole(const DesignPointList& rail, BYTE role) {
  return int(std::count_if(rail.begin(), rail.end(), [&](const tagsu_dPOINT& p) { return p.mark == role; }));
}

TEST(ApplySmartCorners, SwitchesOffLeaveTheRails) {
  SharpColumn column(20, 1);
  const DesignPointList first = column.first, second = column.second;
  tagEffectParamBlock effects;
  effects.m_AngleEffect.m_bCap = 0;
  effects.m_AngleEffect.m_bMiter = 0;
  ApplySmartCorners(column.first, effects, column.second, column.angles);
  ExpectPoints(PointsOf(column.first), PointsOf(first), 0);
  EXPECT_EQ(Roles(column.first), Roles(first));
  EXPECT_EQ(Roles(column.second), Roles(second));

  effects.m_AngleEffect.m_bCap = 1;  // the default cap angle of 45 degrees takes the 20-degree corner
  ApplySmartCorners(column.first, effects, column.second, column.angles);
  EXPECT_EQ(CountRole(column.first, kRailCapCorner), 2);
  EXPECT_EQ(CountRole(column.second, kRailCapCut), 2);
}

TEST(ApplyCapCorners, CutsTheOuterRailAcrossTheInnerCorner) {
  for (const double side : {1.0, -1.0}) {
    SharpColumn column(20, side);
    // Exactly at the threshold the corner is treated.
    const double threshold = side > 0 ? column.Corner() : 2 * kPi - column.Corner();
    ApplyCapCorners(column.first, column.second, column.angles, threshold, 10);
    const DesignPointList& inner = side > 0 ? column.first : column.second;
    const DesignPointList& outer = side > 0 ? column.second : column.first;
    ASSERT_EQ(CountRole(inner, kRailCapCorner), 2) << side;
    ASSERT_EQ(CountRole(outer, kRailCapCut), 2);
    EXPECT_EQ(CountRole(outer, kRailCapOverlap), 1);
    EXPECT_EQ(CountRole(inner, kRailCapOverlap), 1);
    // Both cut points lie on the line through the inner corner square to the rung across it.
    const tagsu_dPOINT corner =
        *std::find_if(inner.begin(), inner.end(), [](const tagsu_dPOINT& p) { return p.mark == kRailCapCorner; });
    std::vector<tagsu_dPOINT> cuts;
    for (const tagsu_dPOINT& p : outer) {
      if (p.mark == kRailCapCut) cuts.push_back(p);
    }
    const double along =
        (cuts[0].x - corner.x) * (cuts[1].x - corner.x) + (cuts[0].y - corner.y) * (cuts[1].y - corner.y);
    EXPECT_LT(along, 0);  // on either side of the corner
    // The overlap point lies one overlap (10) past the first cut along the outer rail.
    const auto overlap = std::find_if(outer.begin(), outer.end(), [](const tagsu_dPOINT& p) { return p.mark == 7; });
    EXPECT_NEAR(PointDistance(*overlap, cuts[0]), 10, 1e-9);
  }
}

TEST(ApplyCapCorners, LeavesCornersItCannotCut) {
  // Above the threshold nothing happens.
  SharpColumn wide(40, 1);
  const auto before = PointsOf(wide.second);
  ApplyCapCorners(wide.first, wide.second, wide.angles, 30 * kDegree, 10);
  EXPECT_EQ(PointsOf(wide.second).size(), before.size());

  // The cut line through the inner corner (50, 10), square to the rung to (60, -10), misses the outer rail's
  // section before the corner: no point is inserted and no role changes.
  DesignPointList first = Vertices({{0, 10}, {50, 10}, {50, 10}, {50, 100}});
  DesignPointList second = Vertices({{0, -10}, {60, -10}, {60, -10}, {60, 100}});
  AngleList angles;
  angles.AddTail(kPi / 2);
  angles.AddTail(kPi / 2);
  ApplyCapCorners(first, second, angles, kPi / 2, 10);
  EXPECT_EQ(Roles(first), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(Roles(second), (std::vector<int>{1, 1, 1, 1}));
}

TEST(ApplyMitreCorners, TheFirstVertexIsNeverMitred) {
  DesignPointList first = Vertices({{0, 10}, {100, 10}});
  DesignPointList second = Vertices({{0, -10}, {100, -10}});
  AngleList angles;
  angles.AddTail(0.1);
  ApplyMitreCorners(first, second, angles, kPi / 2, 5);
  EXPECT_EQ(first.GetCount(), 2);
  EXPECT_EQ(second.GetCount(), 2);
}

TEST(ApplyMitreCorners, MitredCornersEndInTheSeamJoint) {
  for (const double side : {1.0, -1.0}) {
    SharpColumn column(20, side);
    DesignPointList& inner = side > 0 ? column.first : column.second;
    const DesignPointList& outer = side > 0 ? column.second : column.first;
    // The inner rail's corner was trimmed to one crossing (points 1 and 2), the outer one mitred (points 2, 3).
    const tagsu_dPOINT cornerPoint = At(inner, 2);
    const tagsu_dPOINT facing = At(outer, 3);
    ApplyMitreCorners(column.first, column.second, column.angles, 90 * kDegree, 5);

    EXPECT_EQ(CountRole(inner, kRailMitreCorner), 2) << side;
    EXPECT_EQ(CountRole(inner, kRailMitreEnd), 2);
    EXPECT_GT(CountRole(inner, kRailMitreArc), 3);
    // The section after the corner starts at the corner point; the three points before it are the joint: the
    // corner point, the seam point 1.0 off the rung's middle, the facing point.
    std::vector<tagsu_dPOINT> points(inner.begin(), inner.end());
    const auto last = std::find_if(points.rbegin(), points.rend(), [](const tagsu_dPOINT& p) { return p.mark == 4; });
    ASSERT_NE(last, points.rend());
    const std::size_t at = std::size_t(points.rend() - last) - 1;
    ASSERT_GE(at, 4u);
    const tagsu_dPOINT middle = Pt((cornerPoint.x + facing.x) / 2, (cornerPoint.y + facing.y) / 2);
    ExpectPoints({{points[at - 3].x, points[at - 3].y}, {points[at - 1].x, points[at - 1].y}},
                 {{cornerPoint.x, cornerPoint.y}, {facing.x, facing.y}}, 1e-9);
    EXPECT_NEAR(PointDistance(points[at - 2], middle), 1.0, 1e-9);
    EXPECT_EQ(points[at - 4].mark, kRailMitreEnd);
  }
}

TEST(ApplyMitreCorners, LeftCornersWithApartPointsRunAlongASecondArc) {
  // The inner rail's pieces end at (95, 10) and start again at (90, 15): the mitre runs from the facing point D
  // back along an arc to the corner point A.
  DesignPointList first = Vertices({{0, 10}, {95, 10}, {90, 15}, {90, 100}});
  DesignPointList second = Vertices({{0, -10}, {110, -10}, {110, -10}, {110, 100}});
  AngleList angles;
  angles.AddTail(kPi / 2);
  angles.AddTail(kPi / 2);
  ApplyMitreCorners(first, second, angles, kPi / 2, 5);
  std::vector<tagsu_dPOINT> points(first.begin(), first.end());
  const auto secondEnd =
      std::find_if(points.rbegin(), points.rend(), [](const tagsu_dPOINT& p) { return p.mark == kRailMitreEnd; });
  ASSERT_NE(secondEnd, points.rend());
  const std::size_t e2 = std::size_t(points.rend() - secondEnd) - 1;
  ExpectPoints({{points[e2 + 1].x, points[e2 + 1].y}}, {{110, -10}}, 1e-9);  // D, where the arc starts
  const tagsu_dPOINT& a = points[points.size() - 2];
  EXPECT_EQ(a.mark, kRailMitreCorner);
  EXPECT_GT(points.size() - 2, e2 + 2);  // arc points between D and A
  EXPECT_GT(PointDistance(points[points.size() - 3], a), 1e-6);
  EXPECT_LT(PointDistance(points[points.size() - 3], a), PointDistance(a, Pt(110, -10)));
}

}  // namespace
}  // namespace kuv::columnengine
