// The needle sequence of a column from its stitch pairs: zigzag (across on every pair, diagonally back) or
// parallel (across, along the rail, back across), with long strokes split into pieces and the split points
// optionally thinned out. Each point's mark tells rail points from inner points.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/base/exceptions.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

constexpr double kLeastWeightSum = 0.001;

// Splitting of the strokes across the column, as the split settings ask.
class StrokeSplitter {
 public:
  explicit StrokeSplitter(CRegionKernel& k) : m_k(k), m_kind(k.m_edgePara.nSplitKind), m_n(k.m_edgePara.nSplitCount) {
    m_ends[0] = k.m_edgePara.dSplitEnds[0];
    m_ends[1] = k.m_edgePara.dSplitEnds[1];
    if (m_n <= 1 || m_kind < 1 || m_kind > 3) return;
    if (m_kind == 2) {
      m_weights = k.MakeSplitWeights(k.m_edgePara.pSplitWeights, m_n);
      if (!m_weights) return;
    }
    // Fixed end pieces need a middle.
    if (m_kind == 3 && m_n < 3) m_n = 3;
    m_active = true;
  }

  bool Active() const { return m_active; }
  // Neither splits nor makes a sequence.
  bool Refuses() const { return m_kind < 0 && m_n > 1; }
  int Pieces() const { return m_n; }

  // The weight table in reverse order (same total), for strokes that run from B to A.
  const double* ReversedWeights() {
    if (!m_weights) return nullptr;
    if (!m_reversed) {
      m_reversed = m_k.AllocTopOf<double>(static_cast<UINT>(m_n) + 1u);
      for (int j = 0; j < m_n; ++j) m_reversed[j] = m_weights[m_n - 1 - j];
      m_reversed[m_n] = m_weights[m_n];
    }
    return m_reversed;
  }

  // The n + 1 points of the stroke p -> q into out. backward: a stroke from B to A, whose pieces mirror those
  // of a stroke from A to B.
  void Split(tagPOINT p, tagPOINT q, bool backward, tagPOINT* out) {
    if (m_kind == 1) {
      CRegionKernel::SplitSegmentEvenly(p, q, m_n, out);
    } else if (m_kind == 2) {
      CRegionKernel::SplitSegmentByWeights(p, q, backward ? ReversedWeights() : m_weights, m_n, out);
    } else {
      const double ends[2] = {backward ? m_ends[1] : m_ends[0], backward ? m_ends[0] : m_ends[1]};
      BYTE* const top = m_k.m_pHigh;
      const double* fractions = m_k.MakeEndWeights(p, q, m_n, ends);
      CRegionKernel::SplitSegmentByWeights(p, q, fractions, m_n, out);
      m_k.SetTop(top);
    }
  }

  // Where the k-th point of the travel between strokes i and i+1 lies between their points n - k: the share of
  // the stroke beyond those points.
  double TravelFraction(int k, tagPOINT a0, tagPOINT b0, tagPOINT a1, tagPOINT b1) {
    if (m_kind == 1) return static_cast<double>(k) / m_n;
    if (m_kind == 2) return TailShare(m_weights, k);
    BYTE* const top = m_k.m_pHigh;
    const double* mean = m_k.MakeMeanEndWeights(a0, b0, a1, b1, m_n, m_ends);
    const double share = TailShare(mean, k);
    m_k.SetTop(top);
    return share;
  }

 private:
  double TailShare(const double* weights, int k) const {
    double sum = 0;
    for (int j = m_n - k; j < m_n; ++j) sum += weights[j];
    return sum / weights[m_n];
  }

  CRegionKernel& m_k;
  int m_kind;
  int m_n;
  double m_ends[2];
  const double* m_weights = nullptr;
  double* m_reversed = nullptr;
  bool m_active = false;
};

// A sequence's point count. More than an int counts fits no arena: the request fails as an overflow.
int SequenceSize(CRegionKernel& k, long long count) {
  if (count > INT_MAX) k.AllocBottom(INT_MAX, sizeof(tagCEED_POINT));
  return static_cast<int>(count);
}

void Mark(tagCEED_POINT& p, tagPOINT at, BYTE mark) { p = tagCEED_POINT{at.x, at.y, mark, 0, 0, 0}; }

// The next stroke end after i; marks passed that are neither a stroke end nor inner become inner.
int NextStrokeEnd(tagCEED_POINT* points, int count, int i) {
  for (int j = i + 1; j < count; ++j) {
    if (points[j].byKind == NEEDLE_MARK_STROKE_END) return j;
    if (points[j].byKind != NEEDLE_MARK_INNER) points[j].byKind = NEEDLE_MARK_INNER;
  }
  return -1;
}

// Deletes the inner points between from and to whose distance from `origin` has the given parity.
void DropByParity(tagCEED_POINT* points, int from, int to, int origin, int parity) {
  for (int j = from + 1; j < to; ++j)
    if (std::abs(j - origin) % 2 == parity) points[j].byKind = NEEDLE_MARK_DELETED;
}

void DropAll(tagCEED_POINT* points, int from, int to) {
  for (int j = from + 1; j < to; ++j) points[j].byKind = NEEDLE_MARK_DELETED;
}

