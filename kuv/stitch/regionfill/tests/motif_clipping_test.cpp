#include "kuv/stitch/regionfill/motif_clipping.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kuv/stitch/regionfill/tests/block_test_util.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::TestRegion;
using test::XYList;

// A square with a notch cut into its right side at (90, 50) and a 20 x 20 hole, both closed on their first point.
TestRegion NotchedSquare() {
  return TestRegion({{0, 0}, {100, 0}, {100, 30}, {90, 50}, {100, 70}, {100, 100}, {0, 100}, {0, 0}},
                    {{{40, 40}, {60, 40}, {60, 60}, {40, 60}, {40, 40}}});
}

XYList Clipped(TestRegion& region, OwnedPoints& path) {
  OwnedPoints out{{-1, -1}};  // appended to
  ClipPathToRegion(path.list, region.outer, region.holes, out.list);
  XYList xy = test::RoundedXYs(out.list);
  xy.erase(xy.begin());
  return xy;
}

TEST(ClipPathToRegion, KeepsTheInsideAndWalksTheContourWhereTheCopyLeaves) {
  struct Case {
    const char* what;
    XYList path;
    XYList clipped;
  };
  const Case cases[] = {
      {"wholly inside", {{10, 10}, {20, 10}, {20, 20}, {10, 10}}, {{10, 10}, {20, 10}, {20, 20}, {10, 10}}},
      {"wholly outside", {{110, 10}, {120, 10}, {120, 20}}, {}},
      {"dipping out of the outer contour",
       {{80, 45}, {110, 45}, {110, 55}, {80, 55}},
       {{80, 45}, {92.5, 45}, {90, 50}, {92.5, 55}, {80, 55}}},
      {"across a hole", {{30, 50}, {70, 50}}, {{30, 50}, {40, 50}, {40, 40}, {60, 40}, {60, 50}, {70, 50}}},
      {"into a hole and back through the same edge",
       {{50, 30}, {50, 45}, {56, 30}},
       {{50, 30}, {50, 40}, {52, 40}, {56, 30}}},  // along the edge: nothing to walk
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestRegion region = NotchedSquare();
    OwnedPoints path;
    for (const auto& [x, y] : c.path) AppendPointCopy(path.list, CalcPointAt(x, y));
    EXPECT_EQ(Clipped(region, path), c.clipped);
  }
}

TEST(ClipPathToRegion, APointOnTheOuterEdgeIsKept) {
  TestRegion region = NotchedSquare();
  OwnedPoints path{{50, 80}, {100, 80}, {50, 90}};
  const XYList clipped = Clipped(region, path);
  for (const auto& point : test::XYs(path.list)) {
    if (point.first == 100) EXPECT_NE(std::find(clipped.begin(), clipped.end(), point), clipped.end());
  }
  EXPECT_EQ(clipped.front(), (std::pair<double, double>(50, 80)));
  EXPECT_EQ(clipped.back(), (std::pair<double, double>(50, 90)));
}

TEST(IsPointInCalcPolygon, InsideOutsideAndOnAnEdge) {
  OwnedPoints square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_EQ(IsPointInCalcPolygon(square.list, CalcPointAt(5, 5)), 1);
  EXPECT_EQ(IsPointInCalcPolygon(square.list, CalcPointAt(15, 5)), -1);
  EXPECT_EQ(IsPointInCalcPolygon(square.list, CalcPointAt(10, 5)), 0);
}

}  // namespace
}  // namespace kuv::regionfill
