#include <gtest/gtest.h>

#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

class CeedRows : public CeedWithBlock {
 protected:
  CeedRows() : CeedWithBlock(1 << 16) { e_.m_ptStart = POINT{-1000, -1000}; }

  // A builder's table in ascending order, as the border builder keeps it.
  template <class Build>
  std::vector<int> Rows(Build&& build) {
    Reset();
    std::vector<int> ys;
    Run([&] {
      int n = 0;
      tagCEED_ROW* rows = build(n);
      CEED::ReverseRows(rows, 0, n - 1);
      for (int i = 0; i < n; ++i) ys.push_back(rows[i].y);
      if (n == 0) {
        EXPECT_EQ(rows, nullptr);
      }
    });
    return ys;
  }

  std::vector<int> Plain(int lowest, int highest, double spacing, int digits = 0, int ref = 0) {
    return Rows([&](int& n) { return e_.BuildRows(highest, lowest, spacing, digits, ref, n); });
  }
  std::vector<int> Trimmed(int lowest, int highest, double spacing) {
    return Rows([&](int& n) { return e_.BuildTrimmedRows(highest, lowest, spacing, 0, 0, n); });
  }
};

TEST_F(CeedRows, SpacedRowsCarryTheirRoundingError) {
  EXPECT_EQ(Plain(3, 9, 1.0), (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
  // The walk stops once the next row would pass the top, so these ranges end on a chosen row.
  EXPECT_EQ(Plain(0, 13, 2.5), (std::vector<int>{0, 3, 5, 8, 10, 13}));
  EXPECT_EQ(Plain(0, 13, 2.57), (std::vector<int>{0, 3, 5, 8, 10, 13}));  // cut to tenths
  EXPECT_EQ(Plain(0, 4, 0.5), (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4}));
  // The 0.9 rule: a top 0.8 spacings above the last row adds nothing, 0.9 spacings adds the top.
  EXPECT_EQ(Plain(0, 8, 10), (std::vector<int>{0}));
  EXPECT_EQ(Plain(0, 9, 10), (std::vector<int>{0, 9}));
  // Below a tenth there is no spacing to walk with: no rows rather than no end.
  EXPECT_TRUE(Plain(0, 10, 0.05).empty());
}

TEST_F(CeedRows, RowsAlignToBlocksBelowTheReferenceRow) {
  const auto rows = Plain(100, 103, 0.5, 2, 1000);
  EXPECT_EQ(e_.m_nFirstRowNo, -1800);
  EXPECT_EQ(rows.front(), 100);
  // With the reference row at or below the range, counting starts there; rows below the range are counted.
  const auto above = Plain(20, 40, 10, 2, 5);
  EXPECT_EQ(above, (std::vector<int>{25, 35}));
  EXPECT_EQ(e_.m_nFirstRowNo, 2);  // 5 is row 0, 15 row 1
}

TEST_F(CeedRows, TrimmedBuilderSnapsItsLastRowToTheTop) {
  EXPECT_EQ(Trimmed(0, 13, 10), (std::vector<int>{0, 13}));      // gap 3 <= 3.5: moved
  EXPECT_EQ(Trimmed(0, 14, 10), (std::vector<int>{0, 10, 14}));  // gap 4 > 3.5: added
  EXPECT_EQ(Trimmed(0, 5, 2), (std::vector<int>{0, 2, 5}));      // gap 1: moved
  EXPECT_EQ(Trimmed(0, 7, 4), (std::vector<int>{0, 4, 7}));      // gap 3 > 2.8: added
  EXPECT_EQ(e_.m_nFirstRowNo, 0);
}

TEST_F(CeedRows, TrimmedBuilderGivesUpOnePointTips) {
  // A tip of one point on the lowest row and one on the highest: the range shrinks by a row at each end.
  LayBorder({Pt(5, 0), Pt(4, 1), Pt(6, 1), Pt(0, 5), Pt(10, 5), Pt(4, 9), Pt(6, 9), Pt(5, 10)});
  e_.m_ptStart = POINT{5, 5};
  int n = 0;
  tagCEED_ROW* rows = nullptr;
  Run([&] { rows = e_.BuildTrimmedRows(10, 0, 4.0, 0, 0, n); });
  CEED::ReverseRows(rows, 0, n - 1);
  ASSERT_GE(n, 2);
  EXPECT_EQ(rows[0].y, 1);
  EXPECT_EQ(rows[n - 1].y, 9);
}

TEST_F(CeedRows, TurnRowsCompleteTheSpacedRows) {
  EXPECT_TRUE(Rows([&](int& n) { return e_.BuildTurnRows(10, 0, 0, n); }).empty());
  tagCEED_POINT* border = LayBorder({Pt(0, 0), Pt(10, 0), Pt(0, 7), Pt(10, 7), Pt(0, 30), Pt(10, 30)});
  POINT pairs[] = {{0, 1}, {2, 3}, {4, 5}};
  e_.m_pTurnPairs = pairs;
  e_.m_nTurnPairs = 3;
  (void)border;
  std::vector<BYTE> kinds;
  int n = 0;
  Run([&] {
    tagCEED_ROW* rows = e_.BuildTurnRows(20, 0, 0, n);
    CEED::ReverseRows(rows, 0, n - 1);
    for (int i = 0; i < n; ++i) kinds.push_back(rows[i].byKind);
    EXPECT_EQ(rows[0].y, 0);
    EXPECT_EQ(rows[1].y, 7);
    EXPECT_EQ(rows[2].y, 20);
    EXPECT_EQ(rows[3].y, 30);
  });
  EXPECT_EQ(kinds, (std::vector<BYTE>{1, 0, 1, 0}));
}

TEST_F(CeedRows, KeepRowPointsFiltersByTheTable) {
  tagCEED_POINT* points = LayBorder({Pt(0, 0), Pt(0, 1), Pt(0, 2), Pt(1, 3), Pt(0, 4), Pt(5, 2)});
  tagCEED_ROW table[] = {{0, 1}, {2, 1}, {4, 1}};
  e_.m_pRows = table;
  e_.m_nRows = 3;
  EXPECT_EQ(e_.KeepRowPoints(points, 6), 4);
  EXPECT_EQ(points[1].y, 2);
  EXPECT_EQ(points[3].x, 5);
  EXPECT_EQ(e_.GetBottom(), reinterpret_cast<BYTE*>(points + 4));

  e_.m_pRows = nullptr;
  e_.m_nRows = 0;
  EXPECT_EQ(e_.KeepRowPoints(points, 4), 0);  // no table: nothing is on a row
}

}  // namespace
}  // namespace plintor
