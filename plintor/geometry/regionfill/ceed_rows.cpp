// The row table of a fill: whole rows at a real spacing, the rounding error carried from row to row, aligned to a
// reference row so that neighbouring objects share their rows, optionally trimmed at the region's ends or completed
// by the rows at which the border turns.
#include <algorithm>
#include <cmath>
#include <utility>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kMaxBlockDigits = 9;  // 10^9 rows: a block that still fits in an int

double CutToTenths(double spacing) { return std::trunc(spacing * 10) / 10; }

// Spacings at which rows can be laid: cut to tenths, at least 0.1 (a zero spacing would never move on).
bool UsableSpacing(double s) { return s > 0 && std::isfinite(s); }

// The shared row walk: each step finds the first row past the spacing from the last chosen row (the carried
// error counted in) and takes it or the row before, whichever lies nearer the ideal place (a tie takes the upper).
class CeedRowWalk {
 public:
  CeedRowWalk(double spacing, int start) : m_s(spacing), m_last(start) {}

  // The next chosen row, or false once the highest y is passed.
  bool Next(int highest, int& row) {
    double distance = m_carry;
    long long r = m_last;
    do {
      if (r >= highest) return false;
      ++r;
      distance += 1;
    } while (!(distance > m_s));
    const double over = distance - m_s;
    if (std::fabs(over) <= std::fabs(over - 1)) {
      m_carry = over;
    } else {
      --r;
      m_carry = over - 1;
    }
    m_last = static_cast<int>(r);
    row = m_last;
    return true;
  }

 private:
  double m_s;
  int m_last;
  double m_carry = 0;
};

// Appends the rows at the top of the block and remembers the last.
class RowWriter {
 public:
  explicit RowWriter(CEED& e) : m_e(e) {}

  void Write(int y, BYTE kind) {
    m_last = reinterpret_cast<tagCEED_ROW*>(m_e.AllocTop(1, sizeof(tagCEED_ROW)));
    *m_last = tagCEED_ROW{y, kind};
    ++m_count;
  }
  tagCEED_ROW* Last() const { return m_last; }
  int Count() const { return m_count; }
  tagCEED_ROW* Result(int& count) const {
    count = m_count;
    return m_last;
  }

 private:
  CEED& m_e;
  tagCEED_ROW* m_last = nullptr;
  int m_count = 0;
};

// The start row: the lowest y, or the reference row moved down by whole blocks of 10^digits rows to at or below
// it; firstRowNo counts the rows from the reference row.
int AlignedStart(int lowest, double s, int digits, int refRow, int& firstRowNo) {
  firstRowNo = 0;
  if (digits < 1) return lowest;
  if (refRow <= lowest) return refRow;
  const int rowsPerBlock = static_cast<int>(std::pow(10.0, std::min(digits, kMaxBlockDigits)));
  const long long length = static_cast<long long>(rowsPerBlock * s);
  // Whole blocks at once: the first block start at or below the lowest y.
  const long long blocks = (static_cast<long long>(refRow) - lowest + length - 1) / length;
  firstRowNo = static_cast<int>(-blocks * rowsPerBlock);
  return static_cast<int>(refRow - blocks * length);
}

}  // namespace

tagCEED_ROW* CEED::BuildRows(int highest, int lowest, double spacing, int digits, int refRow, int& count) {
  count = 0;
  const double s = CutToTenths(spacing);
  if (!UsableSpacing(s)) return nullptr;
  RowWriter out(*this);
  const int start = AlignedStart(lowest, s, digits, refRow, m_nFirstRowNo);
  if (start >= lowest) out.Write(start, 1);
  CeedRowWalk walk(s, start);
  for (int row; walk.Next(highest, row);) {
    if (out.Count() == 0) ++m_nFirstRowNo;
    if (row >= lowest) out.Write(row, 1);
  }
  if (out.Count() > 0 && highest - out.Last()->y >= 0.9 * s) out.Write(highest, 1);
  return out.Result(count);
}

