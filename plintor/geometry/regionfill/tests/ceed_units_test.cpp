#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

class CeedUnits : public CeedWithBlock {
 protected:
  // The border of the input contours at spacing 1, its units and their links; the unit count.
  int Build(std::vector<tagCEED_POINT> input) {
    Reset();
    int n = 0;
    Run([&] {
      e_.BuildBoundary(input.data(), static_cast<int>(input.size()), 2.0);
      n = e_.m_nUnits = e_.BuildUnits();
      e_.LinkUnits();
    });
    return n;
  }

  int Y(int index) const { return e_.m_pBorder[index].y; }
  int X(int index) const { return e_.m_pBorder[index].x; }
  // The unit whose rows A and B lie at these y and whose row A starts at x.
  int Find(int yA, int yB, int xLeftA) const {
    for (int u = 0; u < e_.m_nUnits; ++u) {
      const tagCEED_UNIT& unit = e_.m_pUnits[u];
      if (Y(unit.iLeftA) == yA && Y(unit.iLeftB) == yB && X(unit.iLeftA) == xLeftA) return u;
    }
    return -1;
  }
  // The unit's links as (unit, side flag) pairs.
  std::set<std::pair<int, int>> Links(int u) const {
    std::set<std::pair<int, int>> links;
    const tagCEED_UNIT& unit = e_.m_pUnits[u];
    for (int k = 0; k < unit.nLinks; ++k) links.insert({unit.pLinks[k], unit.pSides[k]});
    return links;
  }
};

TEST_F(CeedUnits, ConvexRegionIsOneUnitWithoutLinks) {
  std::vector<tagCEED_POINT> input;
  AddSquare(input, 0, 0, 20, 12, 0);
  ASSERT_EQ(Build(input), 1);
  const tagCEED_UNIT& unit = e_.m_pUnits[0];
  EXPECT_EQ(Y(unit.iLeftA), 0);
  EXPECT_EQ(Y(unit.iRightA), 0);
  EXPECT_EQ(Y(unit.iLeftB), 12);
  EXPECT_EQ(X(unit.iLeftA), 0);
  EXPECT_EQ(X(unit.iRightB), 20);
  EXPECT_EQ(unit.nLinks, 0);
}

TEST_F(CeedUnits, HoleSplitsTheRegionIntoFourLinkedUnits) {
  std::vector<tagCEED_POINT> input;
  AddSquare(input, 0, 0, 40, 40, 0);
  AddSquare(input, 10, 10, 30, 30, 1);
  ASSERT_EQ(Build(input), 4);
  const int below = Find(0, 10, 0), left = Find(10, 30, 0), right = Find(10, 30, 30), above = Find(30, 40, 0);
  ASSERT_GE(below, 0);
  ASSERT_GE(left, 0);
  ASSERT_GE(right, 0);
  ASSERT_GE(above, 0);
  EXPECT_EQ(Links(below), (std::set<std::pair<int, int>>{{left, 1}, {right, 1}}));
  EXPECT_EQ(Links(above), (std::set<std::pair<int, int>>{{left, 0}, {right, 0}}));
  EXPECT_EQ(Links(left), (std::set<std::pair<int, int>>{{below, 0}, {above, 1}}));
}

TEST_F(CeedUnits, NotchOpenAtTheTopGivesTwoArmsOnOneBase) {
  const std::vector<tagCEED_POINT> input = {Pt(0, 0),   Pt(30, 0),  Pt(30, 30), Pt(20, 30),
                                            Pt(20, 10), Pt(10, 10), Pt(10, 30), Pt(0, 30)};
  ASSERT_EQ(Build(input), 3);
  const int base = Find(0, 10, 0), leftArm = Find(10, 30, 0), rightArm = Find(10, 30, 20);
  ASSERT_GE(base, 0);
  ASSERT_GE(leftArm, 0);
  ASSERT_GE(rightArm, 0);
  EXPECT_EQ(Links(base), (std::set<std::pair<int, int>>{{leftArm, 1}, {rightArm, 1}}));
  EXPECT_EQ(Links(rightArm), (std::set<std::pair<int, int>>{{base, 0}}));
}

