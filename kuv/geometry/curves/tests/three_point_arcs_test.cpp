#include "kuv/geometry/curves/three_point_arcs.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "kuv/geometry/curves/bezier_arc_helpers.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

constexpr double k = kBezierKappa;

TEST(GetThreePointCircle, CentreRadiusAndPointsInALine) {
  double cx = 0, cy = 0, r = 0;
  ASSERT_EQ(GetThreePointCircle(3, 5, 7, 4, 6, 2, cx, cy, r), 0);
  EXPECT_NEAR(cx, 5.3333, 1e-4);
  EXPECT_NEAR(cy, 3.6667, 1e-4);
  EXPECT_NEAR(r, 2.3570, 1e-4);
  EXPECT_EQ(GetThreePointCircle(0, 1, 2, 0, 1, 2, cx, cy, r), -1);
  EXPECT_EQ(GetThreePointCircle(0, 3, 1, 0, 3, 1, cx, cy, r), -1);  // middle beyond the end: still no circle
}

TEST(GetThreePointArcBox, GrowsByTheAxisPointsTheArcSweeps) {
  tagxypoint min, max;
  GetThreePointArcBox({1, 0}, {-1, 0}, {0, 1}, min, max);
  EXPECT_NEAR(min.x, -1, 1e-9);
  EXPECT_NEAR(min.y, -1, 1e-9);
  EXPECT_NEAR(max.x, 1, 1e-9);
  EXPECT_NEAR(max.y, 1, 1e-9);
  GetThreePointArcBox({1, 0}, {0, 1}, {-1, 0}, min, max);  // the upper half only
  EXPECT_NEAR(min.y, 0, 1e-9);
  EXPECT_NEAR(max.y, 1, 1e-9);
}

TEST(ThreePointArcToBeziers, HalfCircleAndNearlyStraightArc) {
  tagxypoint middle{0, 1};
  std::array<tagxypoint, 7> out{};
  EXPECT_EQ(ThreePointArcToBeziers({1, 0}, middle, {-1, 0}, out), 1);
  const double want[7][2] = {{1, 0}, {1, k}, {k, 1}, {0, 1}, {-k, 1}, {-1, k}, {-1, 0}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR(out[i].x, want[i][0], 1e-9) << i;
    EXPECT_NEAR(out[i].y, want[i][1], 1e-9) << i;
  }

  tagxypoint flat{0.955, 0.296};
  EXPECT_EQ(ThreePointArcToBeziers({1, 0}, flat, {0, 1}, out), 1);
  EXPECT_NEAR(out[1].x, (1 + 0.955) / 2, 1e-12);
  EXPECT_NEAR(out[5].y, (1 + 0.296) / 2, 1e-12);

  tagxypoint same{1, 0};
  EXPECT_EQ(ThreePointArcToBeziers({1, 0}, same, {0, 1}, out), 0);
}

TEST(ThreePointArcToBeziers, AHalfBeyondPiMovesTheMiddle) {
  // 210 degrees counter-clockwise from 0 with the middle at 200 degrees: the middle moves to 105 degrees.
  const auto at = [](double degrees) {
    const double a = degrees * kPi / 180;
    return tagxypoint{std::cos(a), std::sin(a)};
  };
  tagxypoint middle = at(200);
  std::array<tagxypoint, 7> out{};
  ThreePointArcToBeziers(at(0), middle, at(210), out);
  EXPECT_NEAR(middle.x, at(105).x, 1e-9);
  EXPECT_NEAR(middle.y, at(105).y, 1e-9);
  EXPECT_NEAR(out[3].x, middle.x, 1e-12);
}

TEST(ArcRecordToBezierPoints, EndKindFourBecomesOne) {
  const std::array<tagsu_dPOINT, 3> arc = {Pt(1, 0, 4), Pt(0, 1, 5), Pt(-1, 0, 4, 1)};
  std::array<tagsu_dPOINT, 7> out{};
  ArcRecordToBezierPoints(out, arc);
  const BYTE kinds[7] = {1, 3, 3, 2, 3, 3, 1};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(out[i].kind, kinds[i]) << i;
  EXPECT_EQ(out[6].mark, 1);
  EXPECT_NEAR(out[2].x, k, 1e-9);

  const std::array<tagsu_dPOINT, 3> plain = {Pt(1, 0, 4), Pt(0, 1, 5), Pt(-1, 0, 0)};
  DesignPointList list;
  list.AddTail(Pt(9, 9));
  ShapeRecordToOutline(plain, list);
  ASSERT_EQ(list.GetCount(), 7);
  EXPECT_EQ(list.GetTail().kind, 0);
}

