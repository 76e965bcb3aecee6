#include "kuv/geometry/columns/rib_chain_building.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using railgeom::tagPathPiece;
using test::Pt;
using test::XY;

constexpr double kDegree = 3.14159265358979323846 / 180;

double Gap(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return std::hypot(a.x - b.x, a.y - b.y); }

tagColumnRib Rib(XY centre, XY side1, XY side2, double turn = 0) {
  tagColumnRib rib;
  rib.ptCentre = Pt(centre.x, centre.y);
  rib.ptSide1 = Pt(side1.x, side1.y);
  rib.ptSide2 = Pt(side2.x, side2.y);
  rib.dTurn = turn;
  return rib;
}

// A rib across travel along +x (side 1 below, side 2 above) or along -x.
tagColumnRib RibAlongX(double x, double y = 0, bool backwards = false, double halfWidth = 1) {
  const double s = backwards ? -halfWidth : halfWidth;
  return Rib({x, y}, {x, y - s}, {x, y + s});
}

tagPathPiece Piece(int kind, const std::vector<XY>& points) {
  tagPathPiece piece;
  piece.kind = kind;
  for (const XY& p : points) piece.points.push_back(Pt(p.x, p.y));
  return piece;
}

// A leg of the path from `start` along `heading` degrees: two points when straight, a flattened curve of eleven
// points otherwise.
tagPathPiece Leg(int kind, XY start, double heading, double length = 10) {
  const int steps = kind == railgeom::kPieceStraight ? 1 : 10;
  std::vector<XY> points;
  for (int i = 0; i <= steps; ++i) {
    const double d = length * i / steps;
    points.push_back({start.x + d * std::cos(heading * kDegree), start.y + d * std::sin(heading * kDegree)});
  }
  return Piece(kind, points);
}

XY EndOf(const tagPathPiece& piece) { return {piece.points.back().x, piece.points.back().y}; }

// Legs of the given kinds running along +x, except that the path bends at the start of leg `bendAt`, leaving an
// angle of `bend` degrees at the junction (180 runs straight on).
std::vector<tagPathPiece> BentPath(const std::vector<int>& kinds, std::size_t bendAt, double bend) {
  std::vector<tagPathPiece> pieces;
  XY at{0, 0};
  double heading = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (i == bendAt) heading += 180 - bend;
    pieces.push_back(Leg(kinds[i], at, heading));
    at = EndOf(pieces.back());
  }
  return pieces;
}

bool SideLineMeets(const tagColumnRib& line, const tagColumnRib& segment) {
  tagsu_dPOINT crossing;
  return railgeom::IntersectLineWithSegment(line.ptSide2, line.ptSide1, segment.ptSide2, crossing, segment.ptSide1);
}

TEST(BuildRibChains, StraightPieceGivesOneChainWithARibAtEveryDensifiedPoint) {
  RibChainSet chains;
  BuildRibChains(1.0, {Piece(railgeom::kPieceStraight, {{0, 0}, {2, 0}})}, chains);
  ASSERT_EQ(chains.size(), 1u);
  const RibChain& chain = chains[0];
  ASSERT_GE(chain.size(), 21u);
  // Nothing stands in front: the first rib already stands on the path's first point.
  EXPECT_EQ(chain.front().ptCentre.x, 0);
  EXPECT_EQ(chain.back().ptCentre.x, 2);
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const tagColumnRib& rib = chain[i];
    EXPECT_EQ(rib.ptCentre.y, 0) << i;
    EXPECT_NEAR(rib.ptSide1.x, rib.ptCentre.x, 1e-12) << i;
    EXPECT_NEAR(rib.ptSide1.y, -1, 1e-12) << i;  // side 1 is on the right of the travel
    EXPECT_NEAR(rib.ptSide2.y, 1, 1e-12) << i;
    if (i > 0) {
      const double step = rib.ptCentre.x - chain[i - 1].ptCentre.x;
      EXPECT_GT(step, 0) << i;
      EXPECT_LE(step, 0.1) << i;
    }
  }
}

