// The output of the unit walk: travel points with long moves split, row ends with their inset, rows joined along
// the border in border-follow mode, and after the walk the move to the final array and the closing run.
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));
constexpr BYTE kClosingRunKind = 69;
constexpr double kStraightSplitReach = 1.2;  // a straight move splits only beyond this many travel steps

tagCEED_POINT OutPoint(int x, int y, BYTE kind, BYTE travel) { return tagCEED_POINT{x, y, kind, travel, 0, 0}; }

}  // namespace

void CEED::AppendOut(int x, int y, BYTE travel) {
  [[maybe_unused]] BYTE* at = AllocBottom(1, kPointBytes);
  assert(at == reinterpret_cast<BYTE*>(m_pOut + m_nOut));
  m_pOut[m_nOut++] = OutPoint(x, y, 0, travel);
}

void CEED::AddPoint(int x, int y) {
  m_nLastRowDir = m_iLastRowFrom = m_iLastRowTo = -1;
  const int step = m_nTravelStep;
  // A travel step of 0 or less splits nothing.
  if (m_nOut > 0 && step > 0) {
    const tagCEED_POINT last = m_pOut[m_nOut - 1];
    const long long dx = static_cast<long long>(x) - last.x, dy = static_cast<long long>(y) - last.y;
    if (m_nSeqMode != 0) {
      const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
      if (kStraightSplitReach * step < d) {
        const long long n = std::max<long long>(2, static_cast<long long>(d / step));
        for (long long i = 1; i < n; ++i)
          AppendOut(static_cast<int>(last.x + i * dx / n), static_cast<int>(last.y + i * dy / n), 1);
      }
    } else if (last.byFlag == 1 && std::llabs(dx) >= step) {
      const long long s = dx > 0 ? step : -step;
      const long long n = std::llabs(dx) / step + (std::llabs(dx) % step != 0 ? 1 : 0);
      for (long long i = 1; i < n; ++i) AppendOut(static_cast<int>(last.x + i * s), y, 1);
    }
  }
  AppendOut(x, y, 1);
}

void CEED::EmitRow(int from, int to) {
  if (m_nBorderFollow != 0 && m_nLastRowDir >= 0 && m_bRowReverse != m_nLastRowDir)
    JoinRowsAlongBorder(m_iLastRowFrom, m_iLastRowTo, to, from);
  m_nLastRowDir = m_bRowReverse;
  m_iLastRowFrom = from;
  m_iLastRowTo = to;
  AppendRow(m_pBorder[from].x, m_pBorder[from].y, m_pBorder[to].x, m_pBorder[from].y);
}

void CEED::AppendRow(int x1, int y1, int x2, int y2) {
  if (m_nRowEndInset != 0) {
    if (x1 <= x2)
      InsetRowEnds(x1, x2);
    else
      InsetRowEnds(x2, x1);
  }
  AppendOut(x1, y1, 0);
  AppendOut(x2, y2, 0);
}

void CEED::InsetRowEnds(int& left, int& right) const {
  const int w = m_nRowEndInset;
  if (w == 0) return;
  if (right - left < 2 * w) {
    left = right = (left + right) / 2;
  } else {
    left += w;
    right -= w;
  }
}

int CEED::TravelX(int xLeft, int xRight) const {
  InsetRowEnds(xLeft, xRight);
  const int m = m_nTravelInset;
  if (xRight - xLeft < 2 * m) return (xLeft + xRight) / 2;
  if (m_nOut > 0) {
    const long long x = m_pOut[m_nOut - 1].x;
    if (std::llabs(x - xRight) < std::llabs(x - xLeft)) return xRight - m;
  }
  return xLeft + m;
}

void CEED::JoinRowsAlongBorder(int p0, int p1, int q1, int q0) {
  const tagCEED_POINT* b = m_pBorder;
  if (ContourOf(b[p1]) != ContourOf(b[q0]) || b[p1].y == b[q0].y) return;
  const int d = std::abs(q0 - p1) + 1;
  if (d < 3) return;

  BYTE* const top = m_block.GetTop();
  auto* path = reinterpret_cast<tagCEED_POINT*>(AllocTop(d, kPointBytes));
  const bool chainOnRight = b[p0].x < b[p1].x;
  const int di = q0 > p1 ? 1 : -1;
  const int dj = q1 > p0 ? 1 : q1 < p0 ? -1 : 0;
  for (int k = 0, i = p1, j = p0; k < d; ++k, i += di) {
    int left = chainOnRight ? b[j].x : b[i].x;
    int right = chainOnRight ? b[i].x : b[j].x;
    InsetRowEnds(left, right);
    path[k] = OutPoint(chainOnRight ? right : left, b[i].y, 0, 0);
    // The opposite side never runs past the new row's end.
    if (j != q1) j += dj;
  }

  tagPATH_STITCH_PARA para{};
  para.nDivideMode = 1;
  para.dStep = m_nTravelStep;
  para.dMinLen = m_dMinStep;
  para.dMaxLen = m_dMaxStep;
  para.bPerSection = 0;
  para.nPointCount = 0;
  para.nRepeat = 1;
  para.lock = tagLOCK_STITCH_PARA{};
  m_pathStitcher.SetPathAndBuffer(path, d, 0, para, GetBottom(), GetFreeSize());
  int count = 0;
  const POINT* stitches = m_pathStitcher.GetStitchPoints(count);
  if (stitches && count > 2) {
    // The output grows over the stitcher's work area: keep the points at the top first.
    auto* kept = reinterpret_cast<POINT*>(AllocTop(count, static_cast<int>(sizeof(POINT))));
    std::memmove(kept, stitches, static_cast<std::size_t>(count) * sizeof(POINT));
    for (int k = 1; k + 1 < count; ++k) AppendOut(kept[k].x, kept[k].y, 1);
  }
  SetTop(top);
}

void CEED::MoveOutputTo(tagCEED_POINT* dest) {
  if (dest != m_pOut) {
    if (m_nOutTotal > 0) std::memmove(dest, m_pOut, static_cast<std::size_t>(m_nOutTotal) * sizeof(tagCEED_POINT));
    m_pOut = dest;
  }
  SetBottom(reinterpret_cast<BYTE*>(m_pOut + m_nOutTotal));
}

void CEED::CloseToEndPoint() {
  if (m_bEndLockPts || m_nSeqMode != 0 || m_nOutTotal <= 0) return;
  const tagCEED_POINT last = m_pOut[m_nOutTotal - 1];
  const long long dx = static_cast<long long>(m_ptEnd.x) - last.x, dy = static_cast<long long>(m_ptEnd.y) - last.y;
  const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
  if (!(d > m_dMinStep)) return;
  // Without a positive maximum length the run is the end point alone.
  const int n = m_dMaxStep > 0 ? static_cast<int>(std::min(d / m_dMaxStep, 1e9)) + 1 : 1;
  tagCEED_POINT* run = m_pOut + m_nOutTotal;
  [[maybe_unused]] BYTE* at = AllocBottom(n, kPointBytes);
  assert(at == reinterpret_cast<BYTE*>(run));
  for (int i = 1; i < n; ++i)
    run[i - 1] =
        OutPoint(static_cast<int>(last.x + dx * i / n), static_cast<int>(last.y + dy * i / n), kClosingRunKind, 0);
  run[n - 1] = OutPoint(m_ptEnd.x, m_ptEnd.y, kClosingRunKind, 0);
  m_nOutTotal += n;
}

}  // namespace plintor
