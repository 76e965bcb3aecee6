#include "kuv/geometry/columns/satin_rail_corrections.h"

#include <algorithm>
#include <cstddef>

#include "kuv/geometry/columns/column_vectors.h"

namespace kuv {
namespace {

using railgeom::DistanceBetweenPoints;

bool IsPairedRail(const ColumnRail& railA, const ColumnRail& railB) {
  return railA.size() > 1 && railA.size() == railB.size();
}

// The point the fraction f of the way from a to b.
tagsu_dPOINT Towards(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double f) {
  tagsu_dPOINT p = a;
  p.x = a.x + f * (b.x - a.x);
  p.y = a.y + f * (b.y - a.y);
  return p;
}

void MoveToMidpoint(tagsu_dPOINT& target, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  target.x = (a.x + b.x) / 2;
  target.y = (a.y + b.y) / 2;
}

// Places the middle of the open points strictly between the placed points `open` and `close`, then the halves on
// either side of it, left first: the order in which a scan for the first open gap would place them.
void PlaceRunMiddles(BYTE side, int open, int close, ColumnRail& railA, ColumnRail& railB, const ColumnRail& copyA,
                     const ColumnRail& copyB, double s) {
  if (close - open < 2) return;
  const int m = open + 1 + (close - open - 2) / 2;
  const ColumnRail& moving = side == 1 ? copyB : copyA;
  const ColumnRail& fixed = side == 1 ? copyA : copyB;
  const auto at = [](const ColumnRail& rail, int i) -> const tagsu_dPOINT& { return rail[std::size_t(i)]; };
  double f = 0;
  RunSplitFraction(s, at(moving, open), at(moving, m), at(fixed, m), at(fixed, open), at(moving, close),
                   at(fixed, close), f);
  // Each own-rail neighbour is paired with the point next to it in the stitch sequence.
  if (side == 1) {
    MoveToMidpoint(railB[std::size_t(m)], Towards(at(copyB, m - 1), at(copyA, m), f),
                   Towards(at(copyB, m + 1), at(copyA, m + 1), f));
  } else {
    MoveToMidpoint(railA[std::size_t(m)], Towards(at(copyA, m - 1), at(copyB, m - 1), f),
                   Towards(at(copyA, m + 1), at(copyB, m), f));
  }
  PlaceRunMiddles(side, open, m, railA, railB, copyA, copyB, s);
  PlaceRunMiddles(side, m, close, railA, railB, copyA, copyB, s);
}

}  // namespace

void RotateRailsToStart(const tagsu_dPOINT& start, ColumnRail& railA, ColumnRail& railB) {
  if (!IsPairedRail(railA, railB)) return;
  double best = DistanceBetweenPoints(railA[0], start);
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < railA.size(); ++i) {
    for (const tagsu_dPOINT* p : {&railA[i], &railB[i]}) {
      const double d = DistanceBetweenPoints(*p, start);
      if (d < best) {
        best = d;
        nearest = i;
      }
    }
  }
  std::rotate(railA.begin(), railA.begin() + std::ptrdiff_t(nearest), railA.end());
  std::rotate(railB.begin(), railB.begin() + std::ptrdiff_t(nearest), railB.end());
}

void DropCloseStitchPairs(ColumnRail& railA, ColumnRail& railB) {
  if (!IsPairedRail(railA, railB)) return;
  // Kept pairs are compacted forwards; the previous pair of the unchanged input is carried along.
  tagsu_dPOINT previousA = railA[0];
  tagsu_dPOINT previousB = railB[0];
  std::size_t kept = 1;
  for (std::size_t i = 1; i < railA.size(); ++i) {
    const tagsu_dPOINT a = railA[i];
    const tagsu_dPOINT b = railB[i];
    if (DistanceBetweenPoints(a, previousA) > 1.0 || DistanceBetweenPoints(b, previousB) > 1.0) {
      railA[kept] = a;
      railB[kept] = b;
      ++kept;
    }
    previousA = a;
    previousB = b;
  }
  railA.resize(kept);
  railB.resize(kept);
}