void ThinZigzag(tagCEED_POINT* points, int count, int alternate) {
  points[0].byKind = NEEDLE_MARK_STROKE_END;
  for (int start = 0;;) {
    const int end = NextStrokeEnd(points, count, start);
    if (end < 0) break;
    if (alternate) DropByParity(points, start, end, start, 0);
    if (end == count - 1) break;
    const int next = NextStrokeEnd(points, count, end);
    if (next < 0) break;
    if (alternate)
      DropByParity(points, end, next, next, 1);
    else
      DropAll(points, end, next);
    start = next;
  }
}

void ThinParallel(tagCEED_POINT* points, int count, int alternate) {
  points[0].byKind = NEEDLE_MARK_STROKE_END;
  bool second = false;  // the stroke that runs back in each two
  for (int start = 0;;) {
    const int end = NextStrokeEnd(points, count, start);
    if (end < 0) break;
    const bool last = end == count - 1;
    if (alternate) {
      if (!second || last)
        DropByParity(points, start, end, start, 0);
      else
        DropByParity(points, start, end, end, 1);
    } else if (second) {
      DropAll(points, start, end);
    }
    if (last) break;
    start = NextStrokeEnd(points, count, end);
    if (start < 0) break;
    second = !second;
  }
}

// Keeps the points not deleted, in order; answers their count.
int Compact(tagCEED_POINT* points, int count) {
  int kept = 0;
  for (int i = 0; i < count; ++i)
    if (points[i].byKind != NEEDLE_MARK_DELETED) points[kept++] = points[i];
  return kept;
}

// The common end of both builders: optional thinning, then the sequence's final length at the bottom.
int Finish(CRegionKernel& k, int count, BYTE* topMark, void (*thin)(tagCEED_POINT*, int, int)) {
  k.SetTop(topMark);
  if (count >= 3 && k.m_edgePara.bThinOut) {
    thin(k.m_pOutPoints, count, k.m_edgePara.bThinAlternate);
    count = Compact(k.m_pOutPoints, count);
    k.SetBottom(reinterpret_cast<BYTE*>(k.m_pOutPoints + count));
  }
  return count;
}

}  // namespace

int CRegionKernel::BuildZigzagSequence(int pairs) {
  BYTE* const topMark = m_pHigh;
  m_pOutPoints = reinterpret_cast<tagCEED_POINT*>(GetBottom());
  StrokeSplitter splitter(*this);
  if (splitter.Refuses() || pairs <= 0) {
    SetTop(topMark);
    return 0;
  }
  const tagPOINT* a = m_pStitchA;
  const tagPOINT* b = m_pStitchB;

  if (!splitter.Active()) {
    SetTop(topMark);
    if (m_bHasOverlays) return 0;
    tagCEED_POINT* out =
        reinterpret_cast<tagCEED_POINT*>(AllocBottom(SequenceSize(*this, 2LL * pairs), sizeof(tagCEED_POINT)));
    for (int i = 0; i < pairs; ++i) {
      Mark(out[2 * i], a[i], NEEDLE_MARK_STROKE_END);
      Mark(out[2 * i + 1], b[i], NEEDLE_MARK_STROKE_END);
    }
    return Finish(*this, 2 * pairs, topMark, ThinZigzag);
  }

  const int n = splitter.Pieces();
  const int total = SequenceSize(*this, (2LL * pairs - 1) * n + 1);
  tagCEED_POINT* out = reinterpret_cast<tagCEED_POINT*>(AllocBottom(total, sizeof(tagCEED_POINT)));
  tagPOINT* stroke = reinterpret_cast<tagPOINT*>(AllocTop(static_cast<UINT>(n) + 1u, sizeof(tagPOINT)));
  tagPOINT* next = reinterpret_cast<tagPOINT*>(AllocTop(static_cast<UINT>(n) + 1u, sizeof(tagPOINT)));
  tagPOINT* travel = reinterpret_cast<tagPOINT*>(AllocTop(static_cast<UINT>(n) + 1u, sizeof(tagPOINT)));

  splitter.Split(a[0], b[0], false, stroke);
  ToMarkedPoints(stroke, out, n + 1, NEEDLE_MARK_STROKE_END, NEEDLE_MARK_INNER);
  int at = n + 1;
  for (int i = 0; i + 1 < pairs; ++i) {
    splitter.Split(a[i + 1], b[i + 1], false, next);
    // The travel runs along the diagonal from B(i) to A(i+1), crossing the joins of the strokes' split points.
    bool crossed = true;
    for (int k = 1; k < n && crossed; ++k)
      crossed = SegmentIntersection(b[i], a[i + 1], stroke[n - k], next[n - k], travel[k]) == 1;
    if (!crossed) {
      for (int k = 1; k < n; ++k)
        travel[k] = Lerp(stroke[n - k], next[n - k], splitter.TravelFraction(k, a[i], b[i], a[i + 1], b[i + 1]));
    }
    for (int k = 1; k < n; ++k) Mark(out[at++], travel[k], NEEDLE_MARK_INNER);
    ToMarkedPoints(next, out + at, n + 1, NEEDLE_MARK_STROKE_END, NEEDLE_MARK_INNER);
    at += n + 1;
    std::swap(stroke, next);
  }
  return Finish(*this, total, topMark, ThinZigzag);
}

