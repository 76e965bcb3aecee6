#include "kuv/geometry/columns/column_stretches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/geometry/columns/column_vectors.h"
#include "kuv/geometry/columns/rail_pairing.h"
#include "kuv/geometry/columns/rib_chains.h"

namespace kuv {
namespace {

using test::Pt;

constexpr double kHalfWidth = 10;
constexpr double kCornerLimit = 60;
constexpr double kPi = 3.14159265358979323846;
constexpr double kUntouched = -1;

double Radians(double degrees) { return degrees * kPi / 180; }

// `count` ribs 0.1 apart from `start` along `heading` (degrees), sides across at the half width, no turns.
RibChain StraightRun(tagsu_dPOINT start, double heading, int count) {
  const double dx = std::cos(Radians(heading));
  const double dy = std::sin(Radians(heading));
  RibChain chain;
  for (int k = 0; k < count; ++k) {
    tagColumnRib rib;
    rib.ptCentre = Pt(start.x + 0.1 * k * dx, start.y + 0.1 * k * dy);
    rib.ptSide1 = Pt(rib.ptCentre.x + kHalfWidth * dy, rib.ptCentre.y - kHalfWidth * dx);
    rib.ptSide2 = Pt(rib.ptCentre.x - kHalfWidth * dy, rib.ptCentre.y + kHalfWidth * dx);
    chain.push_back(rib);
  }
  return chain;
}

// A chain as the chain builder leaves it: a rib at every point of the polyline densified to 0.1, with the turns of
// the centre line.
RibChain ChainAlong(railgeom::DesignPointVector points) {
  railgeom::DesignPointVector dense;
  railgeom::DensifyPointVector(points, dense);
  RibChain chain;
  railgeom::BuildPerpendicularRecords(dense, kHalfWidth, chain);
  for (tagColumnRib& rib : chain) rib.dTurn = 0;
  for (std::size_t j = 2; j < chain.size(); ++j)
    chain[j].dTurn = RibTurnAngle(railgeom::GetDirectionAngle(chain[j - 2].ptCentre, chain[j - 1].ptCentre),
                                  railgeom::GetDirectionAngle(chain[j - 1].ptCentre, chain[j].ptCentre));
  return chain;
}

// Appends a clockwise arc about `centre` from polar angle `from` down to `to` (degrees) in steps under 0.1, ending
// exactly on `end`.
void AppendArc(railgeom::DesignPointVector& points, tagsu_dPOINT centre, double radius, double from, double to,
               tagsu_dPOINT end) {
  const int steps = int(std::ceil(radius * Radians(from - to) / 0.1));
  for (int k = 1; k < steps; ++k) {
    const double angle = Radians(from + (to - from) * k / steps);
    points.push_back(Pt(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)));
  }
  points.push_back(end);
}

// A clockwise loop of two smooth chains. The first leaves S = (0, 0) at `closingAngle` to the +x axis's reverse
// and bends down to a right-angle corner; the second runs left, curves up and round and arrives along +x at
// (-gap, 0). So with gap 0 the closing join at S measures `closingAngle`.
RibChainSet Loop(double closingAngle, double gap) {
  const double r = 30;
  const double beta = Radians(180 - closingAngle);
  const tagsu_dPOINT s = Pt(0, 0);
  const tagsu_dPOINT p = Pt(30 * std::cos(beta), -30 * std::sin(beta));
  const tagsu_dPOINT c1 = Pt(p.x - r * std::sin(beta), p.y - r * std::cos(beta));
  railgeom::DesignPointVector first{s, p};
  AppendArc(first, c1, r, 90 - (180 - closingAngle), 0, Pt(c1.x + r, c1.y));
  const tagsu_dPOINT a = Pt(c1.x + r, c1.y - 40);
  first.push_back(a);

  const tagsu_dPOINT b = Pt(a.x - 100, a.y);
  railgeom::DesignPointVector second{a, b};
  AppendArc(second, Pt(b.x, b.y + r), r, -90, -180, Pt(b.x - r, b.y + r));
  const tagsu_dPOINT b2 = Pt(b.x - r, -r);
  second.push_back(b2);
  AppendArc(second, Pt(b2.x + r, b2.y), r, 180, 90, Pt(b2.x + r, 0));
  second.push_back(Pt(-gap, 0));
  return {ChainAlong(first), ChainAlong(second)};
}

bool SameXY(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return a.x == b.x && a.y == b.y; }

void ExpectNear(const tagsu_dPOINT& p, double x, double y, double tolerance) {
  EXPECT_NEAR(p.x, x, tolerance);
  EXPECT_NEAR(p.y, y, tolerance);
}

bool SameChains(const RibChainSet& a, const RibChainSet& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t c = 0; c < a.size(); ++c) {
    if (a[c].size() != b[c].size()) return false;
    for (std::size_t r = 0; r < a[c].size(); ++r)
      if (!SameXY(a[c][r].ptCentre, b[c][r].ptCentre) || a[c][r].dTurn != b[c][r].dTurn) return false;
  }
  return true;
}

