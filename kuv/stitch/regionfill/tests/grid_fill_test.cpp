#include "kuv/stitch/regionfill/grid_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/stitch/regionfill/tests/region_fill_test_util.h"
#include "kuv/stitch/regionfill/tests/run_test_util.h"

namespace kuv::regionfill {
namespace {

using test::FillInputs;
using test::OwnedRuns;
using test::RunView;
using test::XYList;

constexpr double kLength = 20;   // the default grid stitch length x 10
constexpr double kSpacing = 16;  // the default grid spacing x 10

double Gap(const std::pair<double, double>& a, const std::pair<double, double>& b) {
  return std::hypot(b.first - a.first, b.second - a.second);
}

// The points of a run in stitching order.
XYList Stitched(const RunView& run) {
  XYList points = run.points;
  if (run.kind == kRunRow && !run.forward) std::reverse(points.begin(), points.end());
  return points;
}

TEST(SplitGridRuns, CutsRowsAndTheLinksBetweenThemIntoEvenStitches) {
  OwnedRuns laid;
  laid.Row(0, 0, 0, 10, 1);
  laid.Row(1, 3, 0, 10, 0);  // sewn from x = 10 back to 0: the link from (10, 0) is 3 long
  laid.Add(kRunTravel, 1, -1, {{0, 3}, {0, 12}});
  SplitGridRuns(laid.runs, laid.runs.head, 4, laid.points);
  const std::vector<RunView> runs = laid.View();
  // 10 at 4: three stitches of 3.333; the link of 3 needs no cut, so the row ends where it did.
  EXPECT_EQ(laid.Xs(0).size(), 4u);
  for (const double x : {0.0, 10 / 3.0, 20 / 3.0, 10.0}) EXPECT_NEAR(laid.Xs(0)[size_t(std::round(x * 0.3))], x, 1e-9);
  // Each stitch of every run, and each step from one run into the next, is at most 4 long.
  XYList sewn;
  for (const RunView& run : runs) {
    for (const auto& p : Stitched(run)) sewn.push_back(p);
  }
  for (size_t i = 1; i < sewn.size(); ++i) EXPECT_LE(Gap(sewn[i - 1], sewn[i]), 4 + 1e-9) << i;
  test::ExpectPointsInRunOrder(laid);

  // A link longer than the length extends the row at its stitching end: here the backward row's first point.
  OwnedRuns linked;
  linked.Row(0, 0, 0, 4, 0);
  linked.Row(1, 10, -3, 4, 1);  // starts at (-3, 10), 10.44 from the first row's end (0, 0)
  SplitGridRuns(linked.runs, linked.runs.head, 4, linked.points);
  const XYList row = Stitched(linked.View()[0]);
  ASSERT_EQ(row.size(), 4u);  // (4, 0), (0, 0), then two of the three link stitches
  EXPECT_NEAR(Gap(row[1], row[2]), Gap({0, 0}, {-3, 10}) / 3, 1e-9);
  EXPECT_LE(Gap(row.back(), {-3, 10}), 4);

  // A length that is not positive changes nothing.
  OwnedRuns untouched;
  untouched.Row(0, 0, 0, 10, 1);
  SplitGridRuns(untouched.runs, untouched.runs.head, 0, untouched.points);
  EXPECT_EQ(untouched.points.count, 2);
}

// One fill's layers, with the region, the direction line along x and the second layer at 90 degrees.
struct GridLayers {
  FillInputs inputs;
  OwnedRuns laid;

