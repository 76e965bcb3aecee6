#include "kuv/geometry/columns/rib_chains.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;
using test::XY;

tagColumnRib Rib(XY centre, XY side1, XY side2, double turn = 0) {
  tagColumnRib rib;
  rib.ptCentre = Pt(centre.x, centre.y);
  rib.ptSide1 = Pt(side1.x, side1.y);
  rib.ptSide2 = Pt(side2.x, side2.y);
  rib.dTurn = turn;
  return rib;
}

double Gap(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(RibTurnAngle, FollowsTheSignRuleWithoutWrapping) {
  struct Case {
    double a, b, turn;
  };
  const Case cases[] = {
      {-10, 10, 0},  {10, -10, 340}, {170, -170, 20}, {30, 50, 20},
      {-30, -50, -20}, {0, -90, -90}, {-180, 90, 90}, {90, 0, -90},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RibTurnAngle(c.a, c.b), c.turn) << c.a << " -> " << c.b;
}

// Sides on the centre keep every step below the densification threshold, so only the turns change.
TEST(ComputeRibTurns, RecordsTheTurnAtThePreviousRibAndDropsTheFirst) {
  RibChain chain;
  for (const XY& p : std::vector<XY>{{0, 0}, {0.1, 0}, {0.2, 0}, {0.2, 0.1}, {0.1, 0.1}})
    chain.push_back(Rib(p, p, p, 55));
  ComputeRibTurns(chain, 1.0);
  ASSERT_EQ(chain.size(), 4u);
  const double turns[] = {0, 0, 90, -90};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(chain[i].dTurn, turns[i], 1e-9) << "rib " << i;
}

TEST(ComputeRibTurns, ShortChainKeepsItsTurnsButIsDensified) {
  RibChain chain{Rib({0, 0}, {0, 0}, {0, 0}, 7), Rib({0.1, 0}, {0.1, 0}, {0.1, 0}, 8),
                 Rib({0.1, 0.1}, {0.1, 0.1}, {0.1, 0.1}, 9)};
  ComputeRibTurns(chain, 1.0);
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_EQ(chain[0].dTurn, 8);
  EXPECT_EQ(chain[1].dTurn, 9);
}

TEST(DensifyRibChain, KeepsRibsWhoseSidesBarelyMove) {
  RibChain chain{Rib({0, 0}, {0, -1}, {0, 1}), Rib({0.05, 0}, {0.05, -1}, {0.05, 1.02}, 4)};
  chain[1].ptSide2.mark = 1;  // kept unchanged, bytes included
  DensifyRibChain(1.0, chain);
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0].ptCentre.x, 0.05);
  EXPECT_EQ(chain[0].ptSide2.y, 1.02);
  EXPECT_EQ(chain[0].ptSide2.mark, 1);
  EXPECT_EQ(chain[0].dTurn, 4);

  RibChain single{Rib({0, 0}, {0, -1}, {0, 1})};
  DensifyRibChain(1.0, single);
  EXPECT_TRUE(single.empty());
}

TEST(DensifyRibChain, StepsTheLongerSideAndPullsItOntoTheHalfWidth) {
  const tagColumnRib from = Rib({0, 0}, {0, -1}, {0, 1});
  tagColumnRib to = Rib({0.3, 0}, {0.35, -1}, {0.2, 1}, 9);
  to.ptSide1.kind = 3;
  RibChain chain{from, to};
  DensifyRibChain(1.0, chain);
  ASSERT_EQ(chain.size(), 3u);
  for (int k = 1; k <= 3; ++k) {
    const tagColumnRib& rib = chain[k - 1];
    const double t = k / 3.0;
    EXPECT_NEAR(rib.ptCentre.x, 0.3 * t, 1e-12);
    EXPECT_NEAR(Gap(rib.ptSide1, rib.ptCentre), 1.0, 1e-12) << "side 1 sits on the half width";
    EXPECT_GT(std::fabs(rib.ptSide1.y + 1), 1e-6) << "side 1 was moved off the straight line";
    EXPECT_NEAR(rib.ptSide2.x, 0.2 * t, 1e-12) << "side 2 stays interpolated";
    EXPECT_EQ(rib.ptSide2.y, 1);
    EXPECT_DOUBLE_EQ(rib.dTurn, 3);
    EXPECT_EQ(rib.ptSide1.kind, 0);
  }
}

TEST(DensifyRibChain, InsertsOneRibPerStartedStepOfTheLongerSide) {
  struct Case {
    double step;
    std::size_t ribs;
  };
  const Case cases[] = {{0.12, 1}, {0.15, 2}, {0.2, 2}, {0.35, 3}, {0.46, 4}};
  for (const Case& c : cases) {
    RibChain chain{Rib({0, 0}, {0, -1}, {0, 1}), Rib({c.step, 0}, {c.step, -1}, {c.step / 2, 1})};
    DensifyRibChain(1.0, chain);
    ASSERT_EQ(chain.size(), c.ribs) << c.step;
    const tagColumnRib& last = chain.back();
    EXPECT_DOUBLE_EQ(last.ptCentre.x, c.step) << "the last inserted rib lies on the end rib";
    EXPECT_NEAR(Gap(last.ptSide1, last.ptCentre), 1.0, 1e-12) << c.step;
  }
}

TEST(DensifyRibChain, EqualStepsPullSideTwo) {
  RibChain chain{Rib({0, 0}, {0, -2}, {0, 2}), Rib({0.2, 0}, {0.2, -2}, {0.2, 2})};
  DensifyRibChain(1.0, chain);
  ASSERT_EQ(chain.size(), 2u);
  for (const tagColumnRib& rib : chain) {
    EXPECT_NEAR(Gap(rib.ptSide2, rib.ptCentre), 1.0, 1e-12);
    EXPECT_EQ(rib.ptSide1.y, -2);
  }
}

TEST(DensifyRibChain, SidePointOnTheCentreKeepsItsInterpolatedPlace) {
  RibChain chain{Rib({0, 0}, {0, 0}, {0, 0}), Rib({0.3, 0}, {0.3, 0}, {0.3, 0})};
  DensifyRibChain(1.0, chain);
  ASSERT_EQ(chain.size(), 3u);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(chain[k - 1].ptSide2.x, 0.1 * k, 1e-12);
    EXPECT_EQ(chain[k - 1].ptSide2.y, 0);
    EXPECT_FALSE(std::isnan(chain[k - 1].ptSide1.x));
  }
}

}  // namespace
}  // namespace kuv
