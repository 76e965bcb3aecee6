#include "kuv/geometry/columns/rib_chain_building.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kuv/geometry/columns/rail_pairing.h"
#include "kuv/geometry/columns/rib_chains.h"

namespace kuv {
namespace {

using railgeom::DesignPointVector;
using railgeom::DistanceBetweenPoints;
using railgeom::tagPathPiece;

constexpr double kRibCrowding = 0.25;     // a rib this close to the last kept one on a side adds nothing
constexpr double kStartRibGap = 0.5;      // the path's first rib is added when the chain starts farther away
constexpr double kEndRibGap = 0.5;        // the last chain is run on to its old end rib when it stops farther away
constexpr double kSideStill = 0.1;        // a rib whose sides move no further is copied as it is
constexpr double kSideStep = 0.15;        // longest step of an interpolated side
constexpr double kLoopReach = 1.0;        // a rib back this close to an earlier one closes a loop at the start
constexpr int kLoopLookAhead = 10;        // ribs between a crossing and its return to the start
constexpr double kZeroLength = 1e-6;

tagsu_dPOINT Lerp(const tagsu_dPOINT& from, const tagsu_dPOINT& to, double t) {
  tagsu_dPOINT p;  // points of our own carry no kind or flag bytes
  p.x = (1 - t) * from.x + t * to.x;
  p.y = (1 - t) * from.y + t * to.y;
  return p;
}

tagsu_dPOINT Midpoint(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return Lerp(a, b, 0.5); }

// The point mirrored through `through`: point - (through - point).
tagsu_dPOINT MirrorThrough(const tagsu_dPOINT& point, const tagsu_dPOINT& through) {
  tagsu_dPOINT p;
  p.x = 2 * point.x - through.x;
  p.y = 2 * point.y - through.y;
  return p;
}

double VertexAngle(const tagsu_dPOINT& a, const tagsu_dPOINT& vertex, const tagsu_dPOINT& b) {
  double angle = 0;
  railgeom::GetVertexAngle(a, vertex, b, angle);
  return angle;
}

// Whether the line through the side points of `lineRib` crosses the side segment of `segmentRib`.
bool SideLineMeetsSegment(const tagColumnRib& lineRib, const tagColumnRib& segmentRib, tagsu_dPOINT& crossing) {
  return railgeom::IntersectLineWithSegment(lineRib.ptSide2, lineRib.ptSide1, segmentRib.ptSide2, crossing,
                                            segmentRib.ptSide1);
}

bool SideLineMeetsSegment(const tagColumnRib& lineRib, const tagColumnRib& segmentRib) {
  tagsu_dPOINT crossing;
  return SideLineMeetsSegment(lineRib, segmentRib, crossing);
}

tagColumnRib RibAt(double halfWidth, const tagsu_dPOINT& centre, const tagsu_dPOINT& towards) {
  tagColumnRib rib;
  rib.ptCentre = centre;
  railgeom::PerpendicularPairAt(halfWidth, centre, towards, rib.ptSide2, rib.ptSide1);
  return rib;
}

// Linear interpolation of whole ribs without any width correction.
tagColumnRib LerpRib(const tagColumnRib& from, const tagColumnRib& to, double t) {
  tagColumnRib rib;
  rib.ptCentre = Lerp(from.ptCentre, to.ptCentre, t);
  rib.ptSide1 = Lerp(from.ptSide1, to.ptSide1, t);
  rib.ptSide2 = Lerp(from.ptSide2, to.ptSide2, t);
  return rib;
}

int InterpolationCount(double longestStep) { return 1 + static_cast<int>(longestStep / kSideStep); }

// The centre points a piece gives: a curve (already flattened) from its second point on, since its first point is
// the previous piece's last; a straight piece densified to steps of at most 0.1 and cleared of repeated points.
void CollectPiecePoints(const tagPathPiece& piece, DesignPointVector& points, DesignPointVector& scratch) {
  points.clear();
  if (piece.kind != railgeom::kPieceStraight) {
    if (piece.points.size() > 1) points.assign(piece.points.begin() + 1, piece.points.end());
    return;
  }
  points = piece.points;
  scratch.clear();
  railgeom::DensifyPointVector(points, scratch);
  railgeom::RemoveRepeatedPoints(points);
}

// Whether the path runs on smoothly from the previous piece into piece `index`.
bool IsSmoothJunction(const tagPathPiece& previous, const tagPathPiece& piece, std::size_t index) {
  const DesignPointVector& before = previous.points;
  const DesignPointVector& after = piece.points;
  if (before.empty() || after.size() < 2) return false;
  const tagsu_dPOINT& junction = after.front();
  const tagsu_dPOINT& back = before.size() < 3 ? before.front() : before[before.size() - 3];
  const double angle1 = VertexAngle(after[1], junction, back);
  const double angle2 = VertexAngle(after.back(), junction, before.front());
  const double m = std::max(angle1, angle2);
  if (m >= 150) return true;
  if (index < 2) return false;
  if (m >= 120 && previous.kind == railgeom::kPieceBezier && piece.kind == railgeom::kPieceBezier) return true;
  return m >= 140 && previous.kind != piece.kind;
}

// A rib that continues a chain must not cross the last kept rib nor stand within reach of it on either side.
bool ClearsReference(const tagColumnRib& rib, const tagColumnRib& reference) {
  return !SideLineMeetsSegment(rib, reference) &&
         DistanceBetweenPoints(rib.ptSide1, reference.ptSide1) > kRibCrowding &&
         DistanceBetweenPoints(rib.ptSide2, reference.ptSide2) > kRibCrowding;
}

// The path's first rib goes in front of the first chain when the chain starts away from it; a side of it that the
// chain's first rib line crosses is replaced so that the two do not cross.
void AddStartRib(double halfWidth, const tagPathPiece& firstPiece, RibChain& chain) {
  if (chain.size() < 3 || firstPiece.points.size() < 2) return;
  tagColumnRib start = RibAt(halfWidth, firstPiece.points[0], firstPiece.points[1]);
  const tagColumnRib& r0 = chain[0];
  const tagColumnRib& r1 = chain[1];
  if (DistanceBetweenPoints(start.ptSide1, r0.ptSide1) <= kStartRibGap ||
      DistanceBetweenPoints(start.ptSide2, r0.ptSide2) <= kStartRibGap) {
    return;
  }
  tagsu_dPOINT crossing;
  if (SideLineMeetsSegment(r0, start, crossing)) {
    if (DistanceBetweenPoints(crossing, start.ptSide1) < DistanceBetweenPoints(crossing, start.ptSide2)) {
      start.ptSide1 = MirrorThrough(r0.ptSide1, r1.ptSide1);
    } else {
      start.ptSide2 = MirrorThrough(r0.ptSide2, r1.ptSide2);
    }
  }
  chain.insert(chain.begin(), start);
}

// ---- pruning ----

const tagsu_dPOINT& Side(const tagColumnRib& rib, bool side1) { return side1 ? rib.ptSide1 : rib.ptSide2; }

// The angle at the last kept rib's side point between the candidate's and the previous kept rib's points.
double KinkAngle(const RibChain& kept, const tagColumnRib& candidate, bool side1) {
  return VertexAngle(Side(candidate, side1), Side(kept[kept.size() - 1], side1), Side(kept[kept.size() - 2], side1));
}

// Drops kept ribs from the end while the side kinks back towards the candidate, then takes the candidate.
void UnfoldAndAccept(RibChain& kept, const tagColumnRib& candidate, bool side1) {
  double angle = KinkAngle(kept, candidate, side1);
  while (kept.size() > 3 && angle < 120) {
    kept.pop_back();
    angle = KinkAngle(kept, candidate, side1);
  }
  kept.push_back(candidate);
}

// Applies the pruning rules to one candidate; false when its rib crosses the kept ones.
bool AcceptCandidate(RibChain& kept, const tagColumnRib& v) {
  const tagColumnRib& t = kept[kept.size() - 1];
  const tagColumnRib& tp = kept[kept.size() - 2];
  const double o = DistanceBetweenPoints(t.ptSide1, v.ptSide1);
  const double p = DistanceBetweenPoints(t.ptSide2, v.ptSide2);
  const double q = KinkAngle(kept, v, true);
  const double n = KinkAngle(kept, v, false);
  const bool close = o < 5 || p < 5;

  if (close && q > 120 && n > 120) {
    kept.push_back(v);
    return true;
  }
  if (q < 20 && n > 45) {
    UnfoldAndAccept(kept, v, true);
    return true;
  }
  if (q > 45 && n < 20) {
    UnfoldAndAccept(kept, v, false);
    return true;
  }
  if (close && q < 120 && n > 120) {
    UnfoldAndAccept(kept, v, true);
    return true;
  }
  if (close && q > 120 && n < 120) {
    UnfoldAndAccept(kept, v, false);
    return true;
  }
  if (close && q < 120 && n < 120) {
    kept.push_back(v);
    return true;
  }
  if ((o > 2 || p > 2) && DistanceBetweenPoints(v.ptSide1, t.ptSide1) < DistanceBetweenPoints(v.ptSide1, tp.ptSide1) &&
      DistanceBetweenPoints(v.ptSide2, t.ptSide2) < DistanceBetweenPoints(v.ptSide2, tp.ptSide2)) {
    kept.push_back(v);
    return true;
  }
  if ((o < 6 || p < 6) && (q < 35 || n < 35)) {
    kept.push_back(v);
    return true;
  }
  if (o > 3 && p > 3) {
    const double a = railgeom::GetDirectionAngle(t.ptSide1, t.ptSide2);
    const double b = railgeom::GetDirectionAngle(v.ptSide1, v.ptSide2);
    if (std::fabs(a - b) < 5 && (a > 0) == (b > 0)) {
      kept.push_back(v);
      return true;
    }
  }
  return false;
}

void PruneChain(const RibChain& chain, RibChainSet& out) {
  const std::size_t count = chain.size();
  if (count < 2) return;
  RibChain kept;
  kept.reserve(count);
  kept.push_back(chain[0]);
  kept.push_back(chain[1]);
  std::size_t v = 2;
  while (v < count) {
    if (AcceptCandidate(kept, chain[v])) {
      ++v;
      continue;
    }
    // The ribs cross: what was kept so far stands on its own, and a fresh chain starts at the crossing rib.
    out.push_back(std::move(kept));
    kept = RibChain();
    if (v + 2 >= count) return;
    kept.push_back(chain[v]);
    kept.push_back(chain[v + 1]);
    v += 2;
  }
  if (kept.size() > 3) out.push_back(std::move(kept));
}

// ---- turns ----

void RecordTurns(RibChain& chain) {
  if (chain.size() <= 3) return;
  chain[0].dTurn = 0;
  chain[1].dTurn = 0;
  double c = railgeom::GetDirectionAngle(chain[0].ptCentre, chain[1].ptCentre);
  for (std::size_t j = 2; j < chain.size(); ++j) {
    const double b = railgeom::GetDirectionAngle(chain[j - 1].ptCentre, chain[j].ptCentre);
    chain[j].dTurn = RibTurnAngle(c, b);
    c = b;
  }
}

// ---- pivoting ----

void InterpolateBetween(double halfWidth, const tagColumnRib& from, const tagColumnRib& to, double value,
                        RibChain& chain) {
  InterpolateRibs(halfWidth, to.ptSide2, to.ptSide1, chain, value, from.ptSide1, from.ptCentre, from.ptSide2,
                  to.ptCentre);
}

// Rebuilds a chain of more than 2 ribs; `chain` is left untouched.
RibChain PivotChain(double halfWidth, const RibChain& chain) {
  RibChain rebuilt;
  rebuilt.reserve(chain.size());
  rebuilt.push_back(chain[0]);
  for (std::size_t d = 1; d < chain.size(); ++d) {
    const tagColumnRib& c = chain[d - 1];
    const tagColumnRib& dRib = chain[d];
    const double s1 = DistanceBetweenPoints(c.ptSide1, dRib.ptSide1);
    const double s2 = DistanceBetweenPoints(c.ptSide2, dRib.ptSide2);
    if (s1 <= kSideStill && s2 <= kSideStill) {
      rebuilt.push_back(dRib);
      continue;
    }
    const bool side1Outer = s1 > s2;
    const double outerStep = side1Outer ? s1 : s2;
    const double innerStep = side1Outer ? s2 : s1;
    if (outerStep > 5 * innerStep && d >= 3) {
      const tagsu_dPOINT& outerC = Side(c, side1Outer);
      const tagsu_dPOINT& outerBefore = Side(chain[d - 2], side1Outer);
      const tagsu_dPOINT outerMid = Midpoint(outerC, Side(dRib, side1Outer));
      const tagsu_dPOINT innerMid = Midpoint(Side(c, !side1Outer), Side(dRib, !side1Outer));
      const double a1 = VertexAngle(outerMid, outerC, outerBefore);
      const double a2 = VertexAngle(innerMid, outerC, outerBefore);
      const bool square = std::fabs(a1 - 90) <= 5 && std::fabs(a2 - 90) <= 5;
      if ((outerStep > 3 || innerStep > 3) && (a1 < a2 || square)) {
        // Swing the outer side around the inner step's midpoint, a full width away from it.
        double dx = innerMid.x - outerMid.x;
        double dy = innerMid.y - outerMid.y;
        const double length = std::hypot(dx, dy);
        if (length >= kZeroLength) {
          dx *= 2 * halfWidth / length;
          dy *= 2 * halfWidth / length;
        } else {
          dx = dy = 0;
        }
        tagsu_dPOINT plus = innerMid;
        plus.x += dx;
        plus.y += dy;
        tagsu_dPOINT minus = innerMid;
        minus.x -= dx;
        minus.y -= dy;
        const bool takeMinus = VertexAngle(minus, outerC, outerBefore) > VertexAngle(plus, outerC, outerBefore);
        tagColumnRib pivot;
        pivot.ptCentre = innerMid;
        (side1Outer ? pivot.ptSide2 : pivot.ptSide1) = innerMid;
        (side1Outer ? pivot.ptSide1 : pivot.ptSide2) = takeMinus ? minus : plus;
        InterpolateBetween(halfWidth, c, pivot, dRib.dTurn / 2, rebuilt);
        InterpolateBetween(halfWidth, pivot, dRib, dRib.dTurn / 2, rebuilt);
        continue;
      }
    }
    InterpolateBetween(halfWidth, c, dRib, dRib.dTurn, rebuilt);
  }
  return rebuilt;
}

// Whether a later rib's side line crosses rib e's side segment while the rib ten further on comes back to it.
bool LoopsBackTo(const RibChain& chain, int e) {
  const int count = static_cast<int>(chain.size());
  const tagColumnRib& ribE = chain[std::size_t(e)];
  for (int j = e + 1; j < count - kLoopLookAhead; ++j) {
    if (!SideLineMeetsSegment(chain[std::size_t(j)], ribE)) continue;
    const tagColumnRib& back = chain[std::size_t(j + kLoopLookAhead)];
    if (DistanceBetweenPoints(back.ptSide1, ribE.ptSide1) <= kLoopReach ||
        DistanceBetweenPoints(back.ptSide2, ribE.ptSide2) <= kLoopReach) {
      return true;
    }
  }
  return false;
}

// Cuts a loop off the start of the chain: the ribs up to the first rib no later loop returns to are replaced by a
// straight run of ribs to it from the chain's first rib.
void TrimStartLoop(RibChain& chain) {
  const int count = static_cast<int>(chain.size());
  if (count < 2) return;
  int e = 0;
  while (e < count - (kLoopLookAhead + 1) && LoopsBackTo(chain, e)) ++e;
  const tagColumnRib& ribE = chain[std::size_t(e)];
  const tagColumnRib& ribAfter = chain[std::size_t(e) + 1];
  tagColumnRib start = chain[0];
  const double d1 = DistanceBetweenPoints(start.ptSide1, ribE.ptSide1);
  const double d2 = DistanceBetweenPoints(start.ptSide2, ribE.ptSide2);
  if (d1 < d2) {
    start.ptSide1 = MirrorThrough(ribE.ptSide1, ribAfter.ptSide1);
  } else {
    start.ptSide2 = MirrorThrough(ribE.ptSide2, ribAfter.ptSide2);
  }
  const int k = InterpolationCount(std::max(d1, d2));
  RibChain trimmed;
  trimmed.reserve(std::size_t(k + count - e - 1));
  for (int i = 1; i <= k; ++i) trimmed.push_back(LerpRib(start, ribE, static_cast<double>(i) / k));
  trimmed.insert(trimmed.end(), chain.begin() + e + 1, chain.end());
  chain = std::move(trimmed);
}

// Runs the rebuilt last chain on to the rib it ended with before, when the rebuild left it short of that rib.
void ExtendToEnd(tagColumnRib received, RibChain& chain) {
  if (chain.size() < 2) return;
  const tagColumnRib m = chain[chain.size() - 1];
  const tagColumnRib& before = chain[chain.size() - 2];
  if (DistanceBetweenPoints(received.ptCentre, m.ptCentre) <= kEndRibGap) return;
  tagsu_dPOINT crossing;
  if (SideLineMeetsSegment(m, received, crossing)) {
    if (DistanceBetweenPoints(crossing, received.ptSide2) > DistanceBetweenPoints(crossing, received.ptSide1)) {
      received.ptSide1 = MirrorThrough(m.ptSide1, before.ptSide1);
    } else {
      received.ptSide2 = MirrorThrough(m.ptSide2, before.ptSide2);
    }
  }
  const int k = InterpolationCount(std::max(DistanceBetweenPoints(m.ptSide1, received.ptSide1),
                                            DistanceBetweenPoints(m.ptSide2, received.ptSide2)));
  for (int i = 1; i <= k; ++i) chain.push_back(LerpRib(m, received, static_cast<double>(i) / k));
}

// ---- fold-back filter ----

bool FoldsBackOnto(const RibChain& kept, const RibChain& chain) {
  if (kept.size() <= 4 || chain.size() <= 4) return true;
  const tagColumnRib& keptLast = kept.back();
  if (!SideLineMeetsSegment(chain.front(), keptLast)) return false;
  if (!SideLineMeetsSegment(chain.back(), keptLast)) return false;
  return VertexAngle(chain[3].ptCentre, keptLast.ptCentre, kept[kept.size() - 4].ptCentre) >= 160;
}

void DropFoldBackChains(RibChainSet& chainSet) {
  RibChainSet kept;
  kept.reserve(chainSet.size());
  for (RibChain& chain : chainSet) {
    if (!kept.empty() && FoldsBackOnto(kept.back(), chain)) continue;
    kept.push_back(std::move(chain));
  }
  chainSet = std::move(kept);
}

}  // namespace

void BuildRibChains(double halfWidth, const std::vector<tagPathPiece>& pieces, RibChainSet& chainSet) {
  if (pieces.empty()) return;
  const std::size_t firstChain = chainSet.size();
  RibChain chain;
  DesignPointVector centre;  // centre points of the ribs taken into the current chain
  DesignPointVector piecePoints;
  DesignPointVector scratch;
  RibChain candidates;

  CollectPiecePoints(pieces[0], centre, scratch);
  railgeom::BuildPerpendicularRecords(centre, halfWidth, chain);

  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const tagPathPiece& piece = pieces[i];
    if (!IsSmoothJunction(pieces[i - 1], piece, i)) {
      if (!chain.empty()) chainSet.push_back(std::move(chain));
      chain = RibChain();
      CollectPiecePoints(piece, centre, scratch);
      railgeom::BuildPerpendicularRecords(centre, halfWidth, chain);
      continue;
    }
    if (centre.size() < 2) continue;
    const tagsu_dPOINT& last = centre[centre.size() - 1];
    const tagsu_dPOINT onward = MirrorThrough(last, centre[centre.size() - 2]);
    tagColumnRib reference = RibAt(halfWidth, last, onward);

    CollectPiecePoints(piece, piecePoints, scratch);
    candidates.clear();
    railgeom::BuildPerpendicularRecords(piecePoints, halfWidth, candidates);
    const bool lastPiece = i + 1 == pieces.size();
    for (std::size_t k = 0; k < candidates.size(); ++k) {
      const tagColumnRib& rib = candidates[k];
      const bool pathEnd = lastPiece && k + 1 == candidates.size();
      if (!pathEnd && !ClearsReference(rib, reference)) continue;
      chain.push_back(rib);
      centre.push_back(rib.ptCentre);
      reference = rib;
    }
  }
  if (!chain.empty()) chainSet.push_back(std::move(chain));
  if (chainSet.size() > firstChain) AddStartRib(halfWidth, pieces[0], chainSet[firstChain]);
}

