// Needle positions on one fill row segment: those of a tiled needle pattern and
// those of a slant texture. Each position is taken from the top of the block as
// it is found, so the positions of one segment from several sources form one
// run there.
#include <algorithm>
#include <cmath>
#include <functional>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

// Further lattice steps than this cannot lead anywhere near a coordinate; the
// bound keeps the products in range.
constexpr long long kMaxLatticeSteps = 1LL << 30;

// Line values of the lattice: products of two coordinates, exact.
using Wide = __int128;

long long LatticeSteps(Wide n) {
  return n > kMaxLatticeSteps ? kMaxLatticeSteps : static_cast<long long>(n);
}

// Collects positions at the top of the engine's block and sorts them in the
// direction of travel at the end.
class PositionRun {
public:
  explicit PositionRun(CEED &e) : m_e(e) {}
  void Take(long long x) {
    *reinterpret_cast<int *>(m_e.AllocTop(1, static_cast<int>(sizeof(int)))) =
        static_cast<int>(x);
    ++m_count;
  }
  int *Finish(bool descending, int &count) {
    int *list = reinterpret_cast<int *>(m_e.m_block.GetTop());
    if (m_count > 1)
      CEED::SortPositions(list, 0, m_count - 1, descending);
    count = m_count;
    return list;
  }

private:
  CEED &m_e;
  int m_count = 0;
};

} // namespace

void CEED::SortPositions(int *list, int first, int last, bool descending) {
  if (!list || last <= first)
    return;
  // Equal ints cannot be told apart, so any sort gives the order the positions
  // are read in.
  if (descending)
    std::sort(list + first, list + last + 1, std::greater<int>());
  else
    std::sort(list + first, list + last + 1);
}

int *CEED::TiledPatternPositions(int a, int b, int y,
                                 const tagCEED_PATTERN &pattern, int &count) {
  PositionRun run(*this);
  const long long lo = std::min(a, b), hi = std::max(a, b);
  long long ax = pattern.nStepX, ay = pattern.nShiftY, bx = pattern.nShiftX,
            by = pattern.nStepY;
  if (ax == 0 || !pattern.pRowStart || !pattern.pCellCol)
    return run.Finish(b < a, count);
  // The same lattice, spanned so that A runs rightwards and each step along B
  // moves to a later line.
  if (ax < 0) {
    ax = -ax;
    ay = -ay;
  }
  // Along a line of tiles in direction A, x * k + y stays the same (k = A.dy /
  // A.dx); here it is kept times A.dx, exactly. One step along B changes it by
  // k * B.dx + B.dy, times A.dx: the separation of the lines.
  const auto line = [ax, ay](long long x, long long yy) {
    return Wide(x) * ay + Wide(yy) * ax;
  };
  Wide separation = Wide(ay) * bx + Wide(by) * ax;
  if (separation == 0)
    return run.Finish(b < a, count);
  if (separation < 0) {
    bx = -bx;
    by = -by;
    separation = -separation;
  }
  const long long w = pattern.nTileW, h = pattern.nTileH;

  // The far corner of a tile on the last line before the segment's start...
  long long X = static_cast<long long>(pattern.nOriginX) + w,
            Y = static_cast<long long>(pattern.nOriginY) + h;
  const Wide l = line(X, Y), l0 = line(lo, y);
  if (l0 > l) {
    const long long n = LatticeSteps((l0 - l) / separation);
    X += n * bx;
    Y += n * by;
  } else {
    const long long n = LatticeSteps((l - l0) / separation) + 1;
    X -= n * bx;
    Y -= n * by;
  }
  // ... and along that line at the segment's start.
  if (X < lo) {
    const long long n = (lo - X) / ax;
    X += n * ax;
    Y -= n * ay;
  } else if (X > lo) {
    const long long n = (X - lo) / ax + 1;
    X -= n * ax;
    Y += n * ay;
  }

  const Wide end = line(hi, y);
  for (long long tx = X - w, ty = Y - h; line(tx, ty) <= end;
       tx = X - w, ty = Y - h) {
    for (long long cx = tx, cy = ty; cx <= hi && cy + h >= y;
         cx += ax, cy -= ay) {
      if (cx + w < lo || cy > y)
        continue;
      const int r = static_cast<int>(y - cy);
      for (int e = pattern.pRowStart[r]; e < pattern.pRowStart[r + 1]; ++e) {
        const long long x = cx + pattern.pCellCol[e];
        if (x > hi)
          break;
        if (x >= lo)
          run.Take(x);
      }
    }
    X += bx;
    Y += by;
    // Where the new line's far corner reaches the row, its walk starts again
    // from the segment's start.
    if (Y >= y) {
      while (X >= lo + ax) {
        X -= ax;
        Y += ay;
      }
    }
  }
  return run.Finish(b < a, count);
}

int CEED::SlantRowNumber(int y) const {
  if (!m_pRows || m_nRows <= 0)
    return m_nFirstRowNo;
  const double g = m_dDensity / 2 > 1 ? m_dDensity / 2 : 1;
  const double estimate =
      std::trunc((static_cast<double>(y) - m_pRows[0].y) / g);
  int row = estimate <= 0             ? 0
            : estimate >= m_nRows - 1 ? m_nRows - 1
                                      : static_cast<int>(estimate);
  while (row + 1 < m_nRows && m_pRows[row].y < y)
    ++row;
  while (row > 0 && m_pRows[row].y > y)
    --row;
  return row + m_nFirstRowNo;
}

int *CEED::SlantPositions(int a, int b, int y, const tagCEED_SLANT &slant,
                          int &count) {
  PositionRun run(*this);
  const int lo = std::min(a, b), hi = std::max(a, b);
  const int half = slant.nOption1;
  const double step = slant.nPeriod;
  // No rows per half period leaves the offset undefined; a step below 1 would
  // never reach the segment's end.
  if (half == 0 || step < 1)
    return run.Finish(b < a, count);

  const double shiftA = slant.dLength * slant.dPhase,
               shiftB = slant.dLength * slant.dSpan;
  const double rowNo = SlantRowNumber(y);
  const double period = 2.0 * half;
  const double p = std::floor(rowNo / period);
  const double phase = rowNo - p * period;
  const double t =
      slant.nOption2 + p * (shiftA + shiftB) + (phase >= half ? shiftA : 0.0);

  double r = t;
  if (t > lo)
    r = t - (RoundCoord((t - lo) / step) + 1.0) * step;
  else if (t < lo)
    r = t + RoundCoord((lo - t) / step) * step;
  for (; r <= hi; r += step)
    if (r >= lo)
      run.Take(static_cast<long long>(std::trunc(r)));
  return run.Finish(b < a, count);
}

} // namespace plintor