tagCEED_ROW* CEED::BuildTrimmedRows(int highest, int lowest, double spacing, int, int, int& count) {
  count = 0;
  const double s = CutToTenths(spacing);
  if (!UsableSpacing(s)) return nullptr;
  if (m_ptStart.y >= lowest && m_ptStart.y <= highest && spacing > 1.0) {
    // A one-point tip at either end gives way to the row next to it.
    int top = 0, belowTop = 0, bottom = 0, aboveBottom = 0;
    for (int i = 0; i < m_nBorder; ++i) {
      const int y = m_pBorder[i].y;
      if (y == highest)
        ++top;
      else if (y == highest - 1)
        ++belowTop;
      else if (y == lowest)
        ++bottom;
      else if (y == lowest + 1)
        ++aboveBottom;
    }
    if (bottom < aboveBottom) ++lowest;
    if (top < belowTop) --highest;
  }
  m_nFirstRowNo = 0;
  RowWriter out(*this);
  out.Write(lowest, 1);
  CeedRowWalk walk(s, lowest);
  for (int row; walk.Next(highest, row);) out.Write(row, 1);
  if (highest - out.Last()->y >= 0.9 * s) out.Write(highest, 1);
  const int gap = highest - out.Last()->y;
  if (gap > 0) {
    if ((gap > 0.35 * s && gap > 1) || gap > 0.7 * s)
      out.Write(highest, 1);
    else
      out.Last()->y = highest;
  }
  return out.Result(count);
}

tagCEED_ROW* CEED::BuildTurnRows(double spacing, int digits, int refRow, int& count) {
  count = 0;
  const double s = CutToTenths(spacing);
  if (m_nTurnPairs < 2 || !UsableSpacing(s)) return nullptr;
  const int lo = m_pBorder[m_pTurnPairs[0].x].y;
  const int hi = m_pBorder[m_pTurnPairs[m_nTurnPairs - 1].x].y;
  // The rows written here and by AddTurnRows, which appends behind them.
  int written = 0;
  int pairPos = 0;
  tagCEED_ROW* last = nullptr;
  const auto write = [&](int y, BYTE kind) {
    last = reinterpret_cast<tagCEED_ROW*>(AllocTop(1, sizeof(tagCEED_ROW)));
    *last = tagCEED_ROW{y, kind};
    ++written;
  };
  const int start = AlignedStart(lo, s, digits, refRow, m_nFirstRowNo);
  if (start == lo) write(lo, 1);
  CeedRowWalk walk(s, start);
  for (int row; walk.Next(hi, row);) {
    if (written == 0) ++m_nFirstRowNo;
    if (row <= lo) continue;
    if (written == 0) write(lo, 0);
    AddTurnRows(pairPos, last->y, row, written);
    write(row, 1);
  }
  if (written > 0 && last->y < hi) {
    // The turning rows above the last spaced row belong to the table as much as those below it.
    AddTurnRows(pairPos, last->y, hi, written);
    write(hi, 0);
  }
  count = written;
  return last;
}

void CEED::AddTurnRows(int& pairPos, int lower, int upper, int& count) {
  for (; pairPos < m_nTurnPairs; ++pairPos) {
    const int y = m_pBorder[m_pTurnPairs[pairPos].x].y;
    if (y <= lower) continue;
    if (y >= upper) return;
    const auto* lastRow = reinterpret_cast<const tagCEED_ROW*>(m_block.GetTop());
    if (count > 0 && lastRow->y == y) continue;
    auto* row = reinterpret_cast<tagCEED_ROW*>(AllocTop(1, sizeof(tagCEED_ROW)));
    *row = tagCEED_ROW{y, 0};
    ++count;
  }
}

void CEED::ReverseRows(tagCEED_ROW* rows, int first, int last) {
  if (!rows) return;
  std::reverse(rows + first, rows + last + 1);
}

int CEED::KeepRowPoints(tagCEED_POINT* points, int count) {
  int at = 0;  // the row searched from: that of the last point found
  for (int i = 0; i < count; ++i) {
    const int y = points[i].y;
    int k = at;
    if (m_nRows > 0) {
      while (k + 1 < m_nRows && m_pRows[k].y < y) ++k;
      while (k > 0 && m_pRows[k].y > y) --k;
    }
    const bool found = m_nRows > 0 && m_pRows[k].y == y;
    points[i].byFlag = found ? 0 : 1;
    if (found) at = k;
  }
  const int kept = CompactPoints(points, count, 1, nullptr, 0);
  SetBottom(reinterpret_cast<BYTE*>(points + kept));
  return kept;
}

}  // namespace plintor
