// Whether a fill's rows were stitched with a regular pattern of needle shifts: the stitch length from the even
// rows, then the shift of each row's first needle point against the row before, which must alternate between
// two values with a steady number of unshifted rows between them.
#include <cmath>

#include "plintor/base/numeric.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr double kGoodRowShare = 0.6;
constexpr double kBreakShare = 0.4;
constexpr double kBigJumpShare = 0.1;
constexpr int kMaxWraps = 2;
constexpr int kShiftTolerance = 2;
constexpr int kBigJump = 4;

// The state of the shift walk that the best steady stretch keeps.
struct ShiftState {
  int steady = 0;
  int zeroRun = 1;  // unshifted pairs before the shift, as repeated
  int first = 0;    // shifts F and S
  int second = 0;
};

}  // namespace

int CStitchRecognizer::FindRowShiftPattern(const tagCEED_POINT* points, int count) {
  const tagROW_POINT* rp = m_pRowPoints;
  auto x = [rp](int i) { return rp[i].x; };

  // Step 1: the stitch length from the rows whose steps agree.
  int good = 0, regular = 0;
  double h = 0, t = 0;
  for (int r = 0; r < m_nRows; ++r) {
    const int a = m_pRowStarts[r];
    const int n = m_pRowStarts[r + 1] - a;
    if (n == 1) {
      ++good;
      continue;
    }
    if (n == 2) {
      t = x(a + 1) - x(a);
      if (t < 1) continue;
      if (h < 1) {
        ++good;
      } else if (std::fabs(t - h) < 0.3 * h) {
        h = (h + t) / 2;
        ++good;
      }
      continue;
    }
    if (n < 3) continue;
    // The first step of a row is left out: rows may start anywhere within a stitch.
    t = static_cast<double>(x(a + n - 1) - x(a + 1)) / (n - 2);
    if (t < 1) continue;
    const int whole = static_cast<int>(t);
    bool even = true;
    for (int i = a + 2; i < a + n && even; ++i) {
      const int step = x(i) - x(i - 1);
      even = step > 1 && std::abs(step - whole) <= kShiftTolerance;
    }
    if (!even) continue;
    ++regular;
    if (h < 1) {
      h = t;
      ++good;
    } else if (std::fabs(t - h) < 0.3 * h) {
      h = (h + t) / 2;
      ++good;
    }
  }
  if (static_cast<double>(good) / m_nRows < kGoodRowShare) return 0;
  if (regular == 0) h = t;
  const int length = TruncToInt(h + 0.50001);
  if (length < 2) return 0;

  // Step 2: the shifts of the rows' first points.
  ShiftState cur, best;
  best.steady = 0;
  int pos = 0, zeroRun = 1, breaks = 0, wraps = 0, bigJumps = 0;
  for (int r = 0; r + 1 < m_nRows; ++r) {
    const tagROW_POINT& p = rp[m_pRowStarts[r]];
    const tagROW_POINT& q = rp[m_pRowStarts[r + 1]];
    if (p.y == q.y) continue;
    // Into [0, L): a whole stitch back is no shift.
    int d = (q.x - p.x) % length;
    if (d < 0) d += length;
    if (d < 2) {
      ++zeroRun;
      continue;
    }
    auto restart = [&] {
      ++breaks;
      pos = 0;
      zeroRun = 1;
    };
    bool inStep = false;
    if (pos < 2) {
      cur.zeroRun = zeroRun;
      cur.steady = 0;
    } else if (zeroRun > cur.zeroRun) {
      cur.zeroRun = zeroRun;
      restart();
      continue;
    } else if (zeroRun < cur.zeroRun && r + 1 != m_nRows - 1) {
      restart();
      continue;
    } else {
      inStep = zeroRun == cur.zeroRun;
      zeroRun = 1;
    }
    if (pos == 0) {
      cur.first = d;
    } else if (pos == 1) {
      cur.second = d;
    } else {
      const int expected = pos % 2 == 0 ? cur.first : cur.second;
      if (std::abs(d - expected) > kShiftTolerance) {
        if (pos > 6 && d + expected >= length - 2 && d + expected <= length + 2) ++wraps;
        if ((pos == 2 || pos == 3) && std::abs(d - expected) > kBigJump) ++bigJumps;
        restart();
        continue;
      }
      if (pos % 2 == 1 && inStep && ++cur.steady > best.steady) best = cur;
    }
    ++pos;
  }

  // Step 3: the verdict.
  if (wraps > kMaxWraps || static_cast<double>(breaks) / m_nRows > kBreakShare ||
      static_cast<double>(bigJumps) / m_nRows > kBigJumpShare) {
    return 0;
  }

  // Step 4: the pattern.
  const ShiftState& use = best.steady > 0 ? best : cur;
  m_rowPattern = tagROW_PATTERN{};
  m_rowPattern.nStitchLength = length;
  m_rowPattern.dShiftA = static_cast<double>(use.first) / length;
  m_rowPattern.dShiftB = static_cast<double>(use.second) / length;
  m_rowPattern.nRepeat = use.zeroRun;
  m_rowPattern.nPatternFlags = 0;

  // Where the first needle point lies: against the input point stitched just before it (after it when the rows
  // were reversed), turned like the rows.
  const tagROW_POINT& first = rp[0];
  const int source = first.nSource;
  const bool upward = rp[m_nRowPoints - 1].y > first.y;
  long long offset = 0;
  const int neighbour = upward ? source - 1 : source + 1;
  if (neighbour >= 0 && neighbour < count) {
    int nx = points[neighbour].x;
    if (m_dRowAngle != 0) {
      nx = TruncToInt(points[neighbour].x * std::cos(m_dRowAngle) + points[neighbour].y * std::sin(m_dRowAngle) + 0.5);
    }
    offset = static_cast<long long>(first.x) - nx;
  }
  if (offset < 0) offset = -offset;
  m_rowPattern.nStartOffset = static_cast<int>(offset % length);

  FreeRowArrays();
  return 1;
}

}  // namespace plintor
