#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

// A rectangle 20 wide and 10 high as the border, up its left side first: row y's left end is point y, its right
// end point 21 - y. Units are made on it by hand.
class CeedUnitRows : public CeedWithBlock {
 protected:
  CeedUnitRows() {
    std::vector<tagCEED_POINT> input;
    AddSquare(input, 0, 0, 20, 10, 0);
    Run([&] { e_.BuildBoundary(input.data(), static_cast<int>(input.size()), 2.0); });
    EXPECT_EQ(e_.m_nBorder, 22);
    e_.m_pUnits = e_.AllocBottomOf<tagCEED_UNIT>(0);
    e_.m_iCurUnit = -1;
  }

  static int Left(int row) { return row; }
  static int Right(int row) { return 21 - row; }
  // A unit from row a to row b; its index.
  int Unit(int a, int b) {
    Run([&] { e_.AddUnit(Left(a), Right(a), Left(b), Right(b)); });
    e_.m_nUnits = e_.m_nUnitCap;
    return e_.m_nUnits - 1;
  }
  void StartOutput() {
    e_.m_pOut = reinterpret_cast<tagCEED_POINT*>(e_.GetBottom());
    e_.m_nOut = 0;
  }
  std::vector<std::pair<int, int>> Out() const {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < e_.m_nOut; ++i) out.emplace_back(e_.m_pOut[i].x, e_.m_pOut[i].y);
    return out;
  }
};

TEST_F(CeedUnitRows, UnitOfOneRowHasNothingBetweenItsRows) {
  const int u = Unit(4, 4);
  StartOutput();
  Run([&] {
    EXPECT_EQ(e_.StitchRowsFromA(u, 0), 0);
    EXPECT_EQ(e_.StitchRowsFromB(u, 2), 0);
    e_.TravelFromA(u, true);
    e_.TravelFromB(u, true);
    EXPECT_FALSE(e_.InnerPointA(u));
    EXPECT_FALSE(e_.InnerPointB(u));
  });
  EXPECT_EQ(e_.m_nOut, 0);
  EXPECT_EQ(e_.m_bRowReverse, 0);
}

TEST_F(CeedUnitRows, LeadRowsStopAtTheLimitAndFlipTheDirection) {
  for (const auto& [steps, stitched] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 2}, std::pair{6, 2}}) {
    const int u = Unit(0, steps);
    StartOutput();
    e_.m_bRowReverse = 0;
    int k = -1;
    Run([&] { k = e_.StitchRowsFromB(u, 2); });
    EXPECT_EQ(k, stitched) << steps;
    ASSERT_EQ(e_.m_nOut, 2 * stitched) << steps;
    EXPECT_EQ(e_.m_bRowReverse, stitched % 2) << steps;
    if (stitched > 0) {
      // The row next to row B first, left to right; the next one back.
      EXPECT_EQ(Out()[0], (std::pair{0, steps - 1}));
      EXPECT_EQ(Out()[1], (std::pair{20, steps - 1}));
    }
    if (stitched > 1) {
      EXPECT_EQ(Out()[2], (std::pair{20, steps - 2}));
    }
    e_.SetBottom(reinterpret_cast<BYTE*>(e_.m_pOut));  // the next unit follows the others
  }
  const int u = Unit(0, 5);
  StartOutput();
  Run([&] { EXPECT_EQ(e_.StitchRowsFromA(u, 0), 4); });
  EXPECT_EQ(e_.m_nOut, 8);
  EXPECT_EQ(Out()[0].second, 1);
  EXPECT_EQ(Out()[6].second, 4);
}

