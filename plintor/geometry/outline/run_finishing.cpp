// The division rule of the path stitcher and the finishing of a run: lock stitches at both ends, the minimum and
// maximum stitch length, and repeats. Runs are rewritten in place at the end of the work buffer's bottom; a run
// that grows is parked at the top while the longer one is written over it.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "plintor/base/distances.h"
#include "plintor/base/units.h"
#include "plintor/geometry/outline/path_stitcher.h"

namespace plintor {

namespace {

bool SamePoint(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

template <class Point>
double Gap(const Point& a, const Point& b) {
  return IntPointDistanceXY(a.x, a.y, b.x, b.y);
}

// Parts of a stitch of length d under the maximum M; 1 when it stays whole. A maximum that is not a positive
// number splits nothing.
long long PartsOf(double d, double maxLen) {
  if (!(maxLen > 0) || !std::isfinite(maxLen) || !(d > maxLen)) return 1;
  const double g = std::trunc(d / maxLen) + 1;
  return g < static_cast<double>(INT_MAX) ? static_cast<long long>(g) : INT_MAX;
}

// A result of more points than an int counts cannot be placed: the request below fails as an overflow.
int CheckedCount(CPathStitcher& s, long long total, int size) {
  if (total > INT_MAX) s.AllocBottom(INT_MAX, size);
  return static_cast<int>(total);
}

}  // namespace

double CPathStitcher::FitStep(double length, double step, int mode) {
  if (step < 1e-15 || length < 0) return mode == 1 || mode == 3 ? length : step;
  if (mode == 1) {
    const double k = std::trunc(length / step);
    if (k < 1) return length;
    const double rest = length - k * step;
    return rest > 0 ? step + rest / k : step;
  }
  if (mode == 3) {
    const double k = std::trunc(length / step);
    return length - k * step > 0.01 * step ? length / (k + 1) : step;
  }
  return step;
}

void CPathStitcher::ApplyPointCount(tagPATH_STITCH_PARA& block, double length) {
  if (block.bPerSection && block.nDivideMode != 1 && block.nDivideMode != 2 && block.nDivideMode != 3)
    block.nDivideMode = 1;
  if (block.nPointCount > 1) block.dStep = length / (block.nPointCount - 1);
}

int CPathStitcher::MakeLockStitches(const tagPATH_STITCH_PARA& block, POINT a, POINT b) {
  if (block.dMinLen > m_lock.dLength) m_lock.dLength = block.dMinLen;
  const double c = IntPointDistanceXY(a.x, a.y, b.x, b.y);
  double q = 0;
  double r = 0;
  if (c > 1) {
    const double d = m_lock.nCount < 1 ? 1 : m_lock.nCount;
    r = std::min(m_lock.dLength, 0.95 * c / d);
    if (r < block.dMinLen) r = block.dMinLen;
    q = d * r > c ? std::trunc(c / r) : d;
  }
  if (!(q >= 1)) {
    POINT* mid = reinterpret_cast<POINT*>(AllocBottom(1, sizeof(POINT)));
    InterpolatePoint(*mid, a.x, a.y, b.x, b.y, 0.5);
    return 1;
  }
  const int steps = static_cast<int>(q);
  POINT* out = reinterpret_cast<POINT*>(AllocBottom(2 * steps - 1, sizeof(POINT)));
  for (int j = 1; j <= steps; ++j) InterpolatePoint(out[j - 1], b.x, b.y, a.x, a.y, j * r / c);
  for (int j = steps - 1; j >= 1; --j) out[2 * steps - 1 - j] = out[j - 1];
  return 2 * steps - 1;
}

void CPathStitcher::SplitEvenly(POINT p, POINT q, int g, POINT* out) {
  const double dx = (static_cast<double>(q.x) - p.x) / g;
  const double dy = (static_cast<double>(q.y) - p.y) / g;
  out[0] = p;
  for (int j = 1; j < g; ++j) out[j] = POINT{RoundToInt(p.x + j * dx), RoundToInt(p.y + j * dy)};
  out[g] = q;
}

void CPathStitcher::SplitEvenly(const tagCEED_POINT& p, const tagCEED_POINT& q, int g, tagCEED_POINT* out) const {
  const double dx = (static_cast<double>(q.x) - p.x) / g;
  const double dy = (static_cast<double>(q.y) - p.y) / g;
  const BYTE inner = bTypedInner ? 1 : 0;
  out[0] = p;
  for (int j = 1; j < g; ++j)
    out[j] = tagCEED_POINT{RoundToInt(p.x + j * dx), RoundToInt(p.y + j * dy), inner, 0, 0, 0};
  out[g] = q;
}

template <class Point>
int CPathStitcher::LimitLengths(Point* run, int count, double minLen, double maxLen) {
  if (count < 3) return count;
  // The last point to keep before the end: the last one far enough from the end.
  int last = count - 2;
  while (last >= 0 && Gap(run[last], run[count - 1]) < minLen) --last;
  int kept = 1;
  if (last >= 0) {
    for (int k = 1; k <= last; ++k)
      if (!(Gap(run[k], run[kept - 1]) < minLen)) run[kept++] = run[k];
    run[kept++] = run[count - 1];
  }
  SetBottom(reinterpret_cast<BYTE*>(run + kept));

  long long total = 1;
  for (int s = 0; s + 1 < kept; ++s) total += PartsOf(Gap(run[s], run[s + 1]), maxLen);
  if (total == kept) return kept;
  const int made = CheckedCount(*this, total, static_cast<int>(sizeof(Point)));
  const int bytes = kept * static_cast<int>(sizeof(Point));
  const Point* parked = reinterpret_cast<const Point*>(MoveBottomToTop(reinterpret_cast<BYTE*>(run), bytes));
  Point* out = reinterpret_cast<Point*>(AllocBottom(made, sizeof(Point)));
  int w = 1;
  out[0] = parked[0];
  for (int s = 0; s + 1 < kept; ++s) {
    const int g = static_cast<int>(PartsOf(Gap(parked[s], parked[s + 1]), maxLen));
    SplitEvenly(parked[s], parked[s + 1], g, out + w - 1);
    w += g;
  }
  FreeTop(bytes);
  return made;
}

int CPathStitcher::LimitStitchLengths(POINT* run, int count, double minLen, double maxLen) {
  return LimitLengths(run, count, minLen, maxLen);
}

int CPathStitcher::LimitStitchLengths(tagCEED_POINT* run, int count, double minLen, double maxLen) {
  return LimitLengths(run, count, minLen, maxLen);
}

template <class Point>
int CPathStitcher::RepeatPoints(Point* run, int count, int repeat, bool alternate, bool backAndForth) {
  if (repeat <= 1 || count <= 1) return count;
  const long long stitches = count - 1;
  // Times an even-numbered (or, without the alternate form, every) stitch is sewn in place.
  const long long inPlace = alternate ? 2LL * ((repeat - 1) / 2) + 1 : repeat;
  const bool wholeRun = !alternate && (repeat % 2 == 0 || backAndForth);
  long long total = 0;
  if (wholeRun)
    total = count + static_cast<long long>(repeat - 1) * stitches;
  else if (alternate)
    total = 1 + (stitches + 1) / 2 * inPlace + stitches / 2;
  else
    total = 1 + inPlace * stitches;
  if (total == count) return count;

  const int made = CheckedCount(*this, total, static_cast<int>(sizeof(Point)));
  const int bytes = count * static_cast<int>(sizeof(Point));
  const Point* p = reinterpret_cast<const Point*>(MoveBottomToTop(reinterpret_cast<BYTE*>(run), bytes));
  Point* out = reinterpret_cast<Point*>(AllocBottom(made, sizeof(Point)));
  int w = 0;
  if (wholeRun) {
    for (int i = 0; i < count; ++i) out[w++] = p[i];
    for (int pass = 1; pass < repeat; ++pass) {
      if (pass % 2 == 1)
        for (int i = count - 2; i >= 0; --i) out[w++] = p[i];
      else
        for (int i = 1; i < count; ++i) out[w++] = p[i];
    }
  } else {
    out[w++] = p[0];
    for (int j = 0; j + 1 < count; ++j) {
      const long long times = alternate && j % 2 == 1 ? 1 : inPlace;
      for (long long t = 0; t < (times - 1) / 2; ++t) {
        out[w++] = p[j + 1];
        out[w++] = p[j];
      }
      out[w++] = p[j + 1];
    }
  }
  FreeTop(bytes);
  return made;
}

int CPathStitcher::RepeatRun(POINT* run, int count, int repeat) {
  return RepeatPoints(run, count, repeat, false, false);
}

int CPathStitcher::RepeatRun(tagCEED_POINT* run, int count, int repeat) {
  return RepeatPoints(run, count, repeat, bAlternate != 0, bBackAndForth != 0);
}

int CPathStitcher::FinishRun(const tagPATH_STITCH_PARA& block, POINT* start, int n, int form) {
  // The locks go along the first and the last stitch that has a length: the walk always ends on the path's end,
  // so the last two points are often the same one.
  if (m_lock.nStartKind != 0 && n > 1) {
    int b = 1;
    while (b < n - 1 && SamePoint(start[b], start[0])) ++b;
    const int k = MakeLockStitches(block, start[b], start[0]);
    std::rotate(start, start + n, start + n + k);
    n += k;
  }
  if (m_lock.nEndKind != 0 && n > 1) {
    int a = n - 2;
    while (a > 0 && SamePoint(start[a], start[n - 1])) --a;
    n += MakeLockStitches(block, start[a], start[n - 1]);
  }
  if (form != STITCH_OUT_RECORDS) {
    n = LimitStitchLengths(start, n, block.dMinLen, block.dMaxLen);
    return RepeatRun(start, n, block.nRepeat);
  }
  // The plain points become records of type 0 in their place, from the last one down so that none is
  // overwritten before it is read.
  AllocBottom(n, static_cast<int>(sizeof(tagCEED_POINT) - sizeof(POINT)));
  auto* records = reinterpret_cast<tagCEED_POINT*>(start);
  for (int i = n - 1; i >= 0; --i) {
    const POINT p = start[i];
    records[i] = tagCEED_POINT{p.x, p.y, 0, 0, 0, 0};
  }
  n = LimitStitchLengths(records, n, block.dMinLen, block.dMaxLen);
  return RepeatRun(records, n, block.nRepeat);
}

}  // namespace plintor
