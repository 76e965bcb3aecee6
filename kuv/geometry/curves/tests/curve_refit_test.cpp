#include "kuv/geometry/curves/curve_refit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Polyline;
using test::Pt;

// The division points of the path at `step`, on the grid of 1/scale.
std::set<std::pair<long, long>> GridPoints(const DesignPointList& path, double step, int scale) {
  DesignPointList divided;
  DividePolylineByLength(path, divided, step);
  std::set<std::pair<long, long>> grid;
  for (const tagsu_dPOINT& p : divided) grid.emplace(std::lround(p.x * scale), std::lround(p.y * scale));
  return grid;
}

TEST(RefitCurvePath, ATallNarrowPathIsDividedAtTwentyAndFittedOnTheHundredthGrid) {
  // Box 3 x 30, length about 90: step 20 gives 6 points; the fit keeps some of them, rounded to 0.01.
  const DesignPointList path = Polyline({{0.1234, 0}, {3.1234, 30}, {0.1234, 0}, {3.1234, 30}});
  DesignPointList out;
  out.AddTail(Pt(99, 99));  // replaced
  RefitCurvePath(path, out);
  ASSERT_GE(out.GetCount(), 2);
  const auto step20 = GridPoints(path, 20, 100);
  for (const tagsu_dPOINT& p : out) {
    EXPECT_NEAR(p.x * 100, std::round(p.x * 100), 1e-9);
    EXPECT_TRUE(step20.count({std::lround(p.x * 100), std::lround(p.y * 100)})) << p.x << "," << p.y;
  }
  EXPECT_EQ(out.GetHead().kind, kPointLine);
  EXPECT_EQ(out.GetTail().kind, kPointLine);
  if (out.GetCount() > 2) EXPECT_EQ(out.GetAt(out.FindIndex(1)).kind, kPointSpline);
}

TEST(RefitCurvePath, FewerThanFiveDivisionPointsLeaveTheOutputAsItWas) {
  DesignPointList out;
  out.AddTail(Pt(7, 7));
  RefitCurvePath(Polyline({{0, 0}, {4, 0}}), out);
  ASSERT_EQ(out.GetCount(), 1);
  EXPECT_EQ(out.GetHead().x, 7.0);
}

TEST(RefitCurvePath, ASmallBoxIsDividedAtFiveOnTheThousandthGrid) {
  // Box 10 x 10, a square loop of length 40: step 5 gives 9 points.
  const DesignPointList path = Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.0005}});
  DesignPointList out;
  RefitCurvePath(path, out);
  ASSERT_GE(out.GetCount(), 2);
  const auto step5 = GridPoints(path, 5, 1000);
  for (const tagsu_dPOINT& p : out) EXPECT_TRUE(step5.count({std::lround(p.x * 1000), std::lround(p.y * 1000)}));
}

}  // namespace
}  // namespace kuv
