#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

class CeedContours : public CeedWithBlock {
 protected:
  // Normal form and clean-up of a border laid directly; the kept points.
  std::vector<tagCEED_POINT> Clean(const std::vector<tagCEED_POINT>& points) {
    Reset();
    tagCEED_POINT* border = LayBorder(points);
    int kept = 0;
    Run([&] {
      e_.NormalizeContours(border, e_.m_nBorder);
      kept = e_.CleanContours(border, e_.m_nBorder);
    });
    EXPECT_EQ(e_.GetBottom(), reinterpret_cast<BYTE*>(border + kept));
    return std::vector<tagCEED_POINT>(border, border + kept);
  }

  // The border of the input contours at spacing 1 (every row), with its tables.
  int Build(std::vector<tagCEED_POINT> input) {
    Reset();
    int n = 0;
    Run([&] { n = e_.BuildBoundary(input.data(), static_cast<int>(input.size()), 2.0); });
    return n;
  }
};

TEST_F(CeedContours, CleanUpKeepsSquaresAndDropsWhatCannotKeepFourPoints) {
  const auto square = Clean({Pt(0, 0), Pt(10, 0), Pt(10, 10), Pt(0, 10)});
  ASSERT_EQ(square.size(), 4u);
  const int expected[4][2] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};  // from the lowest point, lowest row last
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(square[i].x, expected[i][0]);
    EXPECT_EQ(square[i].y, expected[i][1]);
  }

  EXPECT_TRUE(Clean({Pt(0, 0), Pt(10, 0), Pt(5, 10)}).empty());

  // A duplicate pair goes entirely, and the other contour stays.
  const auto twice = Clean(
      {Pt(0, 0), Pt(10, 0), Pt(10, 5), Pt(10, 5), Pt(10, 10), Pt(0, 10), Pt(20, 20, 1), Pt(30, 20, 1), Pt(20, 30, 1)});
  ASSERT_EQ(twice.size(), 4u);
  for (const tagCEED_POINT& p : twice) {
    EXPECT_FALSE(p.x == 10 && p.y == 5);
    EXPECT_EQ(CEED::ContourOf(p), 0);
  }
}

TEST_F(CeedContours, CleanUpLeavesOnlyTurnsAndRowSteps) {
  // A flattened square loses its flat runs but keeps a point on every row of its sides.
  std::vector<tagCEED_POINT> input;
  AddSquare(input, 0, 0, 6, 4, 0);
  ASSERT_EQ(Build(input), 10);
  const tagCEED_POINT* b = e_.m_pBorder;
  EXPECT_EQ(b[0].x, 0);
  EXPECT_EQ(b[0].y, 0);
  EXPECT_EQ(b[9].x, 6);
  EXPECT_EQ(b[9].y, 0);
  for (int i = 1; i < 9; ++i) EXPECT_LE(std::abs(b[i].y - b[i - 1].y), 1);
  // One-point spike: a vertex lower than both neighbours gives way to its neighbours' row.
  const auto spike = Clean({Pt(5, 0), Pt(10, 3), Pt(10, 10), Pt(0, 10), Pt(0, 3)});
  ASSERT_EQ(spike.size(), 4u);
  EXPECT_EQ(spike.front().y, 3);
  EXPECT_EQ(spike.back().y, 3);
}

TEST_F(CeedContours, NestedContoursGetDepthsAndHoleTurns) {
  std::vector<tagCEED_POINT> input;
  AddSquare(input, 0, 0, 40, 40, 0);
  AddSquare(input, 10, 10, 30, 30, 1);
  AddSquare(input, 15, 15, 25, 25, 2);
  ASSERT_GT(Build(input), 0);
  ASSERT_EQ(e_.m_nContours, 3);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(e_.m_pContourDepth[c], c);
    int marked = 0;
    for (const tagCEED_POINT& p : Contour(c)) {
      if (p.byType == 0) continue;
      ++marked;
      if (c == 1) {
        EXPECT_GE(p.byType, 5);
        EXPECT_LE(p.byType, 8);
      } else {
        EXPECT_GE(p.byType, 1);
        EXPECT_LE(p.byType, 4);
      }
    }
    EXPECT_GE(marked, 4) << c;  // the lowest pair and the highest pair
  }
}