void SmoothShortSteps(double s, ColumnRail& rail) {
  const std::size_t n = rail.size();
  for (std::size_t j = 2; j + 1 < n; ++j) {
    const double before = DistanceBetweenPoints(rail[j - 1], rail[j - 2]);
    const double step = DistanceBetweenPoints(rail[j], rail[j - 1]);
    const double after = DistanceBetweenPoints(rail[j + 1], rail[j]);
    if (step > 1.2 * s && (before < s || after < s)) {
      if (before < after) {
        MoveToMidpoint(rail[j - 1], rail[j - 2], rail[j]);
      } else {
        MoveToMidpoint(rail[j], rail[j - 1], rail[j + 1]);
      }
      ++j;  // the point after the evened step has just been settled
    }
  }
}

void EvenOutShortStitchRuns(ColumnRail& railA, ColumnRail& railB, double s) {
  if (!IsPairedRail(railA, railB)) return;
  const ColumnRail copyA = railA;
  const ColumnRail copyB = railB;
  const int n = int(railA.size());
  const double shortStep = 0.8 * s;
  int run = 0;
  double carriedA = 0;
  double carriedB = 0;
  for (int i = 1; i <= n - 1; ++i) {
    const double lengthA = DistanceBetweenPoints(railA[std::size_t(i)], railA[std::size_t(i) - 1]);
    const double lengthB = DistanceBetweenPoints(railB[std::size_t(i)], railB[std::size_t(i) - 1]);
    if (lengthA > 0.5 * s && lengthB > 0.5 * s && run == 0) {
      carriedA = carriedB = 0;
      continue;
    }
    const double upA = lengthA + carriedA;
    const double upB = lengthB + carriedB;
    const bool last = i == n - 1;
    bool reachesEnd = false;
    if (upA < shortStep || upB < shortStep) {
      ++run;
      reachesEnd = last;
    }
    const bool bothLong = upA >= shortStep && upB >= shortStep;
    if (run > 1 && (bothLong || last)) {
      const int first = reachesEnd ? i - run : i - run - 1;
      const int end = reachesEnd ? i : i - 1;
      const BYTE side = upB <= upA ? 1 : 0;  // the rail that moved less is the inner side
      RedistributeRunPoints(side, first, end, railA, railB, copyA, copyB, s);
      run = 0;
      carriedA = carriedB = 0;
      i = end;
      continue;
    }
    carriedA = upA;
    carriedB = upB;
    if (bothLong) {
      run = 0;
      carriedA = carriedB = 0;
    }
  }
}

void RedistributeRunPoints(BYTE side, int first, int last, ColumnRail& railA, ColumnRail& railB,
                           const ColumnRail& copyA, const ColumnRail& copyB, double s) {
  const std::size_t count = std::min({railA.size(), railB.size(), copyA.size(), copyB.size()});
  if (first < 0 || last <= first || std::size_t(last) >= count) return;
  PlaceRunMiddles(side, first, last, railA, railB, copyA, copyB, s);
}

void RunSplitFraction(double s, const tagsu_dPOINT& movOpen, const tagsu_dPOINT& movMid, const tagsu_dPOINT& fixMid,
                      const tagsu_dPOINT& fixOpen, const tagsu_dPOINT& movClose, const tagsu_dPOINT& fixClose,
                      double& fraction) {
  railgeom::tagLineEquation openLine;
  railgeom::tagLineEquation closeLine;
  railgeom::MakeLineEquation(fixOpen, movOpen, openLine);
  railgeom::MakeLineEquation(fixClose, movClose, closeLine);
  const double movFromOpen = railgeom::DistanceToLineEquation(openLine, movMid);
  const double fixFromOpen = railgeom::DistanceToLineEquation(openLine, fixMid);
  const double movFromClose = railgeom::DistanceToLineEquation(closeLine, movMid);
  const double fixFromClose = railgeom::DistanceToLineEquation(closeLine, fixMid);
  const double clearance = s / 1.9;
  double r = (clearance - movFromClose) / (fixFromClose - movFromClose);
  if (movFromOpen < clearance && movFromClose < clearance) {
    const double q = (clearance - movFromOpen) / (fixFromOpen - movFromOpen);
    if (!(fixFromOpen > clearance && fixFromClose > clearance && r <= q)) r = q;
  } else if (fixFromOpen <= clearance || fixFromClose <= clearance) {
    return;
  }
  // Also rejects the NaN and infinities of a fixed point as near as the moving one.
  if (r >= 0 && r < 1) fraction = r;
}

}  // namespace kuv
