#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

class CeedBoundary : public CeedWithBlock {
 protected:
  int Build(std::vector<tagCEED_POINT>& input, double density = 2.0) {
    Reset();
    int n = -1;
    Run([&] { n = e_.BuildBoundary(input.data(), static_cast<int>(input.size()), density); });
    return n;
  }

  // Traces the points laid as the border; the traced count.
  int Trace(const std::vector<tagCEED_POINT>& points) {
    Reset();
    tagCEED_POINT* border = LayBorder(points);
    int n = 0;
    Run([&] { n = e_.TraceChains(border, static_cast<int>(points.size())); });
    return n;
  }

  // The points with both coordinates in [0, side) on the box's edge.
  static std::vector<tagCEED_POINT> Ring(int side) {
    std::vector<tagCEED_POINT> ring;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        if (x == 0 || y == 0 || x == side - 1 || y == side - 1) ring.push_back(Pt(x, y, 0));
    return ring;
  }
};

TEST_F(CeedBoundary, TooFewPointsAndEmptyTablesGiveNoBorder) {
  std::vector<tagCEED_POINT> two = {Pt(0, 0), Pt(10, 10)};
  EXPECT_EQ(Build(two), 0);
  // A spacing below a tenth lays no row, and a border without rows has no points.
  std::vector<tagCEED_POINT> square;
  AddSquare(square, 0, 0, 50, 50, 0);
  EXPECT_EQ(Build(square, 0.1), 0);
  EXPECT_EQ(e_.m_nRows, 0);
}

TEST_F(CeedBoundary, ClosedOutlineEndingOnItsFirstPointKeepsThatPointsRow) {
  // A circle of two arcs, once closed by a repeated first node and once by an arc back to the first node.
  for (const bool repeated : {true, false}) {
    std::vector<tagCEED_POINT> circle = {Pt(150, 300), Pt(300, 150), Pt(450, 300), Pt(300, 450)};
    circle[1].byType = circle[3].byType = 2;
    if (repeated) circle.push_back(Pt(150, 300));
    ASSERT_GT(Build(circle), 0);
    std::set<int> leftRows;
    for (int i = 0; i < e_.m_nBorder; ++i)
      if (e_.m_pBorder[i].x < 300) leftRows.insert(e_.m_pBorder[i].y);
    for (int y = 152; y < 450; y += 2) EXPECT_TRUE(leftRows.count(y)) << repeated << ": " << y;
  }
}

TEST_F(CeedBoundary, BorderIsBuiltInTheFillFrame) {
  std::vector<tagCEED_POINT> rect;
  AddSquare(rect, 0, 0, 100, 20, 0);
  e_.SetAngle(std::acos(0.0));  // a quarter turn
  e_.SetStartEnd(100, 0, 0, 20);
  ASSERT_GT(Build(rect), 0);
  int highest = 0, lowest = 0;
  CEED::BorderYRange(e_.m_pBorder, e_.m_nBorder, highest, lowest);
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, 100);
  for (int i = 0; i < e_.m_nBorder; ++i) {
    EXPECT_GE(e_.m_pBorder[i].x, -20);
    EXPECT_LE(e_.m_pBorder[i].x, 0);
  }
  EXPECT_EQ(e_.m_ptStart.x, 0);
  EXPECT_EQ(e_.m_ptStart.y, 100);
  EXPECT_EQ(e_.m_ptEnd.x, -20);
  EXPECT_EQ(e_.m_ptEnd.y, 0);
  // Rows every unit at density 2: the table runs from the lowest to the highest row.
  ASSERT_EQ(e_.m_nRows, 101);
  EXPECT_EQ(e_.m_pRows[0].y, 0);
  EXPECT_EQ(e_.m_pRows[100].y, 100);
}

TEST_F(CeedBoundary, LastPointSnapsOntoTheFirstPointsRow) {
  for (const auto& [rise, snapped] : {std::pair{4, 0}, std::pair{5, 5}, std::pair{-4, 0}}) {
    std::vector<tagCEED_POINT> input = {Pt(0, 0), Pt(50, 0), Pt(50, 50), Pt(0, rise)};
    e_.SetSnapBorder(1);
    e_.SetCloseSnap(0);
    Build(input);
    EXPECT_EQ(input[3].y, snapped) << rise;
  }
  // Without a close-snap index nothing moves.
  std::vector<tagCEED_POINT> input = {Pt(0, 0), Pt(50, 0), Pt(50, 50), Pt(0, 4)};
  e_.SetCloseSnap(-1);
  Build(input);
  EXPECT_EQ(input[3].y, 4);
  // A snap point joins the row of its reference point when that is the end point.
  input = {Pt(0, 0), Pt(50, 0), Pt(50, 50), Pt(20, 58), Pt(0, 50)};
  e_.SetSnapPoints(3, 2);
  e_.SetStartEnd(0, 0, 50, 50);
  Build(input);
  EXPECT_EQ(input[3].y, 50);
  e_.SetSnapBorder(0);
}

