// Inner run overlay: lines drawn inside a column that its stitches must pierce. Every stroke (and, with the
// library setting off, every travel) gets a needle point wherever it crosses a run.
#include <cstring>

#include "plintor/base/sysparams.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

constexpr BYTE kOpenRunEnd = 255;
constexpr BYTE kRunEndLeast = 128;
constexpr int kPointSize = static_cast<int>(sizeof(tagCEED_POINT));

tagCEED_POINT Marked(tagPOINT p, BYTE mark) { return tagCEED_POINT{p.x, p.y, mark, 0, 0, 0}; }

bool Same(tagPOINT a, tagPOINT b) { return a.x == b.x && a.y == b.y; }

}  // namespace

tagCEED_POINT* CRegionKernel::CollectInnerRuns(const tagCEED_POINT* points, const tagKERNEL_CURVE* curves,
                                               int count, int /*mode*/, int* found) {
  auto* list = reinterpret_cast<tagCEED_POINT*>(GetBottom());
  int total = 0;
  int first = 0;
  for (int c = 0; c < count; ++c) {
    const tagKERNEL_CURVE& curve = curves[c];
    const int start = first;
    if (curve.nPoints > 0) first += curve.nPoints;
    if (curve.nKind != KCURVE_INNER_RUN) continue;
    CCurveKernel work;
    int n = 0;
    tagCEED_POINT* expanded =
        work.ReduceToLinesAndArcs(points + start, curve.nPoints, GetBottom(), GetFreeSize(), curve.bClosed, n);
    if (!expanded) break;
    tagCEED_POINT* at = reinterpret_cast<tagCEED_POINT*>(GetBottom());
    if (expanded != at && n > 0) std::memmove(at, expanded, sizeof(tagCEED_POINT) * static_cast<std::size_t>(n));
    AllocBottom(n, kPointSize);
    tagCEED_POINT* separator = reinterpret_cast<tagCEED_POINT*>(AllocBottom(1, kPointSize));
    *separator = tagCEED_POINT{0, 0, kOpenRunEnd, 0, 0, 0};
    total += n + 1;
  }
  if (found) *found = total;
  return list;
}

int CRegionKernel::ApplyInnerRuns(tagCEED_POINT* points, tagKERNEL_CURVE* curves, int count, int a) {
  int n = 0;
  tagCEED_POINT* runs = CollectInnerRuns(points, curves, count, 1, &n);
  if (n <= 1) {
    SetBottom(reinterpret_cast<BYTE*>(runs));
    return a;
  }
  const int bytes = n * kPointSize;
  auto* parked = reinterpret_cast<tagCEED_POINT*>(MoveBottomToTop(reinterpret_cast<BYTE*>(runs), bytes));
  m_nRunSeq = ThreadStrokes(parked, n, 1);
  FreeTop(bytes);
  if (m_nRunSeq <= 1) {
    SetBottom(reinterpret_cast<BYTE*>(m_pRunSeq));
    return a;
  }
  if (a == 0) return m_nRunSeq;
  if (a == 2 * m_nStitchPairs) {
    // The plain sequence is wholly replaced.
    std::memmove(m_pOutPoints, m_pRunSeq, sizeof(tagCEED_POINT) * static_cast<std::size_t>(m_nRunSeq));
    SetBottom(reinterpret_cast<BYTE*>(m_pOutPoints + m_nRunSeq));
    return m_nRunSeq;
  }
  return MergeSequences(m_pOutPoints, a, m_pRunSeq, m_nRunSeq);
}