TEST(BuildRibChains, SharpJunctionBetweenStraightPiecesStartsANewChain) {
  struct Case {
    double bend;
    std::size_t chains;
  };
  for (const Case& c : {Case{90, 2}, Case{149, 2}, Case{150, 1}, Case{151, 1}, Case{180, 1}}) {
    const std::vector<tagPathPiece> pieces = BentPath({0, 0}, 1, c.bend);
    RibChainSet chains;
    BuildRibChains(1.0, pieces, chains);
    ASSERT_EQ(chains.size(), c.chains) << "bend " << c.bend;
    // Every chain runs to where its piece ends; the last rib of the path is always there.
    const tagsu_dPOINT& end = pieces.back().points.back();
    EXPECT_LT(Gap(chains.back().back().ptCentre, end), 1e-9) << "bend " << c.bend;
    if (c.chains == 2) {
      // The new chain starts at the corner, without tests against the chain before.
      EXPECT_LT(Gap(chains[1].front().ptCentre, pieces[1].points.front()), 1e-9);
      EXPECT_LT(Gap(chains[0].back().ptCentre, pieces[0].points.back()), 1e-9);
    }
  }
}

TEST(BuildRibChains, RibsAcrossASmoothBendNeitherCrossNorCrowdThePreviousRib) {
  const std::vector<tagPathPiece> pieces = BentPath({0, 0}, 1, 150);
  RibChainSet chains;
  BuildRibChains(2.0, pieces, chains);
  ASSERT_EQ(chains.size(), 1u);
  const RibChain& chain = chains[0];
  // The inner side of the bend needs a gap: the ribs near the corner would cross the last rib before it.
  std::size_t corner = 0;
  while (corner < chain.size() && Gap(chain[corner].ptCentre, pieces[1].points.front()) > 1e-9) ++corner;
  ASSERT_LT(corner, chain.size());
  std::size_t dropped = 0;
  for (std::size_t k = corner + 1; k + 1 < chain.size(); ++k) {
    EXPECT_FALSE(SideLineMeets(chain[k], chain[k - 1])) << k;
    EXPECT_GT(Gap(chain[k].ptSide1, chain[k - 1].ptSide1), 0.25) << k;
    EXPECT_GT(Gap(chain[k].ptSide2, chain[k - 1].ptSide2), 0.25) << k;
    if (Gap(chain[k].ptCentre, chain[k - 1].ptCentre) > 0.5) ++dropped;
  }
  EXPECT_EQ(dropped, 1u);
}

// Curves and straight legs meeting at an angle below 150 degrees: the laxer limits hold only from piece 2 on.
TEST(BuildRibChains, JunctionLimitsDependOnPieceKindsAndPosition) {
  struct Case {
    std::vector<int> kinds;
    double bend;
    std::size_t chains;
  };
  const Case cases[] = {
      {{1, 1}, 130, 2},     // two curves, but the second is piece 1
      {{0, 1, 1}, 130, 1},  // two curves from piece 2 on
      {{0, 1, 1}, 119, 2},  //
      {{0, 0, 0}, 130, 2},  // straight pieces need 150
      {{0, 0, 1}, 145, 1},  // different kinds from piece 2 on
      {{0, 0, 1}, 139, 2},  //
      {{0, 1}, 145, 2},     // different kinds at piece 1
  };
  for (const Case& c : cases) {
    RibChainSet chains;
    BuildRibChains(1.0, BentPath(c.kinds, c.kinds.size() - 1, c.bend), chains);
    EXPECT_EQ(chains.size(), c.chains) << "pieces " << c.kinds.size() << " bend " << c.bend;
  }
}

