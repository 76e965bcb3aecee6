#include "kuv/stitch/regionfill/texture_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kuv/stitch/regionfill/motif_rows.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/span_operations.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"
#include "kuv/stitch/regionfill/tests/run_test_util.h"

namespace kuv::regionfill {
namespace {

using test::OwnedPoints;
using test::OwnedRuns;
using test::OwnedSpans;
using test::RoundedXYs;
using test::XYList;

// Horizontal lines from x 0 to 100 at the given heights.
void AddLines(su_CalcList& points, su_CalcList& lines, std::initializer_list<double> heights) {
  INT index = 0;
  for (const double y : heights) {
    su_CalcNode* first = AppendPointCopy(points, CalcPointAt(0, y));
    su_CalcNode* last = AppendPointCopy(points, CalcPointAt(100, y));
    CalcListAddTail(lines, new su_CalcSpan{first, last, 0, index++, 0});
  }
}

// A square copy of side 40 centred at (50, 0) on lattice line 0.
MotifCopy SquareCopy() {
  MotifCopy copy;
  copy.outline = {{30, -20}, {70, -20}, {70, 20}, {30, 20}, {30, -20}};
  copy.min = {30, -20};
  copy.max = {70, 20};
  return copy;
}

// A cell spanning y -50 ... 50 over x -10 ... 110.
LatticeCell WideCell() {
  LatticeCell cell;
  cell.slots[0] = CalcPointAt(-10, -50);
  cell.slots[1] = CalcPointAt(110, -50);
  cell.slots[2] = CalcPointAt(-10, 50);
  cell.slots[3] = CalcPointAt(110, 50);
  return cell;
}

TEST(LatticeLineRatio, FollowsTheStaggerAgainstTheRowStep) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double stagger, rowStep, distance, height, ratio;
  };
  for (const Case& c : {
           Case{0, 60, 25, 100, 4},  // no stagger: Y / d
           Case{0, 60, 0, 100, 0},   // ... and 0 for d = 0
           Case{90, 60, 0, 0, 2},    // b > g: g / (b - g q) with q = 1
           Case{120, 60, 0, 0, 0},   // b = 2 g divides by zero: 0 (mended)
           Case{180, 60, 0, 0, 0},   // any whole multiple (mended)
           Case{20, 60, 0, 0, 3},    // b < g: g / b
           Case{-20, 60, 0, 0, -3},
           Case{60, 60, 0, 150, 2},  // b = g: g / (Y - g q) with q = 2
           Case{60, 60, 0, 180, 0},  // Y a whole multiple of g divides by zero: 0 (mended)
           Case{10, 0, 0, 0, 0},     // no row step
           Case{nan, 60, 0, 0, 0},
       }) {
    EXPECT_DOUBLE_EQ(LatticeLineRatio(c.stagger, c.rowStep, c.distance, c.height), c.ratio)
        << c.stagger << " " << c.rowStep << " " << c.distance << " " << c.height;
  }
}

TEST(FillLatticeCells, EachLineMeetsTheLineRFurtherOnWrappingRound) {
  OwnedPoints points;
  OwnedSpans lines;
  AddLines(points.list, lines.list, {0, 10, 20});
  std::vector<LatticeCell> cells;
  for (const auto& [ratio, further] : std::vector<std::pair<double, std::vector<double>>>{
           {2.7, {20, 0, 10}}, {0, {0, 10, 20}}, {-1, {20, 0, 10}}, {4, {10, 20, 0}}}) {
    FillLatticeCells(lines.list, cells, ratio);
    ASSERT_EQ(cells.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(cells[i].slots[0].y, 10.0 * double(i));
      EXPECT_EQ(cells[i].slots[1].x, 100);
      EXPECT_EQ(cells[i].slots[2].y, further[i]) << ratio << " cell " << i;
      EXPECT_EQ(cells[i].slots[3].y, further[i]);
    }
  }
  OwnedSpans none;
  FillLatticeCells(none.list, cells, 2);
  EXPECT_TRUE(cells.empty());
}

TEST(CollectMotifCopies, TakesThePointsAfterEachAnchor) {
  OwnedPoints points;
  OwnedSpans lines;
  AddLines(points.list, lines.list, {0, 10});
  auto& second = *static_cast<su_CalcSpan*>(lines.list.tail->data);
  su_CalcPoint anchor = CalcPointAt(20, 10);
  anchor.stitchType = kAnchorStitchType;
  su_CalcNode* at = InsertPointCopyAfter(second.first, points.list, anchor);
  at = InsertPointCopyAfter(at, points.list, CalcPointAt(21, 11));
  at = InsertPointCopyAfter(at, points.list, CalcPointAt(23, 9));
  anchor.x = 60;
  at = InsertPointCopyAfter(at, points.list, anchor);
  InsertPointCopyAfter(at, points.list, CalcPointAt(61, 12));
  const std::vector<MotifCopy> copies = CollectMotifCopies(lines.list);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].line, 1u);
  // The second copy runs up to the line's end point.
  EXPECT_EQ(copies[0].outline.size(), 2u);
  EXPECT_EQ(copies[1].outline.size(), 2u);
  EXPECT_EQ(copies[1].outline.back().x, 100);
  EXPECT_EQ(copies[0].min.y, 9);
  EXPECT_EQ(copies[0].max.x, 23);
}

