#include "kuv/geometry/columns/chain_splitting.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"

namespace kuv {
namespace {

using test::Pt;

// Ribs along the x axis, rib i at x = i, half width 1; the turns are given in stretches of equal turn.
RibChain ChainOfTurns(std::initializer_list<std::pair<int, double>> stretches) {
  RibChain chain;
  for (const auto& [count, turn] : stretches) {
    for (int k = 0; k < count; ++k) {
      const double x = double(chain.size());
      tagColumnRib rib;
      rib.ptCentre = Pt(x, 0);
      rib.ptSide1 = Pt(x, -1);
      rib.ptSide2 = Pt(x, 1);
      rib.dTurn = turn;
      chain.push_back(rib);
    }
  }
  return chain;
}

std::vector<std::size_t> PieceSizes(const ColumnPieceList& pieces) {
  std::vector<std::size_t> sizes;
  for (const tagColumnPiece& piece : pieces) {
    EXPECT_EQ(piece.vecRail1.size(), piece.vecRail2.size());
    EXPECT_EQ(piece.bCorner, 0);
    sizes.push_back(piece.vecRail1.size());
  }
  return sizes;
}

// The pieces cover the chain's ribs in order: every rail point is the side point of the rib at its x.
void ExpectRailsFollowRibs(const ColumnPieceList& pieces, std::size_t firstRib) {
  std::size_t rib = firstRib;
  for (const tagColumnPiece& piece : pieces) {
    for (std::size_t i = 0; i < piece.vecRail1.size(); ++i, ++rib) {
      EXPECT_EQ(piece.vecRail1[i].x, double(rib));
      EXPECT_EQ(piece.vecRail1[i].y, -1);
      EXPECT_EQ(piece.vecRail2[i].x, double(rib));
      EXPECT_EQ(piece.vecRail2[i].y, 1);
    }
  }
}

TEST(SplitChainIntoPieces, ChainWithoutASettledDirectionIsOnePiece) {
  struct Case {
    const char* name;
    RibChain chain;
    std::vector<std::size_t> sizes;
  };
  const Case cases[] = {
      {"empty", {}, {}},
      {"one rib", ChainOfTurns({{1, 0}}), {1}},
      // Four turns of each sign, each far above the 40 degrees that would cut a piece.
      {"four each way",
       ChainOfTurns({{2, 0}, {4, 30}, {3, 0}, {4, -30}, {7, 0}}),
       {20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnPieceList pieces;
    SplitChainIntoPieces(pieces, c.chain);
    EXPECT_EQ(PieceSizes(pieces), c.sizes);
    ExpectRailsFollowRibs(pieces, 0);
  }
}

TEST(SplitChainIntoPieces, ShortOppositeRunJoinsTheRunBeforeIt) {
  // Turns too small to add up to a cut over a run, so the pieces show the runs.
  ColumnPieceList merged;
  SplitChainIntoPieces(merged, ChainOfTurns({{300, 0.05}, {150, -0.05}, {300, 0.05}}));
  EXPECT_EQ(PieceSizes(merged), (std::vector<std::size_t>{450, 300}));
  ExpectRailsFollowRibs(merged, 0);

  ColumnPieceList separate;
  SplitChainIntoPieces(separate, ChainOfTurns({{300, 0.05}, {250, -0.05}, {300, 0.05}}));
  EXPECT_EQ(PieceSizes(separate), (std::vector<std::size_t>{300, 250, 300}));
  ExpectRailsFollowRibs(separate, 0);
}

TEST(SplitChainIntoPieces, BriefOppositeTurnsStayInTheRun) {
  // Three opposite ribs are not enough to turn the direction.
  ColumnPieceList pieces;
  SplitChainIntoPieces(pieces, ChainOfTurns({{300, 0.05}, {3, -0.05}, {300, 0.05}}));
  EXPECT_EQ(PieceSizes(pieces), (std::vector<std::size_t>{603}));
}

TEST(SplitChainIntoPieces, CutsAfterFortyDegreesAndDropsAShortRest) {
  // One degree per rib: the sum passes 40 on rib 40, so the first piece holds ribs 0..40.
  struct Case {
    int ribs;
    std::vector<std::size_t> sizes;
  };
  const Case cases[] = {
      {51, {41}},      // a rest of 10 ribs is dropped
      {52, {41, 11}},  // a rest of 11 stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ribs);
    ColumnPieceList pieces;
    SplitChainIntoPieces(pieces, ChainOfTurns({{c.ribs, 1.0}}));
    EXPECT_EQ(PieceSizes(pieces), c.sizes);
    ExpectRailsFollowRibs(pieces, 0);
  }
}

TEST(SplitChainIntoPieces, LongStraightStretchEndingTheRunGetsItsOwnPiece) {
  // 40 turning ribs (39.5 degrees in all, no cut), then 150 straight ones: the run ends with 140 straight counted
  // after the margin, so the last 140 ribs form their own piece.
  ColumnPieceList pieces;
  SplitChainIntoPieces(pieces, ChainOfTurns({{40, 39.5 / 40}, {150, 0}}));
  EXPECT_EQ(PieceSizes(pieces), (std::vector<std::size_t>{50, 140}));
  ExpectRailsFollowRibs(pieces, 0);
}

}  // namespace
}  // namespace kuv