TEST(BuildRibChains, CurveStartingAwayFromItsFirstRibGetsAStartRib) {
  // The first rib of a curve stands on its second point. A start rib parallel to it is put in front as it is.
  RibChainSet chains;
  BuildRibChains(5.0, {Piece(railgeom::kPieceBezier, {{0, 0}, {1, 0}, {2, 0}, {3, 0}})}, chains);
  ASSERT_EQ(chains.size(), 1u);
  ASSERT_EQ(chains[0].size(), 4u);
  EXPECT_EQ(chains[0][0].ptCentre.x, 0);
  EXPECT_NEAR(chains[0][0].ptSide1.y, -5, 1e-12);
  EXPECT_NEAR(chains[0][0].ptSide2.y, 5, 1e-12);
  EXPECT_EQ(chains[0][1].ptCentre.x, 1);

  // The first rib's line crosses the start rib nearer its side 2, which is moved to the first rib's side 2
  // mirrored through the second rib's.
  chains.clear();
  BuildRibChains(5.0, {Piece(railgeom::kPieceBezier, {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}})}, chains);
  ASSERT_EQ(chains.size(), 1u);
  ASSERT_EQ(chains[0].size(), 5u);
  const tagColumnRib& start = chains[0][0];
  EXPECT_EQ(start.ptCentre.x, 0);
  EXPECT_NEAR(start.ptSide1.x, 0, 1e-12);
  EXPECT_NEAR(start.ptSide1.y, -5, 1e-12);
  const double h = 5 / std::sqrt(2.0);
  EXPECT_NEAR(start.ptSide2.x, -h, 1e-9);
  EXPECT_NEAR(start.ptSide2.y, -1 + h, 1e-9);

  // A chain starting within 0.5 of the start rib, or too short, gets none.
  for (const std::vector<XY>& points : std::vector<std::vector<XY>>{{{0, 0}, {0.3, 0}, {1, 0}, {2, 0}},
                                                                    {{0, 0}, {1, 0}, {2, 0}}}) {
    chains.clear();
    BuildRibChains(5.0, {Piece(railgeom::kPieceBezier, points)}, chains);
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_EQ(chains[0].size(), points.size() - 1);
    EXPECT_EQ(chains[0][0].ptCentre.x, points[1].x);
  }
}

TEST(InterpolateRibs, RunsToTheToRibWithTheFartherSideAtFullWidth) {
  const tagColumnRib from = Rib({0, 0}, {0, -1}, {0, 1});
  const tagColumnRib to = Rib({0.2, 0}, {0.1, -1}, {0.3, 1});  // sides move 0.1 and 0.3
  RibChain chain{RibAlongX(-5)};
  InterpolateRibs(1.0, to.ptSide2, to.ptSide1, chain, 9.0, from.ptSide1, from.ptCentre, from.ptSide2, to.ptCentre);
  ASSERT_EQ(chain.size(), 4u);  // appended behind what the chain held
  EXPECT_EQ(chain[0].ptCentre.x, -5);
  for (std::size_t k = 1; k <= 3; ++k) {
    const tagColumnRib& rib = chain[k];
    const double t = k / 3.0;
    EXPECT_NEAR(rib.ptCentre.x, 0.2 * t, 1e-12) << k;
    EXPECT_NEAR(rib.ptSide1.x, 0.1 * t, 1e-12) << k;  // the nearer side stays interpolated
    EXPECT_NEAR(rib.ptSide1.y, -1, 1e-12) << k;
    EXPECT_NEAR(Gap(rib.ptSide1, rib.ptSide2), 2.0, 1e-12) << k;
    EXPECT_DOUBLE_EQ(rib.dTurn, 3.0) << k;
    EXPECT_EQ(rib.ptSide2.kind, 0);
  }
  const tagColumnRib& last = chain.back();
  EXPECT_EQ(last.ptCentre.x, to.ptCentre.x);
  EXPECT_EQ(last.ptSide1.x, to.ptSide1.x);
  EXPECT_EQ(last.ptSide1.y, to.ptSide1.y);
  // Side 2 lies on the line from side 1 through the given side 2, at the full width.
  const double along = 2 / std::hypot(0.2, 2.0);
  EXPECT_NEAR(last.ptSide2.x, 0.1 + 0.2 * along, 1e-12);
  EXPECT_NEAR(last.ptSide2.y, -1 + 2 * along, 1e-12);
}

