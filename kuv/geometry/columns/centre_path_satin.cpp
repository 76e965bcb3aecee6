#include "kuv/geometry/columns/centre_path_satin.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "kuv/geometry/columns/column_stretches.h"
#include "kuv/geometry/columns/corner_stitches.h"
#include "kuv/geometry/columns/rail_curve_flattening.h"
#include "kuv/geometry/columns/rail_pairing.h"
#include "kuv/geometry/columns/rib_chain_building.h"
#include "kuv/geometry/columns/satin_rail_corrections.h"
#include "kuv/geometry/columns/satin_walker.h"

namespace kuv {
namespace {

using railgeom::DesignPointVector;
using railgeom::DistanceBetweenPoints;
using railgeom::tagPathPiece;

constexpr double kCurveFlatness = 0.0001;

void Append(ColumnRail& to, const ColumnRail& from) { to.insert(to.end(), from.begin(), from.end()); }
void Prepend(ColumnRail& to, const ColumnRail& from) { to.insert(to.begin(), from.begin(), from.end()); }

ColumnRail Joined(const ColumnRail& first, const ColumnRail& second) {
  ColumnRail joined;
  joined.reserve(first.size() + second.size());
  Append(joined, first);
  Append(joined, second);
  return joined;
}

void MoveToMidpoint(tagsu_dPOINT& p, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  p.x = (a.x + b.x) / 2;
  p.y = (a.y + b.y) / 2;
}

bool IsSharpCorner(const tagColumnPiece& piece, double cornerAngleLimit) {
  return piece.bCorner != 0 && cornerAngleLimit >= piece.dCornerAngle;
}

// Steps 4 of the column: the first stitch pair, taken from the first piece as built.
void PutFirstPair(const ColumnPieceList& pieces, double cornerAngleLimit, std::vector<tagsu_dPOINT>& sequence) {
  const tagColumnPiece& last = pieces.back();
  if (last.bClosingJoin != 0 && cornerAngleLimit < last.dCornerAngle) return;  // the ring closes on its own
  const tagColumnPiece& first = pieces.front();
  if (first.bCorner == 0 && !first.vecRail1.empty() && !first.vecRail2.empty()) {
    sequence.push_back(first.vecRail1.front());
    sequence.push_back(first.vecRail2.front());
  } else if (!first.vecRail1.empty()) {
    const bool innerIsSide1 = first.bInnerIsSide1 == 1;
    sequence.push_back(innerIsSide1 ? first.ptA : first.vecRail1.front());
    sequence.push_back(innerIsSide1 ? first.vecRail1.front() : first.ptA);
  }
}

// A closing piece whose rails are badly out of proportion is not sewn by itself but with the plain piece before
// it; a very long piece before it gives up the second half of its rails to the join.
bool IsUnbalanced(const tagColumnPiece& piece) {
  const double count1 = double(piece.vecRail1.size());
  const double count2 = double(piece.vecRail2.size());
  if (count2 == 0) return count1 > 0;
  const double ratio = count1 / count2;
  return ratio < 0.67 || ratio > 1.5;
}

ColumnPieceList RebalanceClosingPieces(ColumnPieceList& pieces) {
  ColumnPieceList balanced;
  balanced.reserve(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    tagColumnPiece& x = pieces[i];
    if (i == 0 || x.bClosingJoin == 0 || x.bCorner != 0 || balanced.back().bCorner != 0 || !IsUnbalanced(x)) {
      balanced.push_back(std::move(x));
      continue;
    }
    tagColumnPiece& y = balanced.back();
    if (y.vecRail1.size() <= 1000 || y.vecRail2.size() <= 1000) {
      Append(y.vecRail1, x.vecRail1);
      Append(y.vecRail2, x.vecRail2);
      continue;
    }
    tagColumnPiece rest;
    const auto half1 = std::ptrdiff_t(y.vecRail1.size() / 2);
    const auto half2 = std::ptrdiff_t(y.vecRail2.size() / 2);
    rest.vecRail1.assign(y.vecRail1.begin() + half1, y.vecRail1.end());
    rest.vecRail2.assign(y.vecRail2.begin() + half2, y.vecRail2.end());
    y.vecRail1.resize(std::size_t(half1));
    y.vecRail2.resize(std::size_t(half2));
    Append(rest.vecRail1, x.vecRail1);
    Append(rest.vecRail2, x.vecRail2);
    balanced.push_back(std::move(rest));
  }
  return balanced;
}

// Moves the middle of a short step next to a long one (under 2 against over 4) to the midpoint of its neighbours.
void EvenRail(ColumnRail& rail) {
  const std::size_t n = rail.size();
  std::size_t i = 0;
  while (i + 2 < n) {
    const double a = DistanceBetweenPoints(rail[i + 1], rail[i]);
    const double b = DistanceBetweenPoints(rail[i + 2], rail[i + 1]);
    if ((a < 2 && b > 4) || (b < 2 && a > 4)) {
      MoveToMidpoint(rail[i + 1], rail[i], rail[i + 2]);
      i += 3;
    } else {
      ++i;
    }
  }
}

// F1 and F2 end the stretch of the piece before: a sharp corner sews them behind its tip, any other piece at the
// end of its rails.
void GiveTrailingStretch(tagColumnPiece& piece, double cornerAngleLimit, const ColumnRail& f1, const ColumnRail& f2) {
  const bool sharp = IsSharpCorner(piece, cornerAngleLimit);
  Append(sharp ? piece.vecTrailRail1 : piece.vecRail1, f1);
  Append(sharp ? piece.vecTrailRail2 : piece.vecRail2, f2);
}

void GiveLeadingStretch(tagColumnPiece& piece, double cornerAngleLimit, const ColumnRail& n1, const ColumnRail& n2) {
  const bool sharp = IsSharpCorner(piece, cornerAngleLimit);
  Prepend(sharp ? piece.vecLeadRail1 : piece.vecRail1, n1);
  Prepend(sharp ? piece.vecLeadRail2 : piece.vecRail2, n2);
}

}  // namespace

void FindStartPiece(const ColumnPieceList& pieces, BYTE& startFlag, const tagsu_dPOINT& start) {
  if (pieces.empty()) return;
  std::size_t nearest = 0;
  if (!pieces.front().vecRail1.empty()) {
    double best = DistanceBetweenPoints(pieces.front().vecRail1.front(), start);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      for (const ColumnRail* rail : {&pieces[i].vecRail1, &pieces[i].vecRail2}) {
        for (const tagsu_dPOINT& p : *rail) {
          const double d = DistanceBetweenPoints(p, start);
          if (d < best) {
            best = d;
            nearest = i;
          }
        }
      }
    }
  }
  if (nearest + 1 != pieces.size() && pieces.back().bClosingJoin != 0) startFlag = 1;
}