TEST_F(CeedUnitRows, TravelSkipsPointsCloserThanAStep) {
  const int u = Unit(0, 10);
  e_.SetTravelStep(3);
  StartOutput();
  Run([&] { e_.TravelFromA(u, false); });
  // Rows 1 .. 9 at the left margin: the first, every third row on, and the last.
  EXPECT_EQ(Out(), (std::vector<std::pair<int, int>>{{1, 1}, {1, 4}, {1, 7}, {1, 9}}));
  StartOutput();
  Run([&] { e_.TravelFromB(u, true); });
  // Two lead rows (9, 8) leave the direction as it was; travel then runs from row 8 down to row 1.
  EXPECT_EQ(e_.m_bRowReverse, 0);
  ASSERT_EQ(e_.m_nOut, 4 + 3);
  EXPECT_EQ(Out()[4], (std::pair{1, 7}));
  EXPECT_EQ(Out()[5], (std::pair{1, 4}));
  EXPECT_EQ(Out()[6], (std::pair{1, 1}));
  StartOutput();
  Run([&] {
    EXPECT_TRUE(e_.InnerPointB(u));
    e_.JointPointA(u);
  });
  EXPECT_EQ(Out(), (std::vector<std::pair<int, int>>{{1, 9}, {1, 0}}));
  EXPECT_TRUE(e_.LastPointOnRowA(u));
  EXPECT_FALSE(e_.LastPointOnRowB(u));
  EXPECT_TRUE(e_.LastXOnRowB(u));
}

TEST_F(CeedUnitRows, RowsAndTravelBetweenTwoBorderPoints) {
  const int u = Unit(0, 10);
  int left = -1, right = -1;
  e_.FindRow(u, Right(6), left, right);
  EXPECT_EQ(left, Left(6));
  EXPECT_EQ(right, Right(6));
  StartOutput();
  Run([&] { e_.RowsBetween(u, Left(2), Right(5), false); });
  ASSERT_EQ(e_.m_nOut, 4);
  EXPECT_EQ(Out()[0].second, 3);
  EXPECT_EQ(Out()[2].second, 4);
  // Extended: more than four rows lie beyond row 5, so rows 5 and 6 follow.
  StartOutput();
  Run([&] { e_.RowsBetween(u, Left(2), Right(5), true); });
  ASSERT_EQ(e_.m_nOut, 8);
  EXPECT_EQ(Out()[6].second, 6);
  e_.SetTravelStep(1);
  StartOutput();
  Run([&] { e_.TravelBetweenRows(u, Left(7), Left(3)); });
  EXPECT_EQ(Out(), (std::vector<std::pair<int, int>>{{1, 6}, {1, 5}, {1, 4}}));
}

TEST_F(CeedUnitRows, JointRowsByHowTheyOverlap) {
  // Row 0 points by x: u's joint row B is 10..20; v's joint row A varies.
  LayBorder({Pt(10, 0), Pt(20, 0), Pt(5, 0), Pt(15, 0), Pt(25, 0), Pt(12, 0), Pt(18, 0), Pt(30, 0)});
  e_.m_pUnits = e_.AllocBottomOf<tagCEED_UNIT>(0);
  const struct {
    int vl, vr, type;
  } cases[] = {{0, 1, 1}, {0, 4, 1}, {2, 1, 2}, {3, 4, 3}, {2, 3, 4}, {5, 6, 5}, {2, 4, 6}, {4, 7, 1}};
  Run([&] {
    e_.AddUnit(0, 1, 0, 1);
    for (const auto& c : cases) e_.AddUnit(c.vl, c.vr, c.vl, c.vr);
  });
  int v = 1;
  for (const auto& c : cases) {
    EXPECT_EQ(e_.BorderType(0, v, 1), c.type) << c.vl << " " << c.vr;
    EXPECT_EQ(e_.BorderType(0, v, 0), c.type) << c.vl << " " << c.vr;
    ++v;
  }
}