std::vector<std::size_t> CornerIndices(const ColumnPieceList& pieces) {
  std::vector<std::size_t> corners;
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (pieces[i].bCorner) corners.push_back(i);
  return corners;
}

TEST(BuildColumnPieces, JunctionWithAShortChainGivesNoPieces) {
  const int sizes[][3] = {{3, 40, 40}, {40, 3, 40}, {40, 40, 3}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size[0] * 10000 + size[1] * 100 + size[2]);
    RibChainSet chains{StraightRun(Pt(0, 0), 0, size[0])};
    chains.push_back(StraightRun(Pt(chains[0].back().ptCentre.x + 0.1, 0), 90, size[1]));
    const tagsu_dPOINT end = chains[1].back().ptCentre;
    chains.push_back(StraightRun(Pt(end.x + 0.1, end.y), 0, size[2]));
    double joinAngle = kUntouched;
    ColumnPieceList pieces;
    BuildColumnPieces(kCornerLimit, joinAngle, kHalfWidth, chains, pieces);
    EXPECT_TRUE(pieces.empty());
  }
}

TEST(BuildColumnPieces, NearlyStraightClosingJoinMergesTheChainsIntoOneRing) {
  RibChainSet chains = Loop(170, 0);
  const tagsu_dPOINT ringStart = chains[1][1].ptCentre;  // the merged chain loses its first rib to the turn pass
  const tagsu_dPOINT ringEnd = chains[0].back().ptCentre;
  double joinAngle = kUntouched;
  ColumnPieceList pieces;
  BuildColumnPieces(kCornerLimit, joinAngle, kHalfWidth, chains, pieces);

  EXPECT_NEAR(joinAngle, 170, 0.1);
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_TRUE(SameXY(chains[0].front().ptCentre, ringStart));
  EXPECT_TRUE(SameXY(chains[0].back().ptCentre, ringEnd));

  // The plain stretches of the ring, then its one corner where the ends meet.
  ASSERT_GE(pieces.size(), 2u);
  EXPECT_EQ(CornerIndices(pieces), std::vector<std::size_t>{pieces.size() - 1});
  const tagColumnPiece& ring = pieces.back();
  EXPECT_EQ(ring.bClosingJoin, 1);
  EXPECT_NEAR(ring.dCornerAngle, 90, 1);
  // The right-angle corner of the loop: side 1 runs inside, the outer rail turns through the clamped corner point.
  EXPECT_EQ(ring.bInnerIsSide1, 1);
  ExpectNear(ring.ptA, ringEnd.x - kHalfWidth, ringEnd.y + kHalfWidth, 0.1);
  ExpectNear(ring.ptB, ringEnd.x + kHalfWidth, ringEnd.y - kHalfWidth, 0.1);
  EXPECT_FALSE(ring.vecRail1.empty());
  EXPECT_FALSE(ring.vecRail2.empty());
}