void MergeDegenerateFirstPiece(ColumnPieceList& pieces) {
  if (pieces.size() < 2) return;
  tagColumnPiece& first = pieces[0];
  const tagColumnPiece& second = pieces[1];
  if (first.bCorner != 0 || second.bCorner != 0) return;
  if (first.vecRail1.size() < 3 || first.vecRail2.size() < 3) return;
  const bool rail1Closes = DistanceBetweenPoints(first.vecRail1.front(), first.vecRail1.back()) < 1.0;
  const bool rail2Closes = DistanceBetweenPoints(first.vecRail2.front(), first.vecRail2.back()) < 1.0;
  if (!rail1Closes && !rail2Closes) return;
  Append(first.vecRail1, second.vecRail1);
  Append(first.vecRail2, second.vecRail2);
  pieces.erase(pieces.begin() + 1);
}

namespace centrepath {

void SplitCentrePath(const DesignPointList& path, std::vector<tagPathPiece>& pieces) {
  DesignPointVector points;
  points.reserve(std::size_t(path.GetCount()));
  railgeom::AppendListToPointVector(path, points);
  railgeom::RemoveRepeatedPoints(points);
  const std::size_t firstNew = pieces.size();
  railgeom::SplitPointVectorIntoPieces(points, pieces);
  for (std::size_t i = firstNew; i < pieces.size(); ++i) {
    if (pieces[i].kind != railgeom::kPieceStraight) FlattenCurvePiece(pieces[i], kCurveFlatness);
  }
}

void GroupColumnPieces(const ColumnPieceList& pieces, double cornerAngleLimit, ColumnPieceList& grouped) {
  const double limit = cornerAngleLimit;
  const std::size_t firstOut = grouped.size();
  ColumnRail f1, f2, n1, n2;  // sides 1 and 2 of the stretches before and after a corner
  bool cornerRun = false;
  bool pendingClosing = false;
  auto clearPending = [&] {
    f1.clear();
    f2.clear();
    n1.clear();
    n2.clear();
  };
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const tagColumnPiece& x = pieces[i];
    if (x.vecRail1.empty() && x.vecRail2.empty()) continue;

    if (f1.size() + n1.size() > 150 && f2.size() + n2.size() > 150) {
      tagColumnPiece flushed;
      flushed.vecRail1 = Joined(f1, n1);
      flushed.vecRail2 = Joined(f2, n2);
      grouped.push_back(std::move(flushed));
      clearPending();
    }

    // A corner rounded off (or placed at the crossing of two chain ends) is sewn as part of the stretch.
    if (x.bCorner != 0 && ((limit < x.dCornerAngle && !cornerRun) || x.bCrossCorner != 0)) {
      cornerRun = true;
      if (x.bCrossCorner != 0) pendingClosing = true;
      const bool innerIsSide1 = x.bInnerIsSide1 == 1;
      Append(innerIsSide1 ? f2 : f1, x.vecRail1);
      Append(innerIsSide1 ? n2 : n1, x.vecRail2);
      continue;
    }

    const bool beforeSharpOrEnd = i + 1 == pieces.size() || limit >= pieces[i + 1].dCornerAngle;
    if (x.bCorner == 0 && x.vecRail1.size() <= 99 && x.vecRail2.size() <= 99 && beforeSharpOrEnd) {
      Append(cornerRun ? n1 : f1, x.vecRail1);
      Append(cornerRun ? n2 : f2, x.vecRail2);
      continue;
    }

    cornerRun = false;
    const bool sharp = IsSharpCorner(x, limit);
    if (grouped.size() == firstOut) {
      tagColumnPiece piece = x;
      if (sharp) {
        piece.vecLeadRail1 = Joined(f1, n1);
        piece.vecLeadRail2 = Joined(f2, n2);
      } else {
        Prepend(piece.vecRail1, Joined(f1, n1));
        Prepend(piece.vecRail2, Joined(f2, n2));
      }
      grouped.push_back(std::move(piece));
      clearPending();
      continue;
    }

    tagColumnPiece& y = grouped.back();
    if (pendingClosing) {
      y.bClosingJoin = 1;
      pendingClosing = false;
    }
    GiveTrailingStretch(y, limit, f1, f2);
    if (sharp) {
      tagColumnPiece piece = x;
      piece.vecLeadRail1 = n1;
      piece.vecLeadRail2 = n2;
      grouped.push_back(std::move(piece));
      clearPending();
    } else if (x.bCorner != 0) {
      // A corner rounded off after another: its rail into the corner ends the pending stretch on the outer side,
      // its rail out of the corner starts the next one.
      const bool innerIsSide1 = x.bInnerIsSide1 == 1;
      tagColumnPiece piece;
      piece.vecRail1 = n1;
      piece.vecRail2 = n2;
      Append(innerIsSide1 ? piece.vecRail2 : piece.vecRail1, x.vecRail1);
      grouped.push_back(std::move(piece));
      clearPending();
      (innerIsSide1 ? n2 : n1) = x.vecRail2;
    } else {
      tagColumnPiece piece = x;
      Prepend(piece.vecRail1, n1);
      Prepend(piece.vecRail2, n2);
      grouped.push_back(std::move(piece));
      clearPending();
    }
  }