TEST(InterpolateRibs, CountAndMovedSideFollowTheLongerStep) {
  struct Case {
    double step1, step2;
    std::size_t count;
    bool side1Moved;
  };
  const Case cases[] = {{0.12, 0, 1, true}, {0.35, 0.2, 3, true}, {0.3, 0.3, 3, false}, {0, 0, 1, false}};
  for (const Case& c : cases) {
    // Both ribs are wider than the column, so the moved side shows.
    const tagColumnRib from = Rib({0, 0}, {0, -1.5}, {0, 1.5});
    const tagColumnRib to = Rib({0, 0}, {c.step1, -1.5}, {c.step2, 1.5});
    RibChain chain;
    InterpolateRibs(1.0, to.ptSide2, to.ptSide1, chain, 0, from.ptSide1, from.ptCentre, from.ptSide2, to.ptCentre);
    ASSERT_EQ(chain.size(), c.count) << c.step1 << " " << c.step2;
    const tagColumnRib& last = chain.back();
    const tagsu_dPOINT& kept = c.side1Moved ? last.ptSide2 : last.ptSide1;
    EXPECT_NEAR(std::fabs(kept.y), 1.5, 1e-12) << c.step1 << " " << c.step2;
    EXPECT_NEAR(Gap(last.ptSide1, last.ptSide2), 2.0, 1e-12) << c.step1 << " " << c.step2;
  }
}

TEST(InterpolateRibs, SidesOnOneAnotherStayWhereTheyAre) {
  const tagsu_dPOINT p = Pt(0.4, 0.4);
  RibChain chain;
  InterpolateRibs(1.0, p, p, chain, 0, Pt(0, 0), Pt(0, 0), Pt(0, 0), p);
  ASSERT_EQ(chain.size(), 4u);
  for (const tagColumnRib& rib : chain) {
    EXPECT_TRUE(std::isfinite(rib.ptSide1.x) && std::isfinite(rib.ptSide2.x));
    EXPECT_EQ(rib.ptSide1.x, rib.ptSide2.x);
  }
}

// A straight chain of ten ribs, one rib that swings its sides round (the column folds over), then ribs going back.
RibChain ChainCrossingAfterTen(int ribsAfterCrossing) {
  RibChain chain;
  for (int x = 0; x < 10; ++x) chain.push_back(RibAlongX(x, 0, false, 5));
  for (int i = 0; i <= ribsAfterCrossing; ++i) chain.push_back(RibAlongX(8 - i, 0, true, 5));
  return chain;
}

TEST(PruneChainRibs, SplitsAChainWhereItsRibsCross) {
  struct Case {
    int ribsAfterCrossing;
    std::vector<std::size_t> sizes;
  };
  const Case cases[] = {
      {0, {10}},     // nothing follows the crossing rib
      {1, {10}},     // one rib follows: the rest is dropped
      {2, {10}},     // a fresh part of 3 ribs is too short to keep
      {3, {10, 4}},  //
      {6, {10, 7}},
  };
  for (const Case& c : cases) {
    RibChainSet chains{ChainCrossingAfterTen(c.ribsAfterCrossing)};
    PruneChainRibs(chains);
    std::vector<std::size_t> sizes;
    for (const RibChain& chain : chains) sizes.push_back(chain.size());
    EXPECT_EQ(sizes, c.sizes) << c.ribsAfterCrossing << " ribs after the crossing";
    if (sizes.size() == 2) {
      EXPECT_EQ(chains[1][0].ptCentre.x, 8);  // the fresh part starts at the crossing rib
    }
  }
}

TEST(PruneChainRibs, KeepsStraightChainsOfMoreThanThreeRibs) {
  RibChainSet chains;
  for (int count : {1, 2, 3, 4, 12}) {
    RibChain chain;
    for (int x = 0; x < count; ++x) chain.push_back(RibAlongX(x, 10.0 * count));
    chains.push_back(chain);
  }
  PruneChainRibs(chains);
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_EQ(chains[0].size(), 4u);
  EXPECT_EQ(chains[1].size(), 12u);
}

// Straight ribs at x = 0 .. 3 (width 2), then a rib whose inner side (side 2) barely moves while its outer side
// swings back behind the rib before it.
RibChain ChainWithInnerCorner(int straightRibs) {
  RibChain chain;
  for (int x = 4 - straightRibs; x <= 3; ++x) chain.push_back(RibAlongX(x));
  chain.push_back(Rib({2.81, 1.98}, {2.6, 2.96}, {3.02, 1.0}, 40));
  return chain;
}