TEST(CutRowAtMotif, ARowCrossingACopyTwiceGetsBothCrossings) {
  for (const BYTE removal : {0, 1}) {
    OwnedRuns rows;
    su_StitchRun& row = rows.Add(kRunRow, 1, 0, {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}, {100, 0}});
    CutRowAtMotif(row, SquareCopy(), WideCell(), removal, rows.points);
    su_CalcList runs;
    CalcListAddTail(runs, &row);
    SortSpanPoints(runs);
    CalcListRemoveAll(runs);
    // With the removal flag the points inside the copy go; the row's ends always stay.
    const XYList expected = removal ? XYList{{0, 0}, {20, 0}, {30, 0}, {70, 0}, {80, 0}, {100, 0}}
                                    : XYList{{0, 0}, {20, 0}, {30, 0}, {40, 0}, {60, 0}, {70, 0}, {80, 0}, {100, 0}};
    EXPECT_EQ(RoundedXYs(rows.points), expected) << int(removal);
    EXPECT_EQ(PointOf(row.first)->x, 0);
    EXPECT_EQ(PointOf(row.last)->x, 100);
  }
}

TEST(CutRowAtMotif, CrossingPointsInsideStayAndACellAwayFromTheRowSkipsTheCopy) {
  OwnedRuns rows;
  su_StitchRun& row = rows.Add(kRunRow, 1, 0, {{0, 0}, {50, 0}, {100, 0}});
  PointOf(row.first->next)->stitchType = kCrossingStitchType;
  CutRowAtMotif(row, SquareCopy(), WideCell(), 1, rows.points);
  EXPECT_EQ(rows.points.count, 5);  // the crossing point at 50 stays, two crossings come in

  OwnedRuns other;
  su_StitchRun& away = other.Add(kRunRow, 1, 0, {{0, 0}, {50, 0}, {100, 0}});
  LatticeCell cell = WideCell();
  for (su_CalcPoint& slot : cell.slots) slot.y += 200;
  CutRowAtMotif(away, SquareCopy(), cell, 1, other.points);
  EXPECT_EQ(RoundedXYs(other.points), (XYList{{0, 0}, {50, 0}, {100, 0}}));
}

TEST(CutRowsAtMotifs, PassesOverTravelRunsAndNeedsCells) {
  OwnedRuns runs;
  runs.Add(kRunTravel, 1, -1, {{0, 0}, {100, 0}});
  runs.Add(kRunRow, 1, 0, {{0, 5}, {100, 5}});
  const std::vector<MotifCopy> copies{SquareCopy()};
  CutRowsAtMotifs(runs.runs, copies, {}, 0, runs.points);
  EXPECT_EQ(runs.points.count, 4);
  CutRowsAtMotifs(runs.runs, copies, {WideCell()}, 0, runs.points);
  EXPECT_EQ(runs.View()[0].points.size(), 2u);
  EXPECT_EQ(runs.View()[1].points.size(), 4u);
}

// A 100 x 100 square with rows 5 apart and a lattice of 20 x 20 squares every 30 along lattice rows 30 apart.
struct LatticeFixture {
  OwnedPoints outer{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  OwnedPoints direction{{-5, 0}, {105, 0}};
  OwnedPoints motif{{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}};
  FillFrame frame{};
  OwnedRuns rows;

  LatticeFixture() {
    frame[0] = CalcPointAt(0, 100);
    frame[1] = CalcPointAt(0, 0);
    frame[2] = CalcPointAt(100, 100);
    frame[3] = CalcPointAt(100, 0);
    frame[4] = CalcPointAt(50, 50);
    for (int i = 1; i < 20; ++i) rows.Row(i, 5.0 * i, 0, 100, BYTE(i % 2));
  }
  void Lay(double stagger, BYTE rowMode, BYTE removal) {
    LayTextureRows(rows.points, rows.runs, outer.list, direction.list, frame, motif.list, removal, rowMode,
                   {3, 3, 0, stagger});
    SortSpanPoints(rows.runs);
  }
  // The heights of the rows that gained points.
  std::vector<double> CutRows() const {
    std::vector<double> cut;
    for (const test::RunView& row : rows.View()) {
      if (row.points.size() > 2) cut.push_back(row.points.front().second);
    }
    return cut;
  }
};

TEST(LayTextureRows, RowsAreCutOnTheCopiesOfTheLattice) {
  // Without a stagger the lattice lines lie 30 apart from -30 and their cells run from the lower edge (d = 0):
  // r = 0 leaves each cell a line, so only the rows lying on a line are cut, each at its three copies.
  LatticeFixture plain;
  plain.Lay(0, 2, 0);
  EXPECT_EQ(plain.CutRows(), (std::vector<double>{30, 60, 90}));

  // A stagger of twice the row step: r = 0 as well (mended), the lines 60 apart from -90.
  LatticeFixture doubled;
  doubled.Lay(6, 2, 0);
  EXPECT_EQ(doubled.CutRows(), (std::vector<double>{30, 90}));

  // A stagger below the row step bands each line with the line r further on: rows between lines are cut too.
  LatticeFixture staggered;
  staggered.Lay(1.5, 2, 0);
  EXPECT_GT(staggered.CutRows().size(), 3u);
  for (const test::RunView& row : staggered.rows.View()) {
    for (size_t k = 1; k < row.points.size(); ++k) EXPECT_GE(row.points[k].first, row.points[k - 1].first - 1e-9);
  }
}

TEST(LayTextureRows, RowModeZeroKeepsOnlyTheRowEndsBeforeTheCuts) {
  LatticeFixture fixture;
  for (su_CalcNode* node = fixture.rows.runs.head; node; node = node->next) {
    const su_StitchRun& run = *static_cast<su_StitchRun*>(node->data);
    InsertPointCopyAfter(run.first, fixture.rows.points, CalcPointAt(50, PointOf(run.first)->y));
  }
  fixture.Lay(0, kTextureRowEndsOnly, 1);
  for (const test::RunView& row : fixture.rows.View()) {
    for (const auto& [x, y] : row.points) EXPECT_NE(x, 50) << y;
  }
}

}  // namespace
}  // namespace kuv::regionfill