  if (f1.empty() && f2.empty() && n1.empty() && n2.empty()) return;
  if (grouped.size() == firstOut) {
    tagColumnPiece piece;
    piece.vecRail1 = Joined(f1, n1);
    piece.vecRail2 = Joined(f2, n2);
    if (!piece.vecRail1.empty() && !piece.vecRail2.empty()) grouped.push_back(std::move(piece));
    return;
  }
  GiveTrailingStretch(grouped.back(), limit, f1, f2);
  if (!pieces.empty() && pieces.back().bClosingJoin != 0) {
    // The ring closes: what follows the last corner leads into the first piece.
    GiveLeadingStretch(grouped[firstOut], limit, n1, n2);
  } else {
    tagColumnPiece piece;
    piece.vecRail1 = std::move(n1);
    piece.vecRail2 = std::move(n2);
    grouped.push_back(std::move(piece));
  }
}

void PairRailsAlongChord(const DesignPointVector& rail1, const DesignPointVector& rail2, double s,
                         DesignPointVector& out1, DesignPointVector& out2) {
  double length1 = 0;
  double length2 = 0;
  railgeom::GetPointVectorLength(rail1, length1);
  railgeom::GetPointVectorLength(rail2, length2);
  // The chord pairing puts the walked (longer) rail first; rail 2 is walked unless rail 1 is strictly longer.
  if (length1 > length2) {
    railgeom::PairRailWithChord(rail1, rail2, s, out1, out2);
  } else {
    railgeom::PairRailWithChord(rail1, rail2, s, out2, out1);
  }
}

