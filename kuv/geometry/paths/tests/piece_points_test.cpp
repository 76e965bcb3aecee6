#include "kuv/geometry/paths/piece_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Items;
using test::Pt;

TEST(PiecePoints, ABezierPieceGivesPointsAtMostAStepApartFromStartToEnd) {
  const tagsu_dPOINT piece[4] = {Pt(0, 0, 1), Pt(100, 100, 3), Pt(200, 100, 3), Pt(300, 0)};
  DesignPointList points;
  points.AddTail(Pt(-5, -5));  // emptied first
  PieceToPoints(points, piece, 1.0);
  const auto list = Items(points);
  ASSERT_GT(list.size(), 300u);
  EXPECT_EQ(list.front().x, 0);
  EXPECT_NEAR(list.back().x, 300, 1e-9);
  for (size_t i = 1; i < list.size(); ++i) ASSERT_LE(PointDistance(list[i - 1], list[i]), 1.0 + 1e-9);
  EXPECT_EQ(list.back().kind, 0);
}

TEST(PiecePoints, AnArcPieceFollowsItsCircleThroughTheMiddle) {
  DesignPointList points;
  ArcPieceToPoints(Pt(0, 0), Pt(100, -100), Pt(200, 0), points);
  const auto list = Items(points);
  ASSERT_GT(list.size(), 10u);
  EXPECT_EQ(list.front().x, 0);
  EXPECT_NEAR(list.back().x, 200, 1e-9);
  for (const tagsu_dPOINT& p : list) {
    EXPECT_NEAR(std::hypot(p.x - 100, p.y), 100, 1e-9);
    EXPECT_LE(p.y, 1e-9);  // the side of the middle point
  }
  for (size_t i = 1; i < list.size(); ++i) {
    const tagsu_dPOINT mid = Pt((list[i - 1].x + list[i].x) / 2, (list[i - 1].y + list[i].y) / 2);
    EXPECT_LE(100 - std::hypot(mid.x - 100, mid.y), 0.05);
  }
  ArcPieceToPoints(Pt(0, 0), Pt(50, 0), Pt(200, 0), points);
  EXPECT_EQ(points.GetCount(), 2);
}

TEST(PiecePoints, TheNearestPointOfAPolylineLooksAtTheClosingSegmentOnlyWhenClosed) {
  const DesignPointList polyline = test::Polyline({{0, 0}, {100, 0}, {100, 100}});
  tagsu_dPOINT nearest;
  EXPECT_DOUBLE_EQ(NearestPointOnPolyline(nearest, polyline, 0, Pt(20, 30)), 30);
  EXPECT_DOUBLE_EQ(nearest.x, 20);
  EXPECT_NEAR(NearestPointOnPolyline(nearest, polyline, 1, Pt(20, 30)), 10 * std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(nearest.x, 25, 1e-9);

  nearest = Pt(-1, -1);
  EXPECT_EQ(NearestPointOnPolyline(nearest, DesignPointList(), 1, Pt(0, 0)), std::numeric_limits<double>::infinity());
  EXPECT_EQ(nearest.x, -1);
  EXPECT_EQ(NearestPointOnPolyline(nearest, test::Polyline({{3, 4}}), 0, Pt(0, 0)), 5);
}

}  // namespace
}  // namespace kuv