int CRegionKernel::BuildParallelSequence(int pairs) {
  BYTE* const topMark = m_pHigh;
  m_pOutPoints = reinterpret_cast<tagCEED_POINT*>(GetBottom());
  StrokeSplitter splitter(*this);
  if (splitter.Refuses() || pairs <= 0) {
    SetTop(topMark);
    return 0;
  }
  const tagPOINT* a = m_pStitchA;
  const tagPOINT* b = m_pStitchB;

  if (!splitter.Active()) {
    SetTop(topMark);
    if (m_bHasOverlays) return 0;
    tagCEED_POINT* out =
        reinterpret_cast<tagCEED_POINT*>(AllocBottom(SequenceSize(*this, 2LL * pairs), sizeof(tagCEED_POINT)));
    for (int i = 0; i < pairs; ++i) {
      const bool back = i % 2 == 1;
      Mark(out[2 * i], back ? b[i] : a[i], NEEDLE_MARK_STROKE_END);
      Mark(out[2 * i + 1], back ? a[i] : b[i], NEEDLE_MARK_STROKE_END);
    }
    return Finish(*this, 2 * pairs, topMark, ThinParallel);
  }

  const int n = splitter.Pieces();
  const int total = SequenceSize(*this, static_cast<long long>(pairs) * (n + 1LL));
  tagCEED_POINT* out = reinterpret_cast<tagCEED_POINT*>(AllocBottom(total, sizeof(tagCEED_POINT)));
  tagPOINT* stroke = reinterpret_cast<tagPOINT*>(AllocTop(static_cast<UINT>(n) + 1u, sizeof(tagPOINT)));
  for (int i = 0; i < pairs; ++i) {
    const bool back = i % 2 == 1;
    splitter.Split(back ? b[i] : a[i], back ? a[i] : b[i], back, stroke);
    ToMarkedPoints(stroke, out + i * (n + 1), n + 1, NEEDLE_MARK_STROKE_END, NEEDLE_MARK_INNER);
  }
  return Finish(*this, total, topMark, ThinParallel);
}

double* CRegionKernel::MakeSplitWeights(const int* weights, int n) {
  if (!weights || n <= 0) return nullptr;
  BYTE* const top = m_pHigh;
  double* table = AllocTopOf<double>(static_cast<UINT>(n) + 1u);
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    table[i] = std::fabs(static_cast<double>(weights[i]));
    sum += table[i];
  }
  table[n] = sum;
  if (sum < kLeastWeightSum) {
    SetTop(top);
    return nullptr;
  }
  return table;
}

double* CRegionKernel::MakeEndWeights(tagPOINT p, tagPOINT q, int n, const double ends[2]) {
  // The first and last piece and at least one between them.
  if (n < 3) throw CInvalidArgException();
  double* pieces = AllocTopOf<double>(static_cast<UINT>(n) + 1u);
  const double length = PointDistance(p, q);
  const double e0 = std::fabs(ends[0]), e1 = std::fabs(ends[1]);
  const double middle = length - e0 - e1;
  if (length == 0 && e0 == 0 && e1 == 0) {
    // Nothing to measure the pieces by: even pieces, all on the one point.
    for (int i = 0; i < n; ++i) pieces[i] = 1.0 / n;
  } else if (middle < 0) {
    pieces[0] = e0 / (e0 + e1);
    for (int i = 1; i < n - 1; ++i) pieces[i] = 0;
    pieces[n - 1] = e1 / (e0 + e1);
  } else {
    pieces[0] = e0 / length;
    for (int i = 1; i < n - 1; ++i) pieces[i] = middle / length / (n - 2);
    pieces[n - 1] = e1 / length;
  }
  pieces[n] = 1;
  return pieces;
}

double* CRegionKernel::MakeMeanEndWeights(tagPOINT p0, tagPOINT q0, tagPOINT p1, tagPOINT q1, int n,
                                          const double ends[2]) {
  double* first = MakeEndWeights(p0, q0, n, ends);
  const double* second = MakeEndWeights(p1, q1, n, ends);
  for (int i = 0; i < n; ++i) first[i] = (first[i] + second[i]) / 2;
  SetTop(reinterpret_cast<BYTE*>(first));
  return first;
}

int CRegionKernel::NextBoundary(const tagCEED_POINT* points, int count, int i) {
  for (int j = i < 0 ? 0 : i + 1; j < count; ++j)
    if (points[j].byKind == NEEDLE_MARK_STROKE_END || points[j].byKind == NEEDLE_MARK_CORNER) return j;
  return -1;
}

int CRegionKernel::PrevBoundary(const tagCEED_POINT* points, int count, int i) {
  for (int j = (i < count ? i : count) - 1; j >= 0; --j)
    if (points[j].byKind == NEEDLE_MARK_STROKE_END || points[j].byKind == NEEDLE_MARK_CORNER) return j;
  return -1;
}

}  // namespace plintor