void StitchGroupedPieces(ColumnPieceList& pieces, double cornerAngleLimit, BYTE startFlag, double halfWidth,
                         std::vector<tagsu_dPOINT>& sequence) {
  const double s = kStitchSpacing;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    tagColumnPiece& piece = pieces[i];
    const bool sharp = IsSharpCorner(piece, cornerAngleLimit);
    if (i + 1 == pieces.size() && startFlag == 0 && sharp && piece.bClosingJoin != 0) continue;
    if (sharp) {
      StitchCornerPiece(halfWidth, s, sequence, piece);
      continue;
    }
    DesignPointVector l1;
    DesignPointVector l2;
    if (piece.vecRail1.size() >= 2) {
      railgeom::PairRailsForSatin(0, kPlainDensity, piece.vecRail1, piece.vecRail2, s, l1, l2);
    }
    if (l1.empty() && l2.empty()) PairRailsAlongChord(piece.vecRail1, piece.vecRail2, s, l1, l2);
    const std::size_t count = std::min(l1.size(), l2.size());
    for (std::size_t k = 0; k < count; ++k) {
      sequence.push_back(l1[k]);
      sequence.push_back(l2[k]);
    }
  }
}

bool SplitStitchRails(const std::vector<tagsu_dPOINT>& sequence, ColumnRail& railA, ColumnRail& railB) {
  railA.clear();
  railB.clear();
  if (sequence.size() % 2 != 0) return false;
  railA.reserve(sequence.size() / 2);
  railB.reserve(sequence.size() / 2);
  for (std::size_t i = 0; i < sequence.size(); i += 2) {
    railA.push_back(sequence[i]);
    railB.push_back(sequence[i + 1]);
  }
  return true;
}

