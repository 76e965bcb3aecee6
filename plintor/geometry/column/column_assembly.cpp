// The column's needle sequence spliced with the travel around it: lead-in, first part of the column, middle
// run, second part, lead-out. A split column is cut at its exit rung: the first part runs from the start to the
// exit rung, the second from the far end back to it, so that the stitching ends next to the exit point.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

tagCEED_POINT* BottomPoints(CRegionKernel& k, int n) {
  return reinterpret_cast<tagCEED_POINT*>(k.AllocBottom(n, sizeof(tagCEED_POINT)));
}

// list[first..last] in order.
int AppendForward(CRegionKernel& k, const tagCEED_POINT* list, int first, int last) {
  if (last < first) return 0;
  const int n = last - first + 1;
  std::memcpy(BottomPoints(k, n), list + first, sizeof(tagCEED_POINT) * static_cast<std::size_t>(n));
  return n;
}

// list[first], list[first - 1], .. list[last].
int AppendBackward(CRegionKernel& k, const tagCEED_POINT* list, int first, int last) {
  if (first < last) return 0;
  const int n = first - last + 1;
  tagCEED_POINT* out = BottomPoints(k, n);
  for (int i = 0; i < n; ++i) out[i] = list[first - i];
  return n;
}

// The travel points of a piece, all marked as travel.
int AppendTravel(CRegionKernel& k, const tagPOINT* piece, int n) {
  if (!piece || n <= 0) return 0;
  CRegionKernel::ToMarkedPoints(piece, BottomPoints(k, n), n, NEEDLE_MARK_TRAVEL, NEEDLE_MARK_TRAVEL);
  return n;
}

// The points strictly between the rung ends `open` and `far` (the stitch that joined two rungs) moved onto the
// new joining stitch from..to: each keeps its distance from `far` as a fraction of the old stitch. They are
// appended in the order the new stitch meets them; without an old stitch length they are left out.
int AppendRejoined(CRegionKernel& k, const tagCEED_POINT* list, int open, int far, tagCEED_POINT from,
                   tagCEED_POINT to) {
  const int inner = std::abs(far - open) - 1;
  if (inner <= 0) return 0;
  const double length = CRegionKernel::PointDistance(list[open], list[far]);
  if (length <= 0) return 0;
  const tagPOINT p{from.x, from.y}, q{to.x, to.y};
  const int step = far > open ? -1 : 1;
  tagCEED_POINT* out = BottomPoints(k, inner);
  int s = far + step;
  for (int i = 0; i < inner; ++i, s += step) {
    const tagPOINT moved = CRegionKernel::Lerp(p, q, CRegionKernel::PointDistance(list[s], list[far]) / length);
    out[i] = list[s];
    out[i].x = moved.x;
    out[i].y = moved.y;
  }
  return inner;
}

}  // namespace

int CRegionKernel::FindRungEndForward(const tagCEED_POINT* list, int count, int rung, int side) {
  if (count < 1 || (rung == 0 && side == 0)) return 0;
  int index = 0, at = 0, end = 0;  // index 0 is the first end of rung 0
  for (;;) {
    index = NextBoundary(list, count, index);
    if (index < 0) return count - 1;
    if (end == 0) {
      end = 1;
    } else {
      ++at;
      end = 0;
    }
    if (at == rung && end == side) return index;
    if (index >= count - 1) return count - 1;
  }
}

int CRegionKernel::FindRungEndBackward(const tagCEED_POINT* list, int count, int rung, int side, int flip) {
  if (count < 1) return 0;
  const int wanted = flip ? 1 - side : side;
  if (rung == 0 && wanted == 1) return count - 1;
  int index = count - 1, at = 0, end = 1;  // the last index is the second end of the last rung
  for (;;) {
    index = PrevBoundary(list, count, index);
    if (index < 0) return 0;
    if (end == 1) {
      end = 0;
    } else {
      ++at;
      end = 1;
    }
    if (at == rung && end == wanted) return index;
  }
}

int CRegionKernel::FindRungEnd(const tagCEED_POINT* list, int count, int rung, int side) const {
  const int n = m_entryExit.nRungs;
  if (rung < n / 2) return FindRungEndForward(list, count, rung, side);
  const int flip = m_bHalfSpacing && n % 2 == 0 ? 1 : 0;
  return FindRungEndBackward(list, count, n - rung - 1, side, flip);
}

int CRegionKernel::CopyStitchRange(const tagCEED_POINT* list, int count, int from, int to, int keepRungs) {
  if (count < 1) return 0;
  from = std::clamp(from, 0, count - 1);
  to = std::clamp(to, 0, count - 1);
  if (!keepRungs) return from <= to ? AppendForward(*this, list, from, to) : AppendBackward(*this, list, from, to);

  int appended = 0;
  if (from > to) {
    // Backwards rung by rung, each rung in its own direction; the stitches joining the rungs are rebuilt
    // between the new neighbours.
    int r = from;
    int e = r == count - 1 ? r : NextBoundary(list, count, r);
    while (r > to && e >= 0) {
      appended += AppendForward(*this, list, r, e);
      const int p1 = PrevBoundary(list, count, r);
      if (p1 < 0) break;
      const int p2 = PrevBoundary(list, count, p1);
      if (p2 < 0) break;
      appended += AppendRejoined(*this, list, p1, r, list[e], list[p2]);
      r = p2;
      e = p1;
    }
    return appended;
  }
  // Forwards rung by rung, each rung reversed.
  int r = from;
  int e = from == 0 ? 0 : PrevBoundary(list, count, from);
  while (r < to && e >= 0) {
    appended += AppendBackward(*this, list, r, e);
    const int m1 = NextBoundary(list, count, r);
    if (m1 < 0) break;
    const int m2 = NextBoundary(list, count, m1);
    if (m2 < 0) break;
    appended += AppendRejoined(*this, list, r, m1, list[e], list[m2]);
    r = m2;
    e = m1;
  }
  return appended;
}