TEST_F(CeedUnits, CombOfManyTeethKeepsEveryPendingBand) {
  // 600 teeth hang from a bar with their tips on the lowest row: all 600 bands are pending at once.
  constexpr int kTeeth = 600;
  std::vector<tagCEED_POINT> input;
  for (int i = 0; i < kTeeth; ++i) {
    input.push_back(Pt(4 * i, 0));
    input.push_back(Pt(4 * i + 2, 0));
    if (i + 1 < kTeeth) {
      input.push_back(Pt(4 * i + 2, 4));
      input.push_back(Pt(4 * i + 4, 4));
    }
  }
  input.push_back(Pt(4 * kTeeth - 2, 8));
  input.push_back(Pt(0, 8));
  ASSERT_EQ(Build(input), kTeeth + 1);
  const int bar = Find(4, 8, 0);
  ASSERT_GE(bar, 0);
  EXPECT_EQ(e_.m_pUnits[bar].nLinks, kTeeth);
  for (int u = 0; u < e_.m_nUnits; ++u)
    if (u != bar) {
      EXPECT_EQ(Links(u), (std::set<std::pair<int, int>>{{bar, 1}})) << u;
    }
}

TEST_F(CeedUnits, FullPendingListEndsTheFillAtTheTop) {
  // Two plain spans on a row open two bands; a list with room for one band overflows.
  const tagCEED_POINT* border = LayBorder({Pt(0, 0), Pt(5, 0), Pt(10, 0), Pt(15, 0)});
  (void)border;
  const int crossings[4] = {0, 1, 2, 3};
  const int marks[4] = {0, 0, 0, 0};
  int pending[2] = {};
  EXPECT_EQ(e_.RunGuarded([&] { e_.AdvanceBands(pending, crossings, marks, 4, 0, 2); }), BLOCK_EXIT_TOP);
  EXPECT_NE(std::strstr(e_.GetExitMessage(), "Memory is not enough!,Exit_Code=2"), nullptr);
  int roomy[4] = {};
  int count = 0;
  Run([&] { count = e_.AdvanceBands(roomy, crossings, marks, 4, 0, 4); });
  EXPECT_EQ(count, 4);
  EXPECT_EQ(std::vector<int>(roomy, roomy + 4), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(CeedUnits, UnitsTouchingAtOnePointAreLinkedAndRepeatsDropped) {
  // Row 0: 0..10; row 5: 0..10 (lower unit's row B) and 10..20, 11..20 (two upper candidates).
  LayBorder(
      {Pt(0, 0), Pt(10, 0), Pt(0, 5), Pt(10, 5), Pt(10, 5), Pt(20, 5), Pt(11, 5), Pt(20, 5), Pt(10, 9), Pt(20, 9)});
  Run([&] {
    e_.m_pUnits = e_.AllocBottomOf<tagCEED_UNIT>(0);
    e_.AddUnit(0, 1, 2, 3);  // lower
    e_.AddUnit(4, 5, 8, 9);  // touches the lower one at x 10
    e_.AddUnit(0, 1, 2, 3);  // a repeat of the lower one
    e_.AddUnit(6, 7, 8, 9);  // starts right of it
  });
  ASSERT_EQ(e_.m_nUnitCap, 4);
  BYTE* bottom = e_.GetBottom();
  EXPECT_EQ(e_.RemoveDuplicateUnits(4), 3);
  EXPECT_EQ(e_.GetBottom(), bottom - sizeof(tagCEED_UNIT));
  EXPECT_EQ(e_.m_pUnits[2].iLeftA, 6);
  EXPECT_EQ(e_.UnitRelation(0, 1), 1);
  EXPECT_EQ(e_.UnitRelation(1, 0), 2);
  EXPECT_EQ(e_.UnitRelation(0, 2), 0);
}

TEST_F(CeedUnits, ContinuationNeedsOneContourAndNoTurnOnEitherSide) {
  std::vector<tagCEED_POINT> points = {Pt(0, 0), Pt(0, 1), Pt(0, 2), Pt(5, 2), Pt(5, 1), Pt(5, 0)};
  points[1].byType = 3;  // a turn on the left side between rows 0 and 2
  LayBorder(points);
  EXPECT_FALSE(e_.ContinuesBand(0, 5, 2, 3));
  EXPECT_FALSE(e_.ContinuesBand(0, 5, 0, 5));
  e_.m_pBorder[1].byType = 0;
  EXPECT_TRUE(e_.ContinuesBand(0, 5, 2, 3));
  EXPECT_FALSE(e_.ContinuesBand(0, 5, 1, 3));  // the sides step unevenly
  CEED::SetContour(e_.m_pBorder[3], 1);
  EXPECT_FALSE(e_.ContinuesBand(0, 5, 2, 3));
}

}  // namespace
}  // namespace plintor