int CRegionKernel::ThreadStrokes(const tagCEED_POINT* runs, int count, int mode) {
  tagPOINT* chain = nullptr;
  int chainCount = 0;
  int chainBytes = 0;
  if (mode == 0) {
    tagPOINT* raster = RasterRuns(runs, count, &chainCount);
    chainBytes = chainCount * static_cast<int>(sizeof(tagPOINT));
    chain = reinterpret_cast<tagPOINT*>(MoveBottomToTop(reinterpret_cast<BYTE*>(raster), chainBytes));
  }
  m_pRunSeq = reinterpret_cast<tagCEED_POINT*>(GetBottom());
  const tagPOINT* a = m_pStitchA;
  const tagPOINT* b = m_pStitchB;
  const int pairs = m_nStitchPairs;
  int total = 0;
  auto thread = [&](tagPOINT p, tagPOINT q, int paritySwitch, int parityBits, bool noRuns) {
    if (noRuns) return StrokeWithCrossings(p, q, runs, 0, 0, 0);
    if (mode == 0) return StrokeWithContacts(p, q, chain, chainCount);
    return StrokeWithCrossings(p, q, runs, count, paritySwitch, parityBits);
  };
  // The last point written is the next piece's first.
  auto dropLast = [&] {
    FreeBottom(kPointSize);
    --total;
  };
  if (m_bHalfSpacing) {
    for (int i = 0; i < pairs; i += 2) {
      total += thread(a[i], b[i], 0, 0, false);
      if (i + 1 < pairs) total += thread(b[i + 1], a[i + 1], 0, 0, false);
    }
  } else if (pairs > 0) {
    const bool alternate = g_SysParaEmbroider.bAlterSatVecTexture != 0;
    // Strokes are cut by the even-numbered runs and travels by the odd ones when the setting alternates them.
    const int paritySwitch = alternate && mode == 1 ? 1 : 0;
    const bool plainTravels = alternate && !paritySwitch;
    int parity = 0;
    total += thread(a[0], b[0], paritySwitch, parity++, false);
    for (int i = 0; i + 1 < pairs; ++i) {
      dropLast();
      total += thread(b[i], a[i + 1], paritySwitch, parity++, plainTravels);
      dropLast();
      total += thread(a[i + 1], b[i + 1], paritySwitch, parity++, false);
    }
  }
  if (mode == 0) FreeTop(chainBytes);
  return total;
}

tagPOINT* CRegionKernel::RasterRuns(const tagCEED_POINT* runs, int count, int* found) {
  m_nChainCount = 0;
  auto* chain = reinterpret_cast<tagPOINT*>(AllocBottom(0, sizeof(tagPOINT)));
  int i = 0;
  while (i < count) {
    while (i < count && runs[i].byKind >= kRunEndLeast) ++i;
    const int start = i;
    while (i < count && runs[i].byKind < kRunEndLeast) ++i;
    if (i > start) {
      const int closed = i < count && runs[i].byKind != kOpenRunEnd ? 1 : 0;
      RasterCurve(runs + start, i - start, chain, closed);
    }
  }
  if (found) *found = m_nChainCount;
  return chain;
}

namespace {

// P, the inner points of the parked list that are neither P nor Q, then Q, appended at the bottom.
int AppendThreaded(CRegionKernel& k, tagPOINT p, tagPOINT q, tagPOINT* list, int found) {
  const int bytes = found * static_cast<int>(sizeof(tagPOINT));
  const tagPOINT* parked = reinterpret_cast<const tagPOINT*>(k.MoveBottomToTop(reinterpret_cast<BYTE*>(list), bytes));
  int from = 0, to = found;
  if (found > 0 && Same(parked[0], p)) from = 1;
  if (to > from && Same(parked[to - 1], q)) --to;
  auto* out = reinterpret_cast<tagCEED_POINT*>(k.AllocBottom(to - from + 1, kPointSize));
  for (int j = from; j < to; ++j) out[j - from] = Marked(parked[j], NEEDLE_MARK_INNER);
  out[to - from] = Marked(q, NEEDLE_MARK_STROKE_END);
  k.FreeTop(bytes);
  return to - from + 2;
}

}  // namespace

int CRegionKernel::StrokeWithCrossings(tagPOINT p, tagPOINT q, const tagCEED_POINT* outline, int count,
                                       int paritySwitch, int parityBits) {
  *reinterpret_cast<tagCEED_POINT*>(AllocBottom(1, kPointSize)) = Marked(p, NEEDLE_MARK_STROKE_END);
  int found = 0;
  tagPOINT* list = count > 0 ? LineOutlineCrossings(p, q, outline, count, found, paritySwitch, parityBits)
                             : reinterpret_cast<tagPOINT*>(GetBottom());
  return AppendThreaded(*this, p, q, list, found);
}

int CRegionKernel::StrokeWithContacts(tagPOINT p, tagPOINT q, const tagPOINT* chain, int chainCount) {
  *reinterpret_cast<tagCEED_POINT*>(AllocBottom(1, kPointSize)) = Marked(p, NEEDLE_MARK_STROKE_END);
  int found = 0;
  tagPOINT* list = chainCount > 0 ? LineChainContacts(p, q, chain, chainCount, found)
                                  : reinterpret_cast<tagPOINT*>(GetBottom());
  return AppendThreaded(*this, p, q, list, found);
}

}  // namespace plintor