int CRegionKernel::CopyStitchRangeAlternate(const tagCEED_POINT* list, int count, int from, int to,
                                            int keepRungs) {
  if (count < 1) return 0;
  from = std::clamp(from, 0, count - 1);
  to = std::clamp(to, 0, count - 1);
  if (from <= to) return AppendForward(*this, list, from, to);
  if (!keepRungs) return AppendBackward(*this, list, from, to);

  // Backwards by rungs; what lay between one rung and the one before is left out.
  int appended = 0;
  int r = from;
  int e = from == count - 1 ? from : NextBoundary(list, count, from);
  while (r > to && e >= 0) {
    appended += AppendForward(*this, list, r, e);
    const int p1 = PrevBoundary(list, count, r);
    if (p1 < 0) break;
    const int before = PrevBoundary(list, count, p1);
    if (before < 0) break;
    r = before;
    e = p1;
  }
  return appended;
}

int CRegionKernel::ChooseSplitEnds(int a, int b, int& p, int& q) {
  const int ap = std::abs(a - p), bq = std::abs(b - q), bp = std::abs(b - p), aq = std::abs(a - q);
  const int least = std::min({ap, bq, bp, aq});
  if (ap == least)
    p = a;
  else if (bq == least)
    q = b;
  else if (bp == least)
    p = b;
  else
    q = a;
  return 1;
}

int CRegionKernel::AssembleColumnStitches(tagCEED_POINT* list, int count) {
  if (m_nLeadIn <= 0 && m_nMidRun <= 0 && m_nLeadOut <= 0) return count;
  if (count < 0) count = 0;
  // The assembly is built right behind the sequence.
  if (GetBottom() < reinterpret_cast<BYTE*>(list + count)) SetBottom(reinterpret_cast<BYTE*>(list + count));
  tagCEED_POINT* const built = reinterpret_cast<tagCEED_POINT*>(GetBottom());
  const auto copy = [&](int from, int to, int keep) {
    return m_bHalfSpacing ? CopyStitchRangeAlternate(list, count, from, to, keep)
                          : CopyStitchRange(list, count, from, to, keep);
  };

  int n = AppendTravel(*this, m_pLeadIn, m_nLeadIn);
  const bool split = m_entryExit.bSplit != 0;
  const int rungs = m_entryExit.nRungs;
  const bool evenRungs = rungs % 2 == 0;

  int from = 0, to = count - 1, keep = 0;
  if (split) {
    to = FindRungEnd(list, count, m_nLeadInRung, m_bLeadInFlag);
    switch (m_nLeadInCode) {
      case 1:
        from = FindRungEnd(list, count, rungs - 1, 0);
        keep = !m_bHalfSpacing || !evenRungs ? 1 : 0;
        break;
      case 2:
        from = FindRungEnd(list, count, 0, 1);
        keep = 1;
        break;
      case 3:
        from = FindRungEnd(list, count, rungs - 1, 1);
        keep = m_bHalfSpacing && evenRungs ? 1 : 0;
        break;
      default:
        break;
    }
  }
  n += copy(from, to, keep);

  if (split) {
    n += AppendTravel(*this, m_pMidRun, m_nMidRun);
    int to2 = FindRungEnd(list, count, m_nMidRunRung, m_bMidRunFlag);
    int from2 = from;
    switch (m_nLeadInCode) {
      case 0:
        from2 = FindRungEnd(list, count, rungs - 1, 1);
        break;
      case 1:
        from2 = FindRungEnd(list, count, 0, 1);
        break;
      case 2:
        from2 = FindRungEnd(list, count, rungs - 1, 0);
        break;
      case 3:
        from2 = 0;
        break;
      default:
        break;
    }
    ChooseSplitEnds(from, to, from2, to2);
    n += copy(std::max(from2, 0), std::max(to2, 0), keep);
  }

  int kept = n;
  if (split && m_bHalfSpacing) {
    // The corner points of a half-spaced column do not survive the cut. The list lies below the assembly, so a
    // forward copy never overwrites a point before it is read.
    kept = 0;
    for (int j = 0; j < n; ++j)
      if (built[j].byKind != NEEDLE_MARK_CORNER) list[kept++] = built[j];
  } else if (n > 0) {
    std::memmove(list, built, sizeof(tagCEED_POINT) * static_cast<std::size_t>(n));
  }
  SetBottom(reinterpret_cast<BYTE*>(list + kept));
  return kept + AppendTravel(*this, m_pLeadOut, m_nLeadOut);
}

}  // namespace plintor