void RefineRibChains(double halfWidth, RibChainSet& chainSet) {
  PruneChainRibs(chainSet);
  for (RibChain& chain : chainSet) RecordTurns(chain);
  PivotInnerCornerRibs(halfWidth, chainSet);
  DropFoldBackChains(chainSet);
}

void PruneChainRibs(RibChainSet& chainSet) {
  RibChainSet out;
  out.reserve(chainSet.size());
  for (const RibChain& chain : chainSet) PruneChain(chain, out);
  chainSet = std::move(out);
}

void PivotInnerCornerRibs(double halfWidth, RibChainSet& chainSet) {
  if (chainSet.empty()) return;
  const bool lastHasRibs = !chainSet.back().empty();
  const tagColumnRib received = lastHasRibs ? chainSet.back().back() : tagColumnRib();
  for (RibChain& chain : chainSet) {
    if (chain.size() > 2) chain = PivotChain(halfWidth, chain);
  }
  TrimStartLoop(chainSet.front());
  if (lastHasRibs) ExtendToEnd(received, chainSet.back());
}

void InterpolateRibs(double halfWidth, const tagsu_dPOINT& toSide2, const tagsu_dPOINT& toSide1, RibChain& chain,
                     double value, const tagsu_dPOINT& fromSide1, const tagsu_dPOINT& fromCentre,
                     const tagsu_dPOINT& fromSide2, const tagsu_dPOINT& toCentre) {
  const double d1 = DistanceBetweenPoints(fromSide1, toSide1);
  const double d2 = DistanceBetweenPoints(fromSide2, toSide2);
  const bool side1Longer = d2 < d1;
  const int n = InterpolationCount(std::max(d1, d2));
  const double fullWidth = 2 * halfWidth;
  for (int k = 1; k <= n; ++k) {
    const double t = static_cast<double>(k) / n;
    tagColumnRib rib;
    rib.ptCentre = Lerp(fromCentre, toCentre, t);
    rib.ptSide1 = Lerp(fromSide1, toSide1, t);
    rib.ptSide2 = Lerp(fromSide2, toSide2, t);
    rib.dTurn = value / n;
    tagsu_dPOINT& longer = side1Longer ? rib.ptSide1 : rib.ptSide2;
    const tagsu_dPOINT& other = side1Longer ? rib.ptSide2 : rib.ptSide1;
    const double dx = longer.x - other.x;
    const double dy = longer.y - other.y;
    const double length = std::hypot(dx, dy);
    // Sides on top of each other give no cross line to measure along; the interpolated point stays.
    if (length >= kZeroLength) {
      longer.x = other.x + fullWidth * dx / length;
      longer.y = other.y + fullWidth * dy / length;
    }
    chain.push_back(rib);
  }
}

}  // namespace kuv