TEST(BuildColumnPieces, BentClosingJoinKeepsBothChainsWithACornerAtEachJunction) {
  RibChainSet chains = Loop(150, 0);
  const RibChainSet before = chains;
  double joinAngle = kUntouched;
  ColumnPieceList pieces;
  BuildColumnPieces(kCornerLimit, joinAngle, kHalfWidth, chains, pieces);

  EXPECT_NEAR(joinAngle, 150, 0.1);
  EXPECT_TRUE(SameChains(chains, before));

  // Plain pieces of the first chain, its corner, plain pieces of the second, the closing corner.
  const std::vector<std::size_t> corners = CornerIndices(pieces);
  ASSERT_EQ(corners.size(), 2u);
  EXPECT_GT(corners[0], 0u);
  EXPECT_GT(corners[1], corners[0] + 1);
  EXPECT_EQ(corners[1], pieces.size() - 1);

  const tagColumnPiece& middle = pieces[corners[0]];
  EXPECT_EQ(middle.bClosingJoin, 0);
  EXPECT_EQ(middle.bCrossCorner, 0);
  EXPECT_TRUE(SameXY(middle.ptCorner, before[1][0].ptCentre));
  EXPECT_NEAR(middle.dCornerAngle, 90, 1e-6);
  const tagsu_dPOINT& turn = before[1][0].ptCentre;
  EXPECT_EQ(middle.bInnerIsSide1, 1);
  ExpectNear(middle.ptA, turn.x - kHalfWidth, turn.y + kHalfWidth, 0.1);
  ExpectNear(middle.ptB, turn.x + kHalfWidth, turn.y - kHalfWidth, 0.1);

  const tagColumnPiece& closing = pieces[corners[1]];
  EXPECT_EQ(closing.bClosingJoin, 1);
  EXPECT_TRUE(SameXY(closing.ptCorner, before[0][0].ptCentre));
  EXPECT_NEAR(closing.dCornerAngle, 150, 0.5);
  for (const std::size_t c : corners) EXPECT_FALSE(pieces[c].vecRail1.empty());
}

TEST(BuildColumnPieces, ChainEndsTwoOrMoreApartAreNeverJoined) {
  struct Case {
    double gap;
    bool joined;
  };
  for (const Case& c : {Case{1.9, true}, Case{2.0, false}, Case{5.0, false}}) {
    SCOPED_TRACE(c.gap);
    RibChainSet chains = Loop(170, c.gap);
    const RibChainSet before = chains;
    double joinAngle = kUntouched;
    ColumnPieceList pieces;
    BuildColumnPieces(kCornerLimit, joinAngle, kHalfWidth, chains, pieces);
    ASSERT_FALSE(pieces.empty());
    if (c.joined) {
      EXPECT_GT(joinAngle, 160);
      EXPECT_EQ(chains.size(), 1u);
      continue;
    }
    // An open set: untouched, one corner between the chains, no closing corner, the tail cut into plain pieces.
    EXPECT_EQ(joinAngle, kUntouched);
    EXPECT_TRUE(SameChains(chains, before));
    const std::vector<std::size_t> corners = CornerIndices(pieces);
    ASSERT_EQ(corners.size(), 1u);
    EXPECT_EQ(pieces[corners[0]].bClosingJoin, 0);
    EXPECT_LT(corners[0], pieces.size() - 1);
  }
}

