#include "kuv/stitch/regionfill/flocking_fill.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/integer_rows.h"
#include "kuv/stitch/regionfill/tests/integer_fill_test_util.h"
#include "kuv/stitch/regionfill/tests/region_outline_test_util.h"

namespace kuv::regionfill {
namespace {

using test::RegionOutline;
using test::XYsOf;
using XYs = std::vector<std::pair<double, double>>;

constexpr BYTE kFlocking = 1, kFlat = 2;

struct FlockingFixture : ::testing::Test {
  FlockingFixture() {
    parm.m_ChongKong.m_dColumnSpacing = 2;  // rows 20 apart
    parm.m_ChongKong.m_dRowSpacing = 1;     // points 10 apart
    parm.m_ChongKong.m_byFillMode = kFlat;
  }
  XYs Fill(const RegionOutline& region, int border = 0) {
    StitchPointList out;
    EXPECT_EQ(FillRegionChongKong(region.points, region.groups, parm, border, 2.0, out), 0);
    return XYsOf(out);
  }
  tagStitchParamBlock parm;
};

TEST_F(FlockingFixture, AtAngleZeroTheFillIsTheUnturnedOne) {
  RegionOutline region;
  region.AddGroup(0, {{0, 0}, {100, 0}, {100, 60}, {0, 60}});
  const XYs points = Fill(region);
  XYs expected;
  for (const double y : {20.0, 40.0, 60.0}) {
    const bool rightToLeft = y == 40;
    for (int m = 0; m <= 10; ++m) expected.emplace_back(rightToLeft ? 100 - 10 * m : 10 * m, y);
    expected.emplace_back(rightToLeft ? 0 : 100, y);
  }
  ASSERT_EQ(points.size(), expected.size());
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(points[i].first, expected[i].first, 1e-9) << i;
    EXPECT_NEAR(points[i].second, expected[i].second, 1e-9) << i;
  }
}

TEST_F(FlockingFixture, OnlyTheFirstContourIsFilledAndLaterOnesAreCutAway) {
  RegionOutline two;
  two.AddSquare(0, 0, 0, 50);
  two.AddSquare(0, 100, 0, 50);
  for (const auto& [x, y] : Fill(two)) EXPECT_LE(x, 50);

  RegionOutline withHole;
  withHole.AddSquare(0, 0, 0, 100);
  withHole.AddSquare(1, 30, 30, 40);
  for (const auto& [x, y] : Fill(withHole))
    EXPECT_FALSE(x > 31 && x < 69 && y > 31 && y < 69) << x << ", " << y;
}

TEST_F(FlockingFixture, PolygonsOfTwoPointsMakeNoRegion) {
  RegionOutline square;
  square.AddSquare(0, 0, 0, 100);
  const XYs plain = Fill(square);
  RegionOutline withLine;
  withLine.AddSquare(0, 0, 0, 100);
  withLine.AddGroup(1, {{10, 10}, {90, 90}});  // a hole that expands to two points
  EXPECT_EQ(Fill(withLine), plain);

  RegionOutline lineFirst;
  lineFirst.AddGroup(0, {{10, 10}, {90, 90}});
  lineFirst.AddSquare(0, 0, 0, 100);
  EXPECT_TRUE(Fill(lineFirst).empty());
}

TEST_F(FlockingFixture, FlatModeNeverDrawsABorder) {
  RegionOutline square;
  square.AddSquare(0, 0, 0, 100);
  EXPECT_EQ(Fill(square, 1), Fill(square, 0));
}

TEST_F(FlockingFixture, PointsAlreadyInTheListKeepTheirPlace) {
  RegionOutline square;
  square.AddSquare(0, 0, 0, 100);
  parm.m_ChongKong.m_dAngle = 30;
  StitchPointList out;
  out.AddTail(NeedlePointAt(12345, 678));
  FillRegionChongKong(square.points, square.groups, parm, 0, 0.0, out);
  ASSERT_GT(out.GetCount(), 10);
  EXPECT_EQ(out.GetHead().x, 12345);
  EXPECT_EQ(out.GetHead().y, 678);
}

TEST(AppendBorderFromNearest, StartsNearestTheLastPointAndGoesOnceRound) {
  CalPointList border;
  for (const auto& [x, y] : XYs{{0, 0}, {10, 0}, {10, 10}, {0, 10}}) {
    tagsu_dPOINT_Cal p;
    p.x = x;
    p.y = y;
    border.AddTail(p);
  }
  StitchPointList out;
  AppendBorderFromNearest(border, out);
  EXPECT_EQ(XYsOf(out), (XYs{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
  out.RemoveAll();
  out.AddTail(NeedlePointAt(11, 9));
  AppendBorderFromNearest(border, out);
  EXPECT_EQ(XYsOf(out), (XYs{{11, 9}, {10, 10}, {0, 10}, {0, 0}, {10, 0}}));
}

}  // namespace
}  // namespace kuv::regionfill
