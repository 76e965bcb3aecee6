#include "kuv/geometry/fills/sequin_grid.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/region.h"

namespace kuv {
namespace {

// The grid as plain values: per row, per run, the positions.
using PositionRun = std::vector<std::vector<INT>>;  // {x, y, column}
using Grid = std::vector<std::vector<PositionRun>>;

// Lays the grid, copies it out and frees what LaySequinGrid allocated.
Grid Lay(INT height, const CRgn& region, INT width, INT sx, INT sy, double angle, double rowShift) {
  SequinRows rows;
  LaySequinGrid(height, region, rows, width, sx, sy, angle, rowShift);
  Grid grid;
  for (SequinRow* row : rows) {
    auto& runs = grid.emplace_back();
    for (SequinRun* run : *row) {
      EXPECT_EQ(run->GetSize(), 1) << "a run holds one point group";
      auto& points = runs.emplace_back();
      for (tagSequinDuan* duan : *run) {
        EXPECT_EQ(duan->values[0] | duan->values[1] | duan->values[2] | duan->values[3], 0);
        for (const tagSequinPt& p : duan->points) points.push_back({p.x, p.y, p.column});
        delete duan;
      }
      delete run;
    }
    delete row;
  }
  return grid;
}

CRgn Rectangles(const std::vector<RECT>& rects) {
  std::vector<POINT> points;
  std::vector<int> counts;
  for (const RECT& r : rects) {
    points.insert(points.end(), {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}});
    counts.push_back(4);
  }
  return CRgn::FromPolygons(points.data(), counts.data(), int(counts.size()), WINDING);
}

std::size_t PositionCount(const Grid& grid) {
  std::size_t n = 0;
  for (const auto& row : grid)
    for (const PositionRun& run : row) n += run.size();
  return n;
}

TEST(SequinGrid, UnturnedGridIsSymmetricAboutTheBoxCentre) {
  const CRgn box = Rectangles({{0, 0, 100, 60}});
  const Grid grid = Lay(60, box, 100, 10, 10, 0, 0);
  // Rows at y = -25 .. 85, columns at x = -45 .. 145: twice the box.
  ASSERT_EQ(grid.size(), 12u);
  for (std::size_t j = 0; j < grid.size(); ++j) {
    SCOPED_TRACE(j);
    const INT y = INT(-25 + 10 * j);
    if (y < 0 || y >= 60) {
      EXPECT_TRUE(grid[j].empty()) << "rows outside the region stay, empty";
      continue;
    }
    ASSERT_EQ(grid[j].size(), 1u);
    const PositionRun& run = grid[j][0];
    ASSERT_EQ(run.size(), 10u);
    for (std::size_t i = 0; i < run.size(); ++i) {
      EXPECT_EQ(run[i], (std::vector<INT>{INT(5 + 10 * i), y, INT(5 + i)}));
    }
  }
}

TEST(SequinGrid, StepsThatLeaveNoWholeColumnOrRowAppendNothing) {
  const CRgn box = Rectangles({{0, 0, 100, 60}});
  const struct {
    INT sx, sy;
  } cases[] = {{201, 10}, {10, 121}, {0, 10}, {10, 0}, {-10, 10}, {10, -10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sx << " x " << c.sy);
    SequinRows rows;
    LaySequinGrid(60, box, rows, 100, c.sx, c.sy, 30, 0);
    EXPECT_EQ(rows.GetSize(), 0);
  }
  EXPECT_EQ(Lay(60, box, 100, 200, 120, 0, 0).size(), 1u) << "exactly twice the box still gives one";
}

TEST(SequinGrid, OneOutsidePositionSplitsTheRun) {
  // The column at x = 45 falls into the gap; its neighbours at 35 and 55 do not.
  const CRgn split = Rectangles({{0, 0, 40, 60}, {50, 0, 100, 60}});
  const Grid grid = Lay(60, split, 100, 10, 10, 0, 0);
  ASSERT_EQ(grid.size(), 12u);
  const auto& row = grid[3];  // y = 5
  ASSERT_EQ(row.size(), 2u);
  EXPECT_EQ(row[0].size(), 4u);
  EXPECT_EQ(row[0].back()[0], 35);
  EXPECT_EQ(row[1].size(), 5u);
  EXPECT_EQ(row[1].front()[0], 55);
  EXPECT_EQ(row[1].front()[2], 10);
  EXPECT_EQ(PositionCount(grid), 6u * 9u);
}

TEST(SequinGrid, AnglesAreTakenModuloFullTurns) {
  const CRgn shape = Rectangles({{0, 0, 90, 70}, {20, 60, 60, 120}});
  const Grid reference = Lay(120, shape, 90, 9, 7, 10, 3);
  ASSERT_GT(PositionCount(reference), 50u);
  for (const double angle : {370.0, -350.0, 730.0, -710.0}) {
    SCOPED_TRACE(angle);
    EXPECT_EQ(Lay(120, shape, 90, 9, 7, angle, 3), reference);
  }
  EXPECT_NE(Lay(120, shape, 90, 9, 7, 20, 3), reference);
}

TEST(SequinGrid, QuarterTurnLaysRowsAcrossTheBox) {
  // Turned by -90 degrees: each grid row becomes a column of positions at x = v + 50, and a row's positions run
  // towards smaller y.
  const CRgn box = Rectangles({{0, 0, 100, 100}});
  const Grid grid = Lay(100, box, 100, 10, 20, 90, 0);
  ASSERT_EQ(grid.size(), 10u);
  for (std::size_t j = 0; j < grid.size(); ++j) {
    SCOPED_TRACE(j);
    const INT x = INT(-40 + 20 * j);
    if (x < 0 || x >= 100) {
      EXPECT_TRUE(grid[j].empty());
      continue;
    }
    ASSERT_EQ(grid[j].size(), 1u);
    const PositionRun& run = grid[j][0];
    ASSERT_EQ(run.size(), 10u);
    EXPECT_EQ(run.front(), (std::vector<INT>{x, 95, 5}));
    EXPECT_EQ(run.back(), (std::vector<INT>{x, 5, 14}));
  }
}

TEST(SequinGrid, HalfStepRowShiftStaggersEveryOtherRow) {
  const CRgn box = Rectangles({{0, 0, 100, 60}});
  const Grid grid = Lay(60, box, 100, 10, 10, 0, 5);
  for (std::size_t j = 3; j <= 8; ++j) {
    SCOPED_TRACE(j);
    ASSERT_EQ(grid[j].size(), 1u);
    EXPECT_EQ(grid[j][0].front()[0], j % 2 ? 0 : 5);
  }
}

}  // namespace
}  // namespace kuv