void StitchColumnPieces(const ColumnPieceList& pieces, double cornerAngleLimit, double halfWidth,
                        const tagsu_dPOINT& start, std::vector<tagsu_dPOINT>& sequence) {
  if (pieces.empty()) return;
  const double limit = cornerAngleLimit;
  const double s = kStitchSpacing;
  BYTE startFlag = 0;
  FindStartPiece(pieces, startFlag, start);

  std::vector<tagsu_dPOINT> stitches;
  PutFirstPair(pieces, limit, stitches);
  ColumnPieceList grouped;
  GroupColumnPieces(pieces, limit, grouped);
  MergeDegenerateFirstPiece(grouped);
  ColumnPieceList balanced = RebalanceClosingPieces(grouped);
  StitchGroupedPieces(balanced, limit, startFlag, halfWidth, stitches);

  ColumnRail railA;
  ColumnRail railB;
  if (!SplitStitchRails(stitches, railA, railB)) return;

  if (startFlag == 1) RotateRailsToStart(start, railA, railB);
  std::vector<tagsu_dPOINT> start1, start2, end1, end2;
  bool closingCorner = false;
  if (railA.size() > 3 && startFlag == 0 && balanced.size() >= 2 && balanced.back().bClosingJoin != 0 &&
      IsSharpCorner(balanced.back(), limit)) {
    StitchClosingCorner(balanced.back(), s, halfWidth, start1, start2, end1, end2);
    closingCorner = true;
  }
  EvenRail(railA);
  EvenRail(railB);
  DropCloseStitchPairs(railA, railB);
  SmoothShortSteps(s, railA);
  SmoothShortSteps(s, railB);
  EvenOutShortStitchRuns(railA, railB, s);

  stitches.clear();
  for (std::size_t k = std::min(start1.size(), start2.size()); k-- > 0;) {
    stitches.push_back(start1[k]);
    stitches.push_back(start2[k]);
  }
  for (std::size_t i = closingCorner ? 1 : 0; i < std::min(railA.size(), railB.size()); ++i) {
    stitches.push_back(railA[i]);
    stitches.push_back(railB[i]);
  }
  for (std::size_t k = 0; k < std::min(end1.size(), end2.size()); ++k) {
    stitches.push_back(end1[k]);
    stitches.push_back(end2[k]);
  }

  // A ring ends where it began.
  const tagColumnPiece& last = pieces.back();
  if (pieces.size() >= 2 && last.bClosingJoin != 0 && !stitches.empty()) {
    if ((startFlag == 0 && limit < last.dCornerAngle) || last.vecRail2.empty()) {
      const std::size_t n = stitches.size();
      if (n > 5) MoveToMidpoint(stitches[n - 1], stitches[n - 3], stitches[1]);
      stitches.push_back(stitches.front());
    }
    if (startFlag == 1) stitches.push_back(stitches.front());
  }
  sequence.insert(sequence.end(), stitches.begin(), stitches.end());
}

}  // namespace centrepath

void GenerateCentrePathSatin(const tagCentrePathSettings& settings, const DesignPointList& path, double width,
                             DesignPointList& out) {
  out.RemoveAll();
  std::vector<tagPathPiece> pathPieces;
  centrepath::SplitCentrePath(path, pathPieces);
  if (pathPieces.empty() || pathPieces.front().points.empty()) return;
  const tagsu_dPOINT start = pathPieces.front().points.front();
  const double halfWidth = width * 5;

  RibChainSet chains;
  BuildRibChains(halfWidth, pathPieces, chains);
  RefineRibChains(halfWidth, chains);
  ColumnPieceList pieces;
  double joinAngle = 0;
  BuildColumnPieces(settings.dCornerAngle, joinAngle, halfWidth, chains, pieces);

  std::vector<tagsu_dPOINT> sequence;
  centrepath::StitchColumnPieces(pieces, settings.dCornerAngle, halfWidth, start, sequence);
  for (const tagsu_dPOINT& p : sequence) out.AddTail(p);
}

}  // namespace kuv