TEST_F(CeedBoundary, PixelChainsTraceClosedRingsOnly) {
  // A one-pixel ring of 12 points round a 2 x 2 hole, laid row by row: one closed contour of 12 neighbours.
  const auto ring12 = Ring(4);
  ASSERT_EQ(ring12.size(), 12u);
  ASSERT_EQ(Trace(ring12), 12);
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 12; ++i) {
    const tagCEED_POINT& p = e_.m_pBorder[i];
    const tagCEED_POINT& q = e_.m_pBorder[(i + 1) % 12];
    EXPECT_EQ(p.byFlag, 0);
    EXPECT_EQ(CEED::ContourOf(p), 0);
    EXPECT_LE(std::abs(p.x - q.x), 1);
    EXPECT_LE(std::abs(p.y - q.y), 1);
    seen.insert({p.x, p.y});
  }
  EXPECT_EQ(seen.size(), 12u);

  // The ring round one empty point is too small; an open chain has no way back.
  ASSERT_EQ(Trace(Ring(3)), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(e_.m_pBorder[i].byFlag, 1);
  std::vector<tagCEED_POINT> open;
  for (int x = 0; x < 6; ++x) open.push_back(Pt(x, x / 2, 0));
  const int n = Trace(open);
  ASSERT_EQ(n, 6);
  for (int i = 0; i < n; ++i) EXPECT_EQ(e_.m_pBorder[i].byFlag, 1) << i;
}

TEST_F(CeedBoundary, TracedBorderKeepsTheRingAndDropsTheRest) {
  // A square outline and, apart from it, a short open stroke given as a closed outline of two points.
  std::vector<tagCEED_POINT> input;
  AddSquare(input, 0, 0, 10, 10, 0);
  input.push_back(Pt(30, 0, 1));
  input.push_back(Pt(30, 1, 1));
  input.push_back(Pt(30, 2, 1));
  e_.SetTraceChains(1);
  ASSERT_GT(Build(input), 0);
  e_.SetTraceChains(0);
  EXPECT_EQ(e_.m_nContours, 1);
  for (int i = 0; i < e_.m_nBorder; ++i) EXPECT_LE(e_.m_pBorder[i].x, 10);
}

TEST_F(CeedBoundary, BorderOnlyModeStopsAfterTheCleanUp) {
  std::vector<tagCEED_POINT> input;
  AddSquare(input, 0, 0, 10, 10, 0);
  e_.SetBorderMode(1);
  EXPECT_EQ(Build(input), 22);
  e_.SetBorderMode(0);
  EXPECT_EQ(e_.m_nContours, 0);
  EXPECT_EQ(e_.m_pContourStart, nullptr);
  EXPECT_EQ(e_.m_pContourDepth, nullptr);
  EXPECT_EQ(e_.m_nTurnPairs, 0);
}

TEST_F(CeedBoundary, RoutesWithTurningRowsKeepTheirTables) {
  // A notched square: its turns at rows 0, 10 and 30 join the spaced rows.
  const std::vector<tagCEED_POINT> notched = {Pt(0, 0),   Pt(30, 0),  Pt(30, 30), Pt(20, 30),
                                              Pt(20, 10), Pt(10, 10), Pt(10, 30), Pt(0, 30)};
  for (const int route : {0, 1, 2}) {
    std::vector<tagCEED_POINT> input = notched;
    e_.SetBorderFollow(route == 1 ? 1 : 0);
    e_.SetTurnRowsRaw(route == 2 ? 1 : 0);
    ASSERT_GT(Build(input, 16.0), 0) << route;
    std::vector<int> rows;
    for (int i = 0; i < e_.m_nRows; ++i) rows.push_back(e_.m_pRows[i].y);
    if (route == 0)
      EXPECT_EQ(rows, (std::vector<int>{0, 8, 16, 24})) << route;  // 30 is only 6 above 24
    else
      EXPECT_EQ(rows, (std::vector<int>{0, 8, 10, 16, 24, 30})) << route;
    EXPECT_EQ(e_.m_nContours, 1) << route;
    ASSERT_GE(e_.m_nTurnPairs, 2) << route;
    for (int i = 0; i < e_.m_nBorder; ++i) {
      bool onRow = false;
      for (int r = 0; r < e_.m_nRows; ++r) onRow |= e_.m_pRows[r].y == e_.m_pBorder[i].y;
      if (route != 1) {
        EXPECT_TRUE(onRow) << route << " " << i;
      }
    }
  }
  e_.SetBorderFollow(0);
  e_.SetTurnRowsRaw(0);
}

}  // namespace
}  // namespace plintor