TEST_F(CeedUnitRows, JointRowGoesToTheWiderNeighbour) {
  // u: rows 0 and 5, 0..10 wide. Neighbours on row 5: as wide (sharing both ends), wider at the same left end,
  // and wider but only overlapping (type 3).
  LayBorder({Pt(0, 0), Pt(10, 0), Pt(0, 5), Pt(10, 5), Pt(15, 5), Pt(5, 5), Pt(0, 9), Pt(15, 9)});
  e_.m_pUnits = e_.AllocBottomOf<tagCEED_UNIT>(0);
  Run([&] {
    e_.AddUnit(0, 1, 2, 3);
    e_.AddUnit(2, 3, 6, 7);
    e_.AddUnit(2, 4, 6, 7);
    e_.AddUnit(5, 4, 6, 7);
  });
  int links[1] = {1};
  BYTE sides[1] = {1};
  tagCEED_UNIT& u = e_.m_pUnits[0];
  u.nLinks = 1;
  u.pLinks = links;
  u.pSides = sides;
  EXPECT_EQ(e_.BorderType(0, 1, 1), 1);
  EXPECT_TRUE(e_.OwnsJointRow(0, 1));
  EXPECT_TRUE(e_.OwnsJointRow(0, 0));  // nothing joins at row A
  links[0] = 2;
  EXPECT_FALSE(e_.OwnsJointRow(0, 1));
  EXPECT_TRUE(e_.OwnsJointRow(0, 0));
  links[0] = 3;
  EXPECT_EQ(e_.BorderType(0, 3, 1), 3);
  EXPECT_TRUE(e_.OwnsJointRow(0, 1));
}

TEST_F(CeedUnitRows, RowTableLookups) {
  // Rows 0..4 with turning rows 2 and 4; row 4 is there twice.
  tagCEED_ROW rows[6] = {{0, 1}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {4, 1}};
  e_.m_pRows = rows;
  e_.m_nRows = 6;
  EXPECT_EQ(e_.FindTableRow(4, -1), 4);
  EXPECT_EQ(e_.FindTableRow(4, 5), 5);  // the hint row first
  EXPECT_EQ(e_.FindTableRow(4, 0), 4);  // hint 0 tries rows 0 and 1 only, then scans
  EXPECT_EQ(e_.FindTableRow(7, 3), -1);
  EXPECT_EQ(e_.FindTableRow(-1, -1), -1);
  EXPECT_EQ(e_.FindMarkedRow(2), -1);
  EXPECT_EQ(e_.FindMarkedRow(3), 3);
  EXPECT_EQ(e_.PrevTableRow(1, 3), 1);
  EXPECT_EQ(e_.PrevMarkedRow(2, 3), -1);
  EXPECT_EQ(e_.NextTableRow(4, 2), 4);
  EXPECT_EQ(e_.NextMarkedRow(4, 2), -1);
  EXPECT_EQ(e_.FirstTableRowFrom(2, 0), 2);
  EXPECT_EQ(e_.FirstMarkedRowFrom(2, 0), 3);
  EXPECT_EQ(e_.CountTableRowsBetween(3, 1), 3);
  EXPECT_EQ(e_.CountMarkedRowsBetween(0, 3), 3);
  // The unit being filled marks its own end rows.
  e_.m_iCurUnit = 0;
  e_.m_iCurRowA = 2;
  e_.m_iCurRowB = 4;
  EXPECT_EQ(e_.FindMarkedRow(2), 2);
  e_.m_iCurUnit = -1;

  tagCEED_ROW one[1] = {{5, 1}};
  e_.m_pRows = one;
  e_.m_nRows = 1;
  EXPECT_EQ(e_.FindTableRow(5, 3), 0);
  EXPECT_EQ(e_.FindTableRow(6, -1), -1);
  e_.m_pRows = nullptr;
  e_.m_nRows = 0;
  EXPECT_EQ(e_.FindTableRow(5, -1), -1);
}

TEST_F(CeedUnitRows, MarkedRowsLeaveOutInnerTurningRows) {
  // The unit runs from row 0 to row 4 of the rectangle; rows 2 and 4 of the table are turning rows.
  const int u = Unit(0, 4);
  tagCEED_ROW rows[6] = {{0, 1}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}};
  e_.m_pRows = rows;
  e_.m_nRows = 6;
  EXPECT_EQ(e_.CountTableRows(u), 5);
  EXPECT_EQ(e_.CountMarkedRows(u), 4);
  e_.m_pRows = nullptr;
  e_.m_nRows = 0;
  EXPECT_EQ(e_.CountTableRows(u), 0);
}

}  // namespace
}  // namespace plintor