TEST(ArcControlPoints, WritesTheMovedMiddleBack) {
  // 270 degrees through the bottom; the middle at -30 degrees leaves 240 for the second half.
  std::array<tagsu_dPOINT, 3> arc = {Pt(1, 0), Pt(std::sqrt(0.75), -0.5), Pt(0, 1)};
  std::array<tagsu_dPOINT, 4> out{};
  EXPECT_EQ(ArcControlPoints(out, arc), 1);
  EXPECT_NEAR(arc[1].x, -std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(arc[1].y, -std::sqrt(0.5), 1e-9);
}

TEST(ArcThroughThreePointsToList, WalksTheUpperHalfCircleInSmallSteps) {
  DesignPointList list;
  const std::array<tagsu_dPOINT, 3> arc = {Pt(0, 0), Pt(10, 10), Pt(20, 0)};
  ArcThroughThreePointsToList(list, arc);
  const std::vector<tagsu_dPOINT> points = test::Items(list);
  ASSERT_GT(points.size(), 15u);
  EXPECT_EQ(points.front().x, 0);
  EXPECT_EQ(points.back().x, 20);
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    EXPECT_GE(points[i].y, 0) << i;
    EXPECT_NEAR(std::hypot(points[i].x - 10, points[i].y), 10, 1e-9);
    EXPECT_NEAR(std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y), 1.6, 0.02);
  }

  DesignPointList line;
  const std::array<tagsu_dPOINT, 3> straight = {Pt(0, 0), Pt(1, 1), Pt(2, 2)};
  ArcThroughThreePointsToList(line, straight);
  EXPECT_EQ(line.GetCount(), 2);
}

TEST(ExtendBoxByArc, KeepsTheCentreSlot) {
  tagsu_dBOX box;
  box.centre = Pt(5, 5);
  ExtendBoxByArc(box, 1, 0, 0, 1, -1, 0);
  EXPECT_NEAR(box.min.x, -1, 1e-9);
  EXPECT_NEAR(box.max.y, 1, 1e-9);
  EXPECT_EQ(box.centre.x, 5);
}

}  // namespace
}  // namespace kuv

namespace kuv {
namespace {

TEST(IsPointOnThreePointArc, OnOffAndSplitHalves) {
  const std::array<tagxypoint, 3> arc = {{{1, 0}, {0, 1}, {-1, 0}}};
  std::array<tagxypoint, 2> parts{};
  std::span<tagxypoint, 2> split(parts);
  const auto at = [](double degrees) {
    const double a = degrees * kPi / 180;
    return tagxypoint{std::cos(a), std::sin(a)};
  };
  const tagxypoint diagonal{0.7071, 0.7071};
  EXPECT_EQ(IsPointOnThreePointArc(arc, diagonal, 0.1), 1);
  ASSERT_EQ(IsPointOnThreePointArc(arc, diagonal, 0.1, &split), 2);
  EXPECT_NEAR(parts[0].x, at(22.5).x, 1e-4);
  EXPECT_NEAR(parts[0].y, at(22.5).y, 1e-4);
  EXPECT_NEAR(parts[1].x, at(45).x, 1e-4);
  ASSERT_EQ(IsPointOnThreePointArc(arc, {-0.7071, 0.7071}, 0.1, &split), 3);
  EXPECT_NEAR(parts[0].x, at(135).x, 1e-4);
  EXPECT_NEAR(parts[1].y, at(157.5).y, 1e-4);
  EXPECT_EQ(IsPointOnThreePointArc(arc, {0, -1}, 0.1), 0);
  EXPECT_EQ(IsPointOnThreePointArc(arc, {0, 1.05}, 0.1), 1);
  EXPECT_EQ(IsPointOnThreePointArc(arc, {0, 1.05}, 0.1, &split), 0);
  EXPECT_EQ(IsPointOnThreePointArc(arc, {0, 1.2}, 0.1), 0);
}

TEST(IsPointOnThreePointArc, StraightArcSplitsOnTheChord) {
  const std::array<tagxypoint, 3> arc = {{{0, 0}, {5, 0}, {10, 0}}};
  std::array<tagxypoint, 2> parts{};
  std::span<tagxypoint, 2> split(parts);
  ASSERT_EQ(IsPointOnThreePointArc(arc, {8, 0}, 0.1, &split), 3);
  EXPECT_NEAR(parts[0].x, 8, 1e-9);
  EXPECT_NEAR(parts[1].x, 9, 1e-9);
  ASSERT_EQ(IsPointOnThreePointArc(arc, {2, 0}, 0.1, &split), 2);
  EXPECT_NEAR(parts[0].x, 1, 1e-9);
}

TEST(IsPointOnArc, GivesThePointMovedOntoTheArc) {
  const std::array<tagsu_dPOINT, 3> arc = {test::Pt(1, 0, 4), test::Pt(0, 1, 5), test::Pt(-1, 0)};
  tagsu_dPOINT nearest;
  EXPECT_EQ(IsPointOnArc(test::Pt(0.75, 0.75), 0.1, arc, &nearest), 2);
  EXPECT_NEAR(nearest.x, std::sqrt(0.5), 1e-9);
  EXPECT_EQ(IsPointOnArc(test::Pt(0.75, 0.75), 0.1, arc, nullptr), 1);
}

}  // namespace
}  // namespace kuv
