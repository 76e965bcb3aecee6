// The contour run of the border underlay: running stitches from the border point nearest the start once round the
// outer contour, with a loop round every hole where it comes nearest, each stretch moved inwards by the underlay
// edge when one is set.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));
constexpr int kXYBytes = static_cast<int>(sizeof(POINT));
constexpr int kIntBytes = static_cast<int>(sizeof(int));
// The outer contour is offset to side 0, holes to side 1: both lie inside the region with the border's
// orientation.
constexpr int kOuterSide = 0;
constexpr int kHoleSide = 1;

long long Manhattan(int x1, int y1, int x2, int y2) {
  return std::llabs(static_cast<long long>(x1) - x2) + std::llabs(static_cast<long long>(y1) - y2);
}

}  // namespace

void CEED::NearestBorderPoint(int x, int y, const tagCEED_POINT* points, int count, int& index) {
  index = 0;
  if (count <= 0) return;
  long long best = Manhattan(x, y, points[0].x, points[0].y);
  for (int i = 1; i < count && best > 0; ++i) {
    const long long d = Manhattan(x, y, points[i].x, points[i].y);
    if (d < best) {
      best = d;
      index = i;
    }
  }
}

void CEED::NearestPointPair(const tagCEED_POINT* a, int countA, const tagCEED_POINT* b, int countB, int& ia,
                            int& ib) {
  ia = ib = 0;
  if (countA <= 0 || countB <= 0) return;
  long long best = Manhattan(a[0].x, a[0].y, b[0].x, b[0].y);
  for (int i = 0; i < countA && best > 0; ++i)
    for (int j = 0; j < countB; ++j) {
      const long long d = Manhattan(a[i].x, a[i].y, b[j].x, b[j].y);
      if (d < best) {
        best = d;
        ia = i;
        ib = j;
      }
    }
}

int CEED::StitchContours() {
  const int unitEdge = m_nUnderlayEdge;
  const tagCEED_POINT* outer = m_pBorder + m_pContourStart[0];
  const int outerCount = m_pContourStart[1] - m_pContourStart[0];
  int a = 0;
  NearestBorderPoint(m_ptStart.x, m_ptStart.y, outer, outerCount, a);
  // With a start lock the lock stitches lead onto the border.
  if (m_lock.nStartKind == 0) {
    AddPoint(m_ptStart.x, m_ptStart.y);
    if (outer[a].x != m_ptStart.x || outer[a].y != m_ptStart.y) AddPoint(outer[a].x, outer[a].y);
  }
  if (m_nContours <= 1) {
    StitchContourLoop(0, a, kOuterSide, unitEdge);
    return m_nOut;
  }

  BYTE* const top = m_block.GetTop();
  const int holes = m_nContours - 1;
  int* pairs = reinterpret_cast<int*>(AllocTop(2 * holes, kIntBytes));  // o1, o2 per hole
  int* order = reinterpret_cast<int*>(AllocTop(holes, kIntBytes));      // hole numbers from 1
  for (int k = 1; k <= holes; ++k) {
    const tagCEED_POINT* hole = m_pBorder + m_pContourStart[k];
    NearestPointPair(outer, outerCount, hole, m_pContourStart[k + 1] - m_pContourStart[k], pairs[2 * (k - 1)],
                     pairs[2 * (k - 1) + 1]);
    order[k - 1] = k;
  }
  const auto o1 = [pairs](int hole) { return pairs[2 * (hole - 1)]; };
  const auto o2 = [pairs](int hole) { return pairs[2 * (hole - 1) + 1]; };
  // Selection sort by o1: equal o1 keep their contour order.
  for (int i = 0; i < holes; ++i) {
    int least = i;
    for (int j = i + 1; j < holes; ++j)
      if (o1(order[j]) < o1(order[least])) least = j;
    std::rotate(order + i, order + least, order + least + 1);
  }
  // The holes come in the order the run meets them, starting from a.
  if (o1(order[0]) < a) {
    int first = 0;
    while (first < holes && o1(order[first]) < a) ++first;
    if (first < holes) std::rotate(order, order + first, order + holes);
  }

  int cur = a;
  for (int i = 0; i < holes; ++i) {
    const int k = order[i];
    StitchContourSpan(0, cur, o1(k), kOuterSide, unitEdge);
    StitchContourLoop(k, o2(k), kHoleSide, unitEdge);
    cur = o1(k);
  }
  StitchContourSpan(0, cur, a, kOuterSide, unitEdge);
  SetTop(top);
  return m_nOut;
}

