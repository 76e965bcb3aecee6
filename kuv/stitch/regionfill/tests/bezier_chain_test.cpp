#include "kuv/stitch/regionfill/bezier_chain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::XYList;
using test::XYs;

std::vector<tagsu_dPOINT> Design(std::initializer_list<std::pair<double, double>> xy) {
  std::vector<tagsu_dPOINT> points;
  for (const auto& [x, y] : xy) {
    tagsu_dPOINT p;
    p.x = x;
    p.y = y;
    p.mark = 2;
    p.kind = 1;
    points.push_back(p);
  }
  return points;
}

TEST(SplitBezierAtHalf, InsertsTheDeCasteljauPointsAfterTheNode) {
  OwnedPoints list{{0, 0}, {8, 0}};
  su_CalcNode* last = SplitBezierAtHalf(list.list, CalcPointAt(0, 0), CalcPointAt(0, 8), CalcPointAt(8, 8),
                                        CalcPointAt(8, 0), list.list.head);
  EXPECT_EQ(XYs(list.list), (XYList{{0, 0}, {0, 4}, {2, 6}, {4, 6}, {6, 6}, {8, 4}, {8, 0}}));
  EXPECT_EQ(last, list.list.tail->prev);
  EXPECT_DOUBLE_EQ(BezierFlatness(CalcPointAt(0, 0), CalcPointAt(0, 8), CalcPointAt(8, 8), CalcPointAt(8, 0)), 6);
  const std::vector<tagsu_dPOINT> d = Design({{0, 0}, {0, 8}, {8, 8}, {8, 0}});
  EXPECT_DOUBLE_EQ(DesignBezierFlatness(d[0], d[1], d[2], d[3]), 6);
}

TEST(FlattenBezierChain, RefusesChainsOfTheWrongLength) {
  OwnedPoints out;
  EXPECT_EQ(FlattenBezierChain(out.list, Design({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}), 1.0), 0);
  EXPECT_EQ(FlattenBezierChain(out.list, Design({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}), 1.0), 0);
  EXPECT_EQ(FlattenBezierChain(out.list, Design({{0, 0}, {1, 1}, {2, 2}}), 1.0), 0);
  EXPECT_EQ(out.list.count, 0);
}

TEST(FlattenBezierChain, StraightChainStaysAndCurvesAreHalvedUntilFlat) {
  OwnedPoints straight;
  EXPECT_EQ(FlattenBezierChain(straight.list, Design({{0, 0}, {1, 1}, {2, 2}, {3, 3}}), 1.0), 1);
  EXPECT_EQ(XYs(straight.list), (XYList{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
  EXPECT_EQ(GetFirst(straight.list)->pointFlag, 2);
  EXPECT_EQ(GetFirst(straight.list)->pointKind, 0);

  OwnedPoints curve;
  EXPECT_EQ(FlattenBezierChain(curve.list,
                               Design({{0, 0}, {0, 80}, {80, 80}, {80, 0}, {80, -40}, {120, -40}, {120, 0}}), 1.0),
            1);
  ASSERT_EQ(curve.list.count % 3, 1);
  EXPECT_GT(curve.list.count, 7);
  EXPECT_EQ(PointOf(curve.list.tail)->x, 120);
  // Every piece now has both handles within the tolerance of its chord.
  for (su_CalcNode* p0 = curve.list.head; p0 && p0->next; p0 = p0->next->next->next) {
    const su_CalcPoint& a = *PointOf(p0);
    const su_CalcPoint& d = *PointOf(p0->next->next->next);
    double d1 = 0, d2 = 0;
    DistancePointToLine(a, d, *PointOf(p0->next), d1);
    DistancePointToLine(a, d, *PointOf(p0->next->next), d2);
    EXPECT_LE(d1, 1.0);
    EXPECT_LE(d2, 1.0);
  }
}

TEST(FlattenBezierChain, NonFiniteCoordinatesStillEnd) {
  OwnedPoints out;
  EXPECT_EQ(FlattenBezierChain(out.list, Design({{0, 0}, {NAN, 5}, {INFINITY, 0}, {10, 0}}), 1.0), 1);
}

}  // namespace
}  // namespace kuv::regionfill
