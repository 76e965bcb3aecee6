// The last pass over a needle sequence: no stitch shorter than the minimum, none longer than the maximum. Long
// stitches break evenly or, in the random stitch mode, into random lengths so that the breaks of neighbouring
// stitches do not line up.
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "plintor/base/random_sequence.h"
#include "plintor/geometry/kernel/bottom_list.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

tagCEED_POINT CreatedPoint(tagPOINT p) { return tagCEED_POINT{p.x, p.y, NEEDLE_MARK_INNER, 0, 0, 0}; }

double Distance(const tagCEED_POINT& a, const tagCEED_POINT& b) { return CRegionKernel::PointDistance(a, b); }

bool KeepsItsPlace(BYTE mark) { return mark == NEEDLE_MARK_STROKE_END || mark == NEEDLE_MARK_TRAVEL; }

}  // namespace

double CRegionKernel::NextRandomLength(double state, double* length, double lo, double hi) {
  return NextRandom(state, length, lo, hi);
}

double CRegionKernel::NextRandomLengthApart(double state, double* length, double lo, double hi, double variation) {
  return NextRandomApart(state, length, lo, hi, variation);
}

int CRegionKernel::BreakLongStitches(int count, double minLen, double maxLen, int mode, double variation) {
  if (minLen > maxLen) std::swap(minLen, maxLen);
  if (minLen < 0) minLen = 0;  // a negative minimum would let random pieces stand still
  const double lo = minLen + 0.2 * (maxLen - minLen);
  const double hi = minLen + 0.8 * (maxLen - minLen);
  double state = DrawClockSeed();
  variation = std::clamp(variation, 0.0, 0.4);

  if (count < 3) return count;
  tagCEED_POINT* const seq = m_pOutPoints;

  // The last point that keeps at least minLen from the end point.
  int tail = -1;
  for (int i = count - 2; i >= 0; --i) {
    if (Distance(seq[i], seq[count - 1]) >= minLen) {
      tail = i;
      break;
    }
  }
  if (tail < 0) {
    SetBottom(reinterpret_cast<BYTE*>(seq + 1));
    return 1;
  }

  // Short stitches. A point also keeps clear of the boundary ahead of it, unless it is itself a stroke end or a
  // travel point; the boundary ahead is tracked as the walk passes it.
  BottomList shortPass(*this, seq + count);
  shortPass.Append(seq[0]);
  const tagCEED_POINT* lastKept = &seq[0];
  int boundary = NextBoundary(seq, count, 0);
  for (int i = 1; i <= tail; ++i) {
    if (boundary >= 0 && boundary <= i) boundary = NextBoundary(seq, count, i);
    if (Distance(seq[i], *lastKept) < minLen) continue;
    if (!KeepsItsPlace(seq[i].byKind) && boundary >= 0 && Distance(seq[i], seq[boundary]) < minLen) continue;
    shortPass.Append(seq[i]);
    lastKept = &seq[i];
  }
  shortPass.Append(seq[count - 1]);
  const int thinned = shortPass.CopyOver(seq);

  // Long stitches, into a second list behind the first.
  BottomList longPass(*this, seq + thinned);
  longPass.Append(seq[0]);
  for (int j = 1; j < thinned; ++j) {
    const tagCEED_POINT& from = seq[j - 1];
    const tagCEED_POINT& to = seq[j];
    const double h = Distance(from, to);
    if (h <= maxLen || maxLen <= 0 || mode == kLongStitchesWhole) {
      longPass.Append(to);
      continue;
    }
    const tagPOINT p{from.x, from.y}, q{to.x, to.y};
    if (mode == 0) {
      const double whole = std::floor(h / maxLen);
      if (whole >= 2147483646.0) AllocBottom(INT_MAX, sizeof(tagCEED_POINT));  // cannot fit: the overflow exit
      const int pieces = static_cast<int>(whole) + 1;
      tagPOINT* split = reinterpret_cast<tagPOINT*>(AllocTop(static_cast<UINT>(pieces) + 1u, sizeof(tagPOINT)));
      SplitSegmentEvenly(p, q, pieces, split);
      for (int i = 1; i < pieces; ++i) longPass.Append(CreatedPoint(split[i]));
      FreeTop((pieces + 1) * static_cast<int>(sizeof(tagPOINT)));
      longPass.Append(to);
      continue;
    }
    state = BreakPieceRandomly(state, h, minLen, maxLen, lo, hi, variation, [&](double done) {
      longPass.Append(CreatedPoint(Lerp(p, q, done / h)));
    });
    longPass.Append(to);
  }
  return longPass.CopyOver(seq);
}

}  // namespace plintor