// A ring whose inner rails never share an integer x column: the corner shrinks to the rib before the last, with no
// head, and everything before it is one plain part.
TEST(BuildColumnPieces, RingWithoutInnerCrossingCornersOnTheRibBeforeTheLast) {
  RibChain ring;
  for (int r = 0; r < 100; ++r) {
    tagColumnRib rib;
    rib.ptCentre = Pt(0.01 * r, 0);  // rib 99 lies within 2.0 of rib 0
    rib.ptSide1 = Pt(r < 50 ? 2000.5 : 1000.5, r);
    rib.ptSide2 = Pt(r < 50 ? 3000.5 : 4000.5, r);
    ring.push_back(rib);
  }
  // Walking back from the end the turn reaches 80 at rib 91: corner rails of 9 tail and 8 head points.
  for (int r = 91; r <= 94; ++r) ring[std::size_t(r)].dTurn = 20;
  RibChainSet chains{ring};
  double joinAngle = kUntouched;
  ColumnPieceList pieces;
  BuildColumnPieces(kCornerLimit, joinAngle, kHalfWidth, chains, pieces);

  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].bCorner, 0);
  ASSERT_EQ(pieces[0].vecRail1.size(), 98u);
  EXPECT_TRUE(SameXY(pieces[0].vecRail1.front(), ring[0].ptSide1));
  EXPECT_TRUE(SameXY(pieces[0].vecRail1.back(), ring[97].ptSide1));
  const tagColumnPiece& corner = pieces[1];
  EXPECT_EQ(corner.bCorner, 1);
  EXPECT_EQ(corner.bClosingJoin, 1);
  ASSERT_EQ(corner.vecRail1.size(), 1u);
  EXPECT_TRUE(SameXY(corner.vecRail1[0], corner.bInnerIsSide1 ? ring[98].ptSide2 : ring[98].ptSide1));
  EXPECT_TRUE(corner.vecRail2.empty());
}

// The reference rib at the end of the last chain is the last straight one counted back from its end; when the
// last rib itself turns, the start of the last segment stands in.
TEST(BuildColumnPieces, ClosingJoinMeasuresFromTheLastStraightRib) {
  struct Case {
    int turningFromEnd;  // which rib counted back from the last one turns by 5 degrees
    double angle;
    std::size_t chainsAfter;
  };
  const Case cases[] = {
      {0, 170, 1},  // nothing straight at the end: measured from the last segment's start
      {1, 10, 2},   // only the last rib: a zero vector, direction 0
      {2, 170, 1},  // the last segment's start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turningFromEnd);
    RibChain last = StraightRun(Pt(-10, 0), 0, 101);
    last.back().ptCentre = Pt(0, 0);
    RibChain first = StraightRun(Pt(0, 0), 10, 50);
    last[last.size() - 1 - std::size_t(c.turningFromEnd)].dTurn = 5;
    first[2].dTurn = 5;  // the head reference is rib 1
    RibChainSet chains{first, last};
    double joinAngle = kUntouched;
    ColumnPieceList pieces;
    BuildColumnPieces(kCornerLimit, joinAngle, kHalfWidth, chains, pieces);
    EXPECT_NEAR(joinAngle, c.angle, 1e-9);
    EXPECT_EQ(chains.size(), c.chainsAfter);
    EXPECT_FALSE(pieces.empty());
  }
}

// An open set: the first chain's plain part, the corner, then the rest of the last chain cut every 30 degrees.
TEST(BuildColumnPieces, OpenSetEndsWithTheLastChainCutEveryThirtyDegrees) {
  RibChain before = StraightRun(Pt(0, 0), 0, 20);
  for (std::size_t r = 17; r < 20; ++r) before[r].dTurn = 19;  // the corner's tail: the last 2 ribs
  const tagsu_dPOINT end = before.back().ptCentre;
  RibChain after = StraightRun(Pt(end.x, end.y + 0.1), 90, 40);
  for (const std::size_t r : {10, 20, 30, 35}) after[r].dTurn = 15;
  RibChainSet chains{before, after};
  double joinAngle = kUntouched;
  ColumnPieceList pieces;
  BuildColumnPieces(kCornerLimit, joinAngle, kHalfWidth, chains, pieces);

  ASSERT_EQ(pieces.size(), 5u);
  const std::size_t rails[5] = {18, 2, 20, 15, 5};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pieces[i].bCorner, i == 1 ? 1 : 0);
    EXPECT_EQ(pieces[i].vecRail1.size(), rails[i]);
    EXPECT_EQ(pieces[i].vecRail2.size(), i == 1 ? 0 : rails[i]);
  }
  const tagColumnPiece& corner = pieces[1];
  EXPECT_EQ(corner.nTailFrom, 18);
  EXPECT_EQ(corner.nHeadTo, 0);
  EXPECT_TRUE(SameXY(corner.ptCorner, after[0].ptCentre));
  EXPECT_TRUE(SameXY(corner.vecRail1[0], before[18].ptSide1));  // outer side: side 1
  EXPECT_TRUE(SameXY(pieces[2].vecRail1[0], after[0].ptSide1));
  EXPECT_TRUE(SameXY(pieces[3].vecRail1[0], after[20].ptSide1));
  EXPECT_TRUE(SameXY(pieces[4].vecRail2[0], after[35].ptSide2));
}