TEST(PivotInnerCornerRibs, SwingsTheOuterSideAroundTheInnerCornerFromTheFourthRibOn) {
  for (int straight : {2, 4}) {
    RibChainSet chains{ChainWithInnerCorner(straight)};
    PivotInnerCornerRibs(1.0, chains);
    ASSERT_EQ(chains.size(), 1u);
    const RibChain& chain = chains[0];
    // The corner ribs follow the last straight rib.
    std::size_t first = 0;
    while (first < chain.size() && !(chain[first].ptCentre.x == 3 && chain[first].ptCentre.y == 0)) ++first;
    ASSERT_LT(first, chain.size()) << straight;
    double farthest = 0;
    double turns = 0;
    for (std::size_t k = first + 1; k < chain.size(); ++k) {
      farthest = std::max(farthest, chain[k].ptSide1.x);
      turns += chain[k].dTurn;
      EXPECT_NEAR(Gap(chain[k].ptSide2, Pt(3.01, 1)), 0, 0.011) << straight << " rib " << k;
    }
    EXPECT_NEAR(turns, 40, 1e-9) << straight;
    EXPECT_NEAR(Gap(chain.back().ptCentre, Pt(2.81, 1.98)), 0, 1e-12);
    if (straight == 4) {
      // The pivot rib stands on the inner step's middle, its outer side a full width away, on the far side.
      const auto pivot = std::find_if(chain.begin(), chain.end(), [](const tagColumnRib& rib) {
        return Gap(rib.ptCentre, Pt(3.01, 1)) < 1e-12;
      });
      ASSERT_NE(pivot, chain.end());
      const double along = 2 / std::hypot(0.21, 0.02);
      EXPECT_NEAR(Gap(pivot->ptSide1, Pt(3.01 + 0.21 * along, 1 + 0.02 * along)), 0, 1e-9);
      EXPECT_GT(farthest, 5.0);
    } else {
      EXPECT_LE(farthest, 3.0) << "no pivot before the fourth rib";
    }
  }
}

TEST(RefineRibChains, DropsLaterChainsOfFourRibsOrFewer) {
  for (int ribs : {4, 5}) {
    RibChain first;
    for (int x = 0; x < 20; ++x) first.push_back(RibAlongX(x));
    RibChain later;
    for (int i = 0; i < ribs; ++i) later.push_back(RibAlongX(0.05 * i, 100));  // too close to be interpolated
    RibChainSet chains{first, later};
    RefineRibChains(1.0, chains);
    ASSERT_EQ(chains.size(), ribs == 5 ? 2u : 1u) << ribs;
    EXPECT_EQ(chains[0].front().ptCentre.x, 0);
    EXPECT_EQ(chains[0].back().ptCentre.x, 19);
    for (std::size_t k = 1; k < chains[0].size(); ++k)
      EXPECT_LE(Gap(chains[0][k].ptSide1, chains[0][k - 1].ptSide1), 0.15) << k;
  }
}

TEST(RefineRibChains, RecordsTheTurnOfTheCentreLine) {
  // Eight ribs along +x, then eight along a heading of 10 degrees (to the left): the turns add up to 10.
  RibChain chain;
  for (int x = 0; x < 8; ++x) chain.push_back(RibAlongX(x));
  for (int i = 1; i <= 8; ++i) {
    const double c = std::cos(10 * kDegree), s = std::sin(10 * kDegree);
    const XY centre{7 + i * c, i * s};
    chain.push_back(Rib(centre, {centre.x + s, centre.y - c}, {centre.x - s, centre.y + c}, 99));
  }
  RibChainSet chains{chain};
  RefineRibChains(1.0, chains);
  ASSERT_EQ(chains.size(), 1u);
  const double total = std::accumulate(chains[0].begin(), chains[0].end(), 0.0,
                                       [](double sum, const tagColumnRib& rib) { return sum + rib.dTurn; });
  EXPECT_NEAR(total, 10, 1e-9);
  EXPECT_EQ(chains[0].front().dTurn, 0);
}

}  // namespace
}  // namespace kuv
