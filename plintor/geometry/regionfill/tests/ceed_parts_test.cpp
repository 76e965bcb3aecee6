#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

class CeedParts : public CeedWithBlock {
 protected:
  // The border of the input contours at spacing 1 with its linked units; the unit count.
  int Build(std::vector<tagCEED_POINT> input) {
    Reset();
    Run([&] {
      e_.BuildBoundary(input.data(), static_cast<int>(input.size()), 2.0);
      e_.m_nUnits = e_.BuildUnits();
      e_.LinkUnits();
    });
    return e_.m_nUnits;
  }

  std::vector<int> Units(const tagCEED_PART& part) const {
    std::vector<int> units;
    for (int i = 0; i < part.nUnits; ++i) units.push_back(CEED::ListUnit(part.pUnits, i));
    return units;
  }
  bool Holds(const tagCEED_PART& part, int unit) const {
    const std::vector<int> units = Units(part);
    return std::find(units.begin(), units.end(), unit) != units.end();
  }
  POINT At(int index) const { return POINT{e_.m_pBorder[index].x, e_.m_pBorder[index].y}; }
};

TEST_F(CeedParts, NearestUnitStopsOnABorderPoint) {
  std::vector<tagCEED_POINT> input;
  AddSquare(input, 0, 0, 40, 40, 0);
  AddSquare(input, 10, 10, 30, 30, 1);
  ASSERT_EQ(Build(input), 4);
  // (40, 20) is a point of the right band's right side only.
  int border = -1;
  const int unit = e_.NearestUnit(40, 20, border);
  EXPECT_EQ(e_.m_pBorder[border].x, 40);
  EXPECT_EQ(e_.m_pBorder[border].y, 20);
  EXPECT_EQ(e_.m_pBorder[e_.m_pUnits[unit].iLeftA].y, 10);
  EXPECT_EQ(e_.m_pBorder[e_.m_pUnits[unit].iLeftA].x, 30);
  int index = -1;
  EXPECT_EQ(e_.UnitSideDistance(43, 24, unit, index), 9);
  EXPECT_EQ(e_.m_pBorder[index].y, 24);
  EXPECT_EQ(e_.CountUnitGroups(), 1);
}

TEST_F(CeedParts, TwoSquaresMeetWhereTheyComeClosest) {
  // The right square lies up and to the right: the corners (10, 10) and (30, 20) are the closest pair.
  std::vector<tagCEED_POINT> input;
  AddSquare(input, 0, 0, 10, 10, 0);
  AddSquare(input, 30, 20, 40, 30, 1);
  ASSERT_EQ(Build(input), 2);
  int border = -1;
  const int left = e_.NearestUnit(5, 5, border);
  const int right = e_.NearestUnitOutside(5, 5, border, left);
  EXPECT_NE(left, right);
  EXPECT_EQ(At(border).x, 30);
  EXPECT_EQ(At(border).y, 20);
  EXPECT_EQ(e_.CountUnitGroups(), 2);

  e_.SetStartEnd(0, 0, 40, 30);
  e_.m_iStartUnit = left;
  e_.m_iEndUnit = right;
  BYTE* bottom = e_.GetBottom();
  int ok = 0;
  Run([&] { ok = e_.BuildParts(left, right); });
  EXPECT_EQ(ok, 1);
  ASSERT_EQ(e_.m_nParts, 2);
  EXPECT_GE(reinterpret_cast<BYTE*>(e_.m_pParts), bottom);
  const tagCEED_PART& first = e_.m_pParts[0];
  const tagCEED_PART& second = e_.m_pParts[1];
  EXPECT_EQ(Units(first), (std::vector<int>{left}));
  EXPECT_EQ(Units(second), (std::vector<int>{right}));
  EXPECT_EQ(first.ends.ptStart.x, 0);
  EXPECT_EQ(second.ends.ptEnd.x, 40);
  EXPECT_EQ(first.ends.ptEnd.x, 10);
  EXPECT_EQ(first.ends.ptEnd.y, 10);
  EXPECT_EQ(first.ends.ptEndB.y, 10);
  EXPECT_EQ(At(first.ends.iEndB).x, 10);
  EXPECT_EQ(At(first.ends.iEndB).y, 10);
  EXPECT_EQ(second.ends.ptStart.x, 30);
  EXPECT_EQ(second.ends.ptStart.y, 20);
  EXPECT_EQ(At(second.ends.iStartB).x, 30);
  EXPECT_EQ(At(second.ends.iStartB).y, 20);
  EXPECT_EQ(first.ends.iStartUnit, 0);
  EXPECT_EQ(first.ends.iEndUnit, 0);
  EXPECT_EQ(second.ends.iStartUnit, 0);
  EXPECT_EQ(second.ends.iEndUnit, 0);
  ASSERT_NE(first.pOrder, nullptr);
  ASSERT_NE(second.pOrder, nullptr);
  EXPECT_EQ(first.pOrder[0], 0);
}