TEST_F(CeedContours, RowQueryTiesFollowThePreviousCrossingsContour) {
  // On row 0: x 10 (contour 1), 0 (contour 0), 10 (contour 0), 5 (contour 1). After 0 and 5 the tie at x 10
  // takes the contour-1 point first.
  const tagCEED_POINT* points = LayBorder({Pt(10, 0, 1), Pt(0, 0, 0), Pt(10, 0, 0), Pt(5, 0, 1), Pt(7, 1, 0)});
  int n = 0;
  int* row = nullptr;
  Run([&] { row = e_.PointsOnRow(points, 5, 0, n); });
  ASSERT_EQ(n, 4);
  EXPECT_EQ(std::vector<int>(row, row + n), (std::vector<int>{1, 3, 0, 2}));
  e_.FreeBottom(4 * n);
  Run([&] { row = e_.BorderPointsOnRow(0, n); });
  EXPECT_EQ(std::vector<int>(row, row + n), (std::vector<int>{1, 3, 0, 2}));
}

TEST_F(CeedContours, TurningPairsAreSortedByRowLeftPointFirst) {
  // A square with a notch cut down from its top side: the notch bottom is a lowest turn, the two top sides are
  // highest turns.
  const std::vector<tagCEED_POINT> input = {Pt(0, 0),   Pt(30, 0),  Pt(30, 30), Pt(20, 30),
                                            Pt(20, 10), Pt(10, 10), Pt(10, 30), Pt(0, 30)};
  ASSERT_GT(Build(input), 0);
  ASSERT_EQ(e_.m_nTurnPairs, 4);
  const int rows[4] = {0, 10, 30, 30};
  for (int k = 0; k < 4; ++k) {
    const tagCEED_POINT& a = e_.m_pBorder[e_.m_pTurnPairs[k].x];
    const tagCEED_POINT& b = e_.m_pBorder[e_.m_pTurnPairs[k].y];
    EXPECT_EQ(a.y, rows[k]) << k;
    EXPECT_EQ(b.y, rows[k]) << k;
    EXPECT_LT(a.x, b.x) << k;
  }
  EXPECT_EQ(e_.m_pBorder[e_.m_pTurnPairs[1].x].x, 10);
  EXPECT_EQ(e_.m_pBorder[e_.m_pTurnPairs[1].y].x, 20);
}

TEST_F(CeedContours, ManyNestedContoursKeepTheirNumbersAndDepths) {
  for (const int nested : {130, 300}) {
    Reset();
    // Squares in normal form from the outside in: up the left side, across the top, down the right side.
    const int w = 2 * nested + 2;
    std::vector<tagCEED_POINT> border;
    for (int c = 0; c < nested; ++c) {
      for (int y = c; y <= w - c; ++y) border.push_back(Pt(c, y, c));
      for (int y = w - c; y >= c; --y) border.push_back(Pt(w - c, y, c));
    }
    LayBorder(border);
    Run([&] { e_.UseBoundary(static_cast<int>(border.size())); });
    ASSERT_EQ(e_.m_nContours, nested);
    std::set<int> numbers;
    for (int i = 0; i < e_.m_nBorder; ++i) numbers.insert(CEED::ContourOf(e_.m_pBorder[i]));
    EXPECT_EQ(static_cast<int>(numbers.size()), nested);
    for (int c = 0; c < nested; ++c) {
      ASSERT_EQ(e_.m_pContourDepth[c], c) << nested;
      EXPECT_EQ(e_.m_pBorder[e_.m_pContourStart[c]].byType, c % 2 ? 7 : 3);
    }
    EXPECT_EQ(e_.m_nTurnPairs, 2 * nested);
  }
}

TEST_F(CeedContours, CompactionModes) {
  tagCEED_POINT* points = LayBorder({Pt(0, 0), Pt(1, 0), Pt(2, 0), Pt(3, 0), Pt(4, 0)});
  points[1].byFlag = points[3].byFlag = 1;
  const int holes[] = {1, 3};
  EXPECT_EQ(e_.CompactPoints(points, 5, 0, holes, 2), 3);
  EXPECT_EQ(points[0].x, 0);
  EXPECT_EQ(points[1].x, 4);  // the last unskipped point filled the first hole
  EXPECT_EQ(points[2].x, 2);

  points = LayBorder({Pt(0, 0), Pt(1, 0), Pt(2, 0), Pt(3, 0)});
  points[2].byFlag = 1;
  Run([&] { e_.MoveSkippedFirst(points, 4); });
  EXPECT_EQ(points[0].x, 2);
  EXPECT_EQ(points[1].x, 0);
  EXPECT_EQ(points[3].x, 3);
  EXPECT_EQ(e_.CompactPoints(points, 4, 1, nullptr, 0), 3);
  EXPECT_EQ(points[0].x, 0);
}

}  // namespace
}  // namespace plintor