// Three straight chains meeting at two corners; the middle chain is too short for both corners' ribs.
RibChainSet ThreeChains(double firstTurn, double secondTurn) {
  RibChainSet chains{StraightRun(Pt(0, 0), 0, 200)};
  chains.push_back(StraightRun(chains[0].back().ptCentre, firstTurn, 120));
  chains.push_back(StraightRun(chains[1].back().ptCentre, firstTurn + secondTurn, 200));
  return chains;
}

const tagColumnPiece& OnlyCorner(const ColumnPieceList& pieces) {
  const std::vector<std::size_t> corners = CornerIndices(pieces);
  EXPECT_EQ(corners.size(), 1u);
  return pieces[corners.at(0)];
}

TEST(BuildColumnPieces, CornersCompetingForAShortChainShareItsRibs) {
  enum Share { kHalfway, kFirstYields, kSecondYields };
  struct Case {
    double firstTurn, secondTurn;  // the corners measure 180 minus these
    double limit;
    Share share;
  };
  const Case cases[] = {
      {90, 45, 60, kHalfway},       // both blunter than the limit
      {90, 45, 150, kHalfway},      // both sharp
      {90, 45, 100, kFirstYields},  // the sharp first corner gives up the ribs the blunt second one reaches
      {45, 90, 100, kSecondYields},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstTurn * 1000 + c.limit);
    const RibChainSet chains = ThreeChains(c.firstTurn, c.secondTurn);
    // Each corner on its own, as built from its two chains alone.
    int firstHeadTo = 0;
    int secondTailFrom = 0;
    {
      RibChainSet pair{chains[0], chains[1]};
      double joinAngle = kUntouched;
      ColumnPieceList pieces;
      BuildColumnPieces(c.limit, joinAngle, kHalfWidth, pair, pieces);
      firstHeadTo = OnlyCorner(pieces).nHeadTo;
      EXPECT_NEAR(OnlyCorner(pieces).dCornerAngle, 180 - c.firstTurn, 1e-6);
    }
    {
      RibChainSet pair{chains[1], chains[2]};
      double joinAngle = kUntouched;
      ColumnPieceList pieces;
      BuildColumnPieces(c.limit, joinAngle, kHalfWidth, pair, pieces);
      secondTailFrom = OnlyCorner(pieces).nTailFrom;
    }
    ASSERT_GT(firstHeadTo, secondTailFrom);

    RibChainSet all = chains;
    double joinAngle = kUntouched;
    ColumnPieceList pieces;
    BuildColumnPieces(c.limit, joinAngle, kHalfWidth, all, pieces);
    const std::vector<std::size_t> corners = CornerIndices(pieces);
    ASSERT_EQ(corners.size(), 2u);
    const int halfway = secondTailFrom + (firstHeadTo - secondTailFrom) / 2;
    const int headTo = c.share == kHalfway ? halfway : c.share == kFirstYields ? secondTailFrom : firstHeadTo;
    const int tailFrom = c.share == kHalfway ? halfway : c.share == kSecondYields ? firstHeadTo : secondTailFrom;
    EXPECT_EQ(pieces[corners[0]].nHeadTo, headTo);
    EXPECT_EQ(pieces[corners[1]].nTailFrom, tailFrom);
    // Between the two corners the middle chain keeps no plain part.
    EXPECT_EQ(corners[1], corners[0] + 1);
  }
}

}  // namespace
}  // namespace kuv