void CEED::StitchContourSpan(int contour, int from, int to, int side, int offset) {
  if (from == to) {
    StitchContourLoop(contour, from, side, offset);
    return;
  }
  const tagCEED_POINT* points = m_pBorder + m_pContourStart[contour];
  tagPATH_STITCH_PARA para{};
  para.nDivideMode = 1;
  para.dStep = m_nUnderlayStep;
  para.dMinLen = m_dMinStep;
  para.dMaxLen = m_dMaxStep;
  para.nRepeat = 1;
  if (from < to) {
    StitchPointRun(points, from, to, para, side, offset);
    return;
  }
  const int n = m_pContourStart[contour + 1] - m_pContourStart[contour];
  const int head = n - from;
  BYTE* const top = m_block.GetTop();
  auto* run = reinterpret_cast<tagCEED_POINT*>(AllocTop(head + to + 1, kPointBytes));
  std::memcpy(run, points + from, static_cast<std::size_t>(head) * sizeof(tagCEED_POINT));
  std::memcpy(run + head, points, static_cast<std::size_t>(to + 1) * sizeof(tagCEED_POINT));
  StitchPointRun(run, 0, head + to, para, side, offset);
  SetTop(top);
}

void CEED::StitchContourLoop(int contour, int start, int side, int offset) {
  const tagCEED_POINT* points = m_pBorder + m_pContourStart[contour];
  const int n = m_pContourStart[contour + 1] - m_pContourStart[contour];
  BYTE* const top = m_block.GetTop();
  auto* loop = reinterpret_cast<tagCEED_POINT*>(AllocTop(n + 1, kPointBytes));
  std::memcpy(loop, points + start, static_cast<std::size_t>(n - start) * sizeof(tagCEED_POINT));
  std::memcpy(loop + (n - start), points, static_cast<std::size_t>(start) * sizeof(tagCEED_POINT));
  loop[n] = loop[0];

  tagPATH_STITCH_PARA para{};
  para.nDivideMode = 1;
  para.dStep = m_nUnderlayStep;
  para.dMinLen = m_dMinStep;
  para.dMaxLen = m_dMaxStep;
  para.nRepeat = 1;
  const int before = m_nOut;
  StitchPointRun(loop, 0, n, para, side, offset);
  // The loop ends exactly where it began.
  if (before > 0 && m_nOut > before) m_pOut[m_nOut - 1] = m_pOut[before];
  SetTop(top);
}

void CEED::StitchPointRun(const tagCEED_POINT* points, int from, int to, const tagPATH_STITCH_PARA& para, int side,
                          int offset) {
  if (from == to) {
    AppendOut(points[from].x, points[from].y, 1);
    return;
  }
  BYTE* const top = m_block.GetTop();
  const int n = std::abs(to - from) + 1;
  const int step = from < to ? 1 : -1;
  auto* run = reinterpret_cast<tagCEED_POINT*>(AllocTop(n, kPointBytes));
  for (int k = 0, i = from; k < n; ++k, i += step) run[k] = MakeCeedPoint(points[i].x, points[i].y, 0);
  m_pathStitcher.SetPathAndBuffer(run, n, 0, para, GetBottom(), GetFreeSize());
  int count = 0;
  const POINT* stitches = m_pathStitcher.GetStitchPoints(count);
  SetTop(top);
  if (!stitches || count <= 0) return;

  if (side >= 0 && offset != 0) {
    BYTE* const bottom = GetBottom();
    auto* kept = reinterpret_cast<POINT*>(AllocBottom(count, kXYBytes));
    if (kept != stitches) std::memmove(kept, stitches, static_cast<std::size_t>(count) * sizeof(POINT));
    auto* records = reinterpret_cast<tagCEED_POINT*>(AllocTop(count, kPointBytes));
    for (int k = 0; k < count; ++k) records[k] = MakeCeedPoint(kept[k].x, kept[k].y, 0);
    SetBottom(bottom);

    CCurveKernel contour;
    contour.InitInput(records, count, 0, GetBottom(), GetFreeSize());
    contour.SetOffsetParams(offset, side);
    int moved = 0;
    const tagCEED_POINT* result = contour.OffsetInBlock(moved);
    if (result && moved > 0) {
      auto* copy = reinterpret_cast<tagCEED_POINT*>(AllocTop(moved, kPointBytes));
      std::memmove(copy, result, static_cast<std::size_t>(moved) * sizeof(tagCEED_POINT));
      for (int k = 0; k < moved; ++k) AppendOut(copy[k].x, copy[k].y, 1);
    }
    contour.FreeOwnedWorkBlock();
    SetTop(top);
    return;
  }

  // The output is about to grow over the stitcher's work area.
  auto* copy = reinterpret_cast<POINT*>(AllocTop(count, kXYBytes));
  std::memmove(copy, stitches, static_cast<std::size_t>(count) * sizeof(POINT));
  for (int k = 0; k < count; ++k) AppendOut(copy[k].x, copy[k].y, 1);
  SetTop(top);
}

}  // namespace plintor
