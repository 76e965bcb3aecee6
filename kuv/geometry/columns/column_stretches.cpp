#include "kuv/geometry/columns/column_stretches.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "kuv/geometry/columns/chain_splitting.h"
#include "kuv/geometry/columns/column_corners.h"
#include "kuv/geometry/columns/column_vectors.h"
#include "kuv/geometry/columns/rib_chains.h"

namespace kuv {

using railgeom::DistanceBetweenPoints;

namespace {

constexpr double kClosedGap = 2.0;            // chain ends closer than this close the column
constexpr std::size_t kJoinChainMax = 5000;   // a longer last chain is never joined to the first
constexpr double kJoinTurn = 2;               // turn that ends the straight run measured at the closing join
constexpr double kJoinAngleMin = 160;         // a closing join above this runs straight on: the chains merge
constexpr double kSharpTurn = 20;             // single-rib turns above this are corners, not bends
constexpr double kRingStraightTurn = 1;
constexpr double kRingCornerTurn = 80;
constexpr double kClosingStraightTurn = 5;
constexpr int kJunctionReach = 3;             // ribs back from a junction that measure its angle
constexpr std::size_t kJunctionChainMin = 4;
constexpr double kCornerRailTurn = 45;        // how far a corner's rails reach into its two chains
constexpr double kNoCrossing = 100;           // smallest distance when the inner rails never came near
constexpr double kTailPieceTurn = 30;

const tagColumnRib& Rib(const RibChain& chain, int index) { return chain[std::size_t(index)]; }
int Size(const RibChain& chain) { return int(chain.size()); }

double AngleAt(const tagsu_dPOINT& a, const tagsu_dPOINT& vertex, const tagsu_dPOINT& b) {
  double angle = 0;
  railgeom::GetVertexAngle(a, vertex, b, angle);
  return angle;
}

bool EndsMeet(const tagColumnRib& last, const tagColumnRib& first) {
  return DistanceBetweenPoints(first.ptCentre, last.ptCentre) < kClosedGap;
}

bool IsClosedSet(const RibChainSet& chains) {
  return !chains.empty() && !chains.front().empty() && !chains.back().empty() &&
         EndsMeet(chains.back().back(), chains.front().front());
}

// Ribs counted from `from` up to `to` (inclusive) while the running sum of |dTurn| stays below `limit`; the rib
// that reaches it is not counted.
int CountForwardBelowTurn(const RibChain& chain, int from, int to, double limit) {
  double sum = 0;
  int count = 0;
  for (int r = from; r <= to; ++r) {
    sum += std::fabs(Rib(chain, r).dTurn);
    if (sum >= limit) break;
    ++count;
  }
  return count;
}

// The same, counted from `from` down to `downTo`.
int CountBackwardBelowTurn(const RibChain& chain, int from, int downTo, double limit) {
  double sum = 0;
  int count = 0;
  for (int r = from; r >= downTo; --r) {
    sum += std::fabs(Rib(chain, r).dTurn);
    if (sum >= limit) break;
    ++count;
  }
  return count;
}

RibChain SubChain(const RibChain& chain, int from, int to) {
  if (from > to) return {};
  return RibChain(chain.begin() + from, chain.begin() + to + 1);
}

ColumnRail SideRail(const RibChain& chain, int from, int to, bool side1) {
  ColumnRail rail;
  if (from > to) return rail;
  rail.reserve(std::size_t(to - from + 1));
  for (int r = from; r <= to; ++r) rail.push_back(side1 ? Rib(chain, r).ptSide1 : Rib(chain, r).ptSide2);
  return rail;
}

void AppendPlainPieces(const RibChain& chain, int from, int to, ColumnPieceList& pieces) {
  if (from <= to) SplitChainIntoPieces(pieces, SubChain(chain, from, to));
}

// Merges the last chain into the first when the closing join runs almost straight on. The straight end of the last
// chain (ribs turning less than 2 degrees in all) is dropped: the turn pass bridges the gap it leaves.
void JoinClosingChains(double halfWidth, double& joinAngle, RibChainSet& chains) {
  if (chains.size() < 2 || !IsClosedSet(chains)) return;
  const RibChain& first = chains.front();
  const RibChain& last = chains.back();
  if (last.size() >= kJoinChainMax || first.size() <= 3) return;

  const int n = Size(last) - 1;
  const int tail = CountBackwardBelowTurn(last, n, 3, kJoinTurn);
  const int head = CountForwardBelowTurn(first, 1, Size(first) - 2, kJoinTurn);
  // With no straight rib at the end, the last segment's start stands in for the tail rib one past the end.
  const int tailRef = tail == 0 ? std::max(n - 1, 0) : n + 1 - tail;
  joinAngle = AngleAt(Rib(last, tailRef).ptCentre, last.back().ptCentre, Rib(first, head).ptCentre);
  if (joinAngle <= kJoinAngleMin) return;

  RibChain joined;
  joined.reserve(std::size_t(n - tail) + first.size());
  joined.insert(joined.end(), last.begin(), last.begin() + (n - tail));
  joined.insert(joined.end(), first.begin(), first.end());
  ComputeRibTurns(joined, halfWidth);
  chains.front() = std::move(joined);
  chains.pop_back();
}

// A single chain that closes on itself: its plain part, then one corner piece where the ends meet.
void AppendRingPieces(const RibChain& ring, double halfWidth, ColumnPieceList& pieces) {
  const int n = Size(ring) - 1;
  tagColumnPiece corner;
  corner.bCorner = 1;
  corner.bClosingJoin = 1;

  int headStraight = 0;
  double sum = 0;
  for (int r = 0; r <= n - 1 && sum < kRingCornerTurn; ++r) {
    sum += std::fabs(Rib(ring, r).dTurn);
    if (sum < kRingStraightTurn) ++headStraight;
  }
  int tailStraight = 0;
  int reach = 0;  // ribs back from the end before the turn reaches 80
  sum = 0;
  for (int r = n; r >= 2; --r) {
    sum += std::fabs(Rib(ring, r).dTurn);
    if (sum >= kRingCornerTurn) break;
    ++reach;
    if (sum < kRingStraightTurn) ++tailStraight;
  }
  corner.dCornerAngle =
      AngleAt(Rib(ring, n - tailStraight / 2).ptCentre, ring.front().ptCentre, Rib(ring, headStraight / 2).ptCentre);

  const int tailFrom = n - reach - 1;
  const ColumnRail tail1 = SideRail(ring, tailFrom, n - 1, true);
  const ColumnRail tail2 = SideRail(ring, tailFrom, n - 1, false);
  const ColumnRail head1 = SideRail(ring, 0, reach - 1, true);
  const ColumnRail head2 = SideRail(ring, 0, reach - 1, false);
  int i = 0;
  int j = 0;
  double smallest = 0;
  FindInnerCrossing(tail1, tail2, head1, head2, i, j, corner.ptA, corner.bInnerIsSide1, smallest);
  if ((i == 0 && j == int(head2.size()) - 1) || smallest == kNoCrossing) {
    i = int(tail1.size()) - 1;
    j = 0;
  }

  const int cornerFrom = tailFrom + i;
  const bool outerIsSide1 = !corner.bInnerIsSide1;
  ColumnRail tailOuter = SideRail(ring, cornerFrom, n - 1, outerIsSide1);
  const ColumnRail headOuter = SideRail(ring, 0, j - 1, outerIsSide1);
  AppendPlainPieces(ring, j, cornerFrom - 1, pieces);
  BuildStraightCorner(corner.ptB, headOuter, halfWidth, tailOuter, corner.vecRail1, corner.vecRail2);
  pieces.push_back(std::move(corner));
}

// The corner record of the junction from chain p to chain q, its rails not yet built. False when either chain is
// too short to carry a corner.
bool MakeJunction(const RibChain& p, const RibChain& q, bool closing, tagColumnPiece& junction) {
  const int pSize = Size(p);
  const int qSize = Size(q);
  int u = kJunctionReach;
  int v = kJunctionReach;
  if (closing) {
    u += CountForwardBelowTurn(q, 0, qSize - 5, kClosingStraightTurn);
    v += CountBackwardBelowTurn(p, pSize - 3, 1, kClosingStraightTurn);
    junction.bClosingJoin = 1;
  }
  if (p.size() < kJunctionChainMin || q.size() < kJunctionChainMin) return false;

  const int tailCount = CountBackwardBelowTurn(p, pSize - 1, 0, kCornerRailTurn);
  const int headCount = CountForwardBelowTurn(q, 0, qSize - 1, kCornerRailTurn);
  const int tailFrom = pSize - tailCount;
  int i = 0;
  int j = 0;
  double smallest = 0;
  FindInnerCrossing(SideRail(p, tailFrom, pSize - 1, true), SideRail(p, tailFrom, pSize - 1, false),
                    SideRail(q, 0, headCount - 1, true), SideRail(q, 0, headCount - 1, false), i, j, junction.ptA,
                    junction.bInnerIsSide1, smallest);
  if (i == tailCount - 1 && j == headCount - 1) j = 0;
  junction.nTailFrom = tailFrom + i;
  junction.nHeadTo = j;
  junction.bCorner = 1;

  const tagsu_dPOINT& pLast = p.back().ptCentre;
  const tagsu_dPOINT& qFirst = q.front().ptCentre;
  if (DistanceBetweenPoints(pLast, qFirst) > kClosedGap) {
    // The chains do not touch: the corner stands where their end lines cross (left at 0, 0 when parallel).
    junction.bCrossCorner = 1;
    railgeom::IntersectLineWithSegment(Rib(q, 3).ptCentre, qFirst, Rib(p, pSize - 3).ptCentre, junction.ptCorner,
                                       pLast);
    junction.dCornerAngle = AngleAt(qFirst, junction.ptCorner, pLast);
  } else {
    junction.ptCorner = qFirst;
    junction.dCornerAngle = AngleAt(Rib(q, u).ptCentre, qFirst, Rib(p, pSize - v).ptCentre);
  }
  return true;
}

// Two corners reaching into the same chain from both ends: a sharp one (at or under the limit) yields to a blunt
// neighbour's ribs, and two of a kind meet halfway.
void ShareCornerRibs(double limit, std::vector<tagColumnPiece>& junctions) {
  for (std::size_t e = 0; e + 1 < junctions.size(); ++e) {
    tagColumnPiece& j0 = junctions[e];
    tagColumnPiece& j1 = junctions[e + 1];
    if (j0.nHeadTo <= j1.nTailFrom) continue;
    if (j0.dCornerAngle > limit && limit >= j1.dCornerAngle) {
      j1.nTailFrom = j0.nHeadTo;
    } else if (j1.dCornerAngle > limit && limit >= j0.dCornerAngle) {
      j0.nHeadTo = j1.nTailFrom;
    } else {
      const int middle = j1.nTailFrom + (j0.nHeadTo - j1.nTailFrom) / 2;
      j0.nHeadTo = middle;
      j1.nTailFrom = middle;
    }
  }
}

// The rest of an open column after its last corner, cut wherever the turn adds up to 30 degrees. The last piece is
// kept even when empty.
void AppendTailPieces(const RibChain& chain, int from, ColumnPieceList& pieces) {
  tagColumnPiece piece;
  double sum = 0;
  for (int r = from; r < Size(chain); ++r) {
    const tagColumnRib& rib = Rib(chain, r);
    sum += std::fabs(rib.dTurn);
    if (sum >= kTailPieceTurn) {
      pieces.push_back(std::move(piece));
      piece = tagColumnPiece();
      sum = 0;
    }
    piece.vecRail1.push_back(rib.ptSide1);
    piece.vecRail2.push_back(rib.ptSide2);
  }
  pieces.push_back(std::move(piece));
}

// Several chains: a corner at every junction (and at the closing one of a closed set), plain pieces between.
void AppendChainSetPieces(double cornerAngleLimit, double halfWidth, const RibChainSet& chains,
                          ColumnPieceList& pieces) {
  const int count = int(chains.size());
  const bool closed = IsClosedSet(chains);
  std::vector<tagColumnPiece> junctions;
  junctions.reserve(std::size_t(count));
  for (int k = 1; k <= count; ++k) {
    const bool closing = k == count;
    if (closing && !closed) break;
    tagColumnPiece junction;
    if (!MakeJunction(chains[std::size_t(k - 1)], chains[closing ? 0 : std::size_t(k)], closing, junction)) return;
    junctions.push_back(std::move(junction));
  }
  ShareCornerRibs(cornerAngleLimit, junctions);

  for (int e = 0; e < int(junctions.size()); ++e) {
    const tagColumnPiece& junction = junctions[std::size_t(e)];
    const RibChain& chain = chains[std::size_t(e)];
    const RibChain& next = chains[e + 1 == count ? 0 : std::size_t(e + 1)];
    int plainFrom = 0;
    if (e > 0)
      plainFrom = junctions[std::size_t(e - 1)].nHeadTo;
    else if (closed)
      plainFrom = junctions.back().nHeadTo;
    AppendPlainPieces(chain, plainFrom, junction.nTailFrom - 1, pieces);

    tagColumnPiece corner;
    CopyColumnPiece(corner, junction);
    const bool outerIsSide1 = !corner.bInnerIsSide1;
    ColumnRail tailOuter = SideRail(chain, corner.nTailFrom, Size(chain) - 1, outerIsSide1);
    const ColumnRail headOuter = SideRail(next, 0, corner.nHeadTo - 1, outerIsSide1);
    if (corner.bCrossCorner) {
      const tagsu_dPOINT& reference = corner.bInnerIsSide1 ? chain.back().ptSide1 : chain.back().ptSide2;
      BuildRoundCorner(reference, corner.ptA, tailOuter, headOuter, corner.vecRail1, corner.vecRail2);
    } else {
      BuildStraightCorner(corner.ptB, headOuter, halfWidth, tailOuter, corner.vecRail1, corner.vecRail2);
    }
    pieces.push_back(std::move(corner));
  }
  if (!closed && !junctions.empty()) AppendTailPieces(chains.back(), junctions.back().nHeadTo, pieces);
}

}  // namespace

tagColumnPiece& CopyColumnPiece(tagColumnPiece& destination, const tagColumnPiece& source) {
  destination = source;
  return destination;
}

void BuildColumnPieces(double cornerAngleLimit, double& joinAngle, double halfWidth, RibChainSet& chains,
                       ColumnPieceList& pieces) {
  JoinClosingChains(halfWidth, joinAngle, chains);

  // The pieces are cut from a copy in which sharp single-rib turns no longer count as bends.
  RibChainSet work(chains);
  for (RibChain& chain : work)
    for (tagColumnRib& rib : chain)
      if (std::fabs(rib.dTurn) > kSharpTurn) rib.dTurn = 0;

  if (work.size() == 1) {
    const RibChain& chain = work.front();
    if (chain.size() < 2) return;
    if (EndsMeet(chain.back(), chain.front()))
      AppendRingPieces(chain, halfWidth, pieces);
    else
      SplitChainIntoPieces(pieces, chain);
  } else if (work.size() >= 2) {
    AppendChainSetPieces(cornerAngleLimit, halfWidth, work, pieces);
  }
}

}  // namespace kuv