  explicit GridLayers(int (*builder)(su_CalcList&, su_CalcList&, const DesignPointList&, const tagGroupParamBlock&,
                                     const tagEffectParamBlock&, const tagStitchParamBlock&)) {
    inputs.block.m_Grid.m_dSecondAngle = 90;
    EXPECT_EQ(
        builder(laid.runs, laid.points, inputs.outline.points, inputs.outline.groups, inputs.effects, inputs.block), 1);
  }
  // The rows along x and the rows along y.
  void Rows(std::vector<XYList>& alongX, std::vector<XYList>& alongY) const {
    for (const RunView& run : laid.View()) {
      if (run.kind != kRunRow) continue;
      const auto& a = run.points.front();
      const auto& b = run.points.back();
      (std::fabs(b.first - a.first) > std::fabs(b.second - a.second) ? alongX : alongY).push_back(run.points);
    }
  }
};

// Whether the point lies on the segment from one end of the row to its other.
bool OnRow(const std::pair<double, double>& p, const XYList& row) {
  return test::SquareRegion::ToSegment({row.front().first, row.front().second}, {row.back().first, row.back().second},
                                       p.first, p.second) < 1e-6;
}
bool OnAnyRow(const std::pair<double, double>& p, const std::vector<XYList>& rows) {
  return std::any_of(rows.begin(), rows.end(), [&](const XYList& row) { return OnRow(p, row); });
}

TEST(GridCrossedMode1, EveryStitchOfBothLayersEndsAtACrossing) {
  GridLayers grid(&GridCrossedMode1);
  std::vector<XYList> alongX;
  std::vector<XYList> alongY;
  grid.Rows(alongX, alongY);
  ASSERT_GT(alongX.size(), 3u);
  ASSERT_GT(alongY.size(), 3u);
  size_t crossingsX = 0;
  size_t crossingsY = 0;
  for (const auto& [rows, others, count] :
       {std::tuple{&alongX, &alongY, &crossingsX}, std::tuple{&alongY, &alongX, &crossingsY}}) {
    for (const XYList& row : *rows) {
      // Between its ends a row holds only crossings, in order along it.
      for (size_t i = 1; i + 1 < row.size(); ++i) {
        EXPECT_TRUE(OnAnyRow(row[i], *others));
        EXPECT_LE(Gap(row.front(), row[i - 1]), Gap(row.front(), row[i]) + 1e-9);
      }
      *count += row.size() - 2;
    }
  }
  // Each crossing stands in both of its rows.
  EXPECT_EQ(crossingsX, crossingsY);
  EXPECT_GT(crossingsX, 20u);
}

TEST(GridCrossedMode2, NeedlesLieHalfwayBetweenTheCrossings) {
  GridLayers onCrossings(&GridCrossedMode1);
  GridLayers between(&GridCrossedMode2);
  const std::vector<RunView> crossed = onCrossings.laid.View();
  const std::vector<RunView> halved = between.laid.View();
  ASSERT_EQ(crossed.size(), halved.size());
  std::vector<XYList> alongX;
  std::vector<XYList> alongY;
  onCrossings.Rows(alongX, alongY);
  for (size_t r = 0; r < crossed.size(); ++r) {
    if (crossed[r].kind != kRunRow) continue;
    const XYList& c = crossed[r].points;
    const XYList& h = halved[r].points;
    // The row's ends, and between them the midpoint of each two consecutive points of the crossed row.
    ASSERT_EQ(h.size(), c.size() + 1);
    EXPECT_EQ(h.front(), c.front());
    EXPECT_EQ(h.back(), c.back());
    for (size_t i = 1; i + 1 < h.size(); ++i) {
      EXPECT_NEAR(h[i].first, (c[i - 1].first + c[i].first) / 2, 1e-9);
      EXPECT_NEAR(h[i].second, (c[i - 1].second + c[i].second) / 2, 1e-9);
      // Not on a crossing: off every row of the other layer.
      const bool x = std::fabs(c.back().first - c.front().first) > std::fabs(c.back().second - c.front().second);
      if (c.size() > 2) EXPECT_FALSE(OnAnyRow(h[i], x ? alongY : alongX));
    }
  }
}

TEST(FillRegionGrid, AnUnknownCrossingModeOrNoStitchLengthLaysNothing) {
  for (const auto& [mode, length] :
       {std::pair{3, 2.0}, std::pair{0, 0.0}, std::pair{0, -1.0}, std::pair{0, std::nan("")}}) {
    FillInputs inputs;
    inputs.block.m_Grid.m_bSecondLayer = mode ? 1 : 0;
    inputs.block.m_Grid.m_byPointType = BYTE(mode);
    inputs.block.m_Grid.m_dLength = length;
    inputs.output.AddTail(test::NeedleAt(1, 1));
    inputs.output.AddTail(test::NeedleAt(1, 2));  // closer than the short-stitch limit: the clean-up would thin it
    FillRegionGrid(inputs.outline.points, inputs.effects, inputs.outline.groups, inputs.block, inputs.output);
    EXPECT_EQ(inputs.output.GetCount(), 2) << mode << " " << length;
  }
}

// Crossing off, and crossing mode 0 at 90 degrees, over the square with two holes.
class GridEndToEnd : public testing::TestWithParam<int> {};

TEST_P(GridEndToEnd, StitchesStayInTheRegionWithinTheLengthAndCoverIt) {
  FillInputs inputs;
  inputs.block.m_Grid.m_bSecondLayer = BYTE(GetParam());
  FillRegionGrid(inputs.outline.points, inputs.effects, inputs.outline.groups, inputs.block, inputs.output);
  ASSERT_GT(inputs.output.GetCount(), 50);
  EXPECT_TRUE(inputs.AllInside());
  const std::vector<tagxypoint> points = inputs.Points();
  for (size_t i = 1; i < points.size(); ++i) {
    EXPECT_LE(std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y), kLength + 4.0 + 1e-9) << i;
  }
  EXPECT_EQ(inputs.square.Uncovered(points, kSpacing), 0);
}

INSTANTIATE_TEST_SUITE_P(CrossingOffAndMode0, GridEndToEnd, testing::Values(0, 1));

}  // namespace
}  // namespace kuv::regionfill