TEST_F(CeedParts, GroupsRunFromTheStartsToTheEnds) {
  // A square with a hole (four units), and two single squares.
  std::vector<tagCEED_POINT> input;
  AddSquare(input, 0, 0, 40, 40, 0);
  AddSquare(input, 10, 10, 30, 30, 1);
  AddSquare(input, 100, 0, 110, 10, 2);
  AddSquare(input, 200, 50, 210, 60, 3);
  ASSERT_EQ(Build(input), 6);
  ASSERT_EQ(e_.IsUnitReachable(5, 0), 0);
  e_.SetStartEnd(205, 55, 0, 0);
  int ok = 0;
  Run([&] { ok = e_.BuildParts(5, 0); });
  EXPECT_EQ(ok, 1);
  ASSERT_EQ(e_.m_nParts, 3);
  EXPECT_TRUE(Holds(e_.m_pParts[0], 5));
  EXPECT_TRUE(Holds(e_.m_pParts[2], 0));
  EXPECT_EQ(e_.m_pParts[2].nUnits, 4);
  EXPECT_EQ(e_.m_pParts[1].nUnits, 1);
  EXPECT_FALSE(Holds(e_.m_pParts[1], 5));
  EXPECT_FALSE(Holds(e_.m_pParts[1], 0));
  EXPECT_EQ(e_.m_pParts[2].ends.iEndUnit, CEED::ListPosition(e_.m_pParts[2].pUnits, 4, 0));
  // Every part is visited whole.
  for (int k = 0; k < 3; ++k) {
    const tagCEED_PART& part = e_.m_pParts[k];
    std::vector<int> order(part.pOrder, part.pOrder + part.nUnits);
    std::sort(order.begin(), order.end());
    for (int i = 0; i < part.nUnits; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i) << k;
  }
}

TEST_F(CeedParts, OneGroupIsOnePartOverAllUnits) {
  std::vector<tagCEED_POINT> input;
  AddSquare(input, 0, 0, 40, 40, 0);
  AddSquare(input, 10, 10, 30, 30, 1);
  ASSERT_EQ(Build(input), 4);
  e_.m_iStartUnit = 0;
  e_.m_iEndUnit = 3;
  int ok = 0;
  Run([&] { ok = e_.BuildParts(0, 3); });
  EXPECT_EQ(ok, 1);
  ASSERT_EQ(e_.m_nParts, 1);
  EXPECT_EQ(e_.m_pParts[0].pUnits, nullptr);
  EXPECT_EQ(e_.m_pParts[0].nUnits, 4);
  EXPECT_EQ(e_.m_pParts[0].pOrder[0], 0);
  EXPECT_EQ(e_.m_pParts[0].pOrder[3], 3);
}

TEST_F(CeedParts, BetweenTakesEitherOrder) {
  EXPECT_TRUE(CEED::IsBetween(3, 5, 1));
  EXPECT_TRUE(CEED::IsBetween(5, 5, 1));
  EXPECT_FALSE(CEED::IsBetween(0, 5, 1));
  EXPECT_TRUE(CEED::IsBetween(1, 1, 5));
}

}  // namespace
}  // namespace plintor
