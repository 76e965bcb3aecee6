// The last pass of a fill: stitches shorter than the minimum length go, those
// longer than the maximum are split evenly or at random lengths. A short stitch
// into a row end keeps the row end, pulling the needle point before it back to
// the minimum length where there is room.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "plintor/base/random_sequence.h"
#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));
// More even pieces than this cannot fit any block; the bound keeps the count an
// integer.
constexpr double kMaxPieces = 4.0e18;

int KindOf(const tagCEED_POINT &p) {
  return static_cast<signed char>(p.byKind);
}

// A new point array growing at the bottom of the block.
class BottomRun {
public:
  explicit BottomRun(CEED &e)
      : m_e(e), m_points(reinterpret_cast<tagCEED_POINT *>(e.GetBottom())) {}
  void Append(const tagCEED_POINT &p) {
    m_e.AllocBottom(1, kPointBytes);
    m_points[m_count++] = p;
  }
  tagCEED_POINT &Last(int back = 0) { return m_points[m_count - 1 - back]; }
  int Count() const { return m_count; }
  // Copies the run over dest and ends the block's bottom behind it.
  int CopyOver(tagCEED_POINT *dest) {
    std::memmove(dest, m_points,
                 static_cast<std::size_t>(m_count) * sizeof(tagCEED_POINT));
    m_e.SetBottom(reinterpret_cast<BYTE *>(dest + m_count));
    return m_count;
  }

private:
  CEED &m_e;
  tagCEED_POINT *m_points;
  int m_count = 0;
};

tagCEED_POINT At(POINT xy, const tagCEED_POINT &flagsOf) {
  tagCEED_POINT p = flagsOf;
  p.x = xy.x;
  p.y = xy.y;
  return p;
}

} // namespace

int CEED::ApplyLengthLimits(tagCEED_POINT *points, int count, double length1,
                            double length2, double splitLength, int mode,
                            double variation) {
  const double minLen = std::min(length1, length2),
               maxLen = std::max(length1, length2);
  const double p20 = minLen + 0.2 * (maxLen - minLen),
               p80 = minLen + 0.8 * (maxLen - minLen);
  // Seeded anew at every call: two runs at different times divide differently.
  double state = DrawClockSeed();
  variation = std::clamp(variation, 0.0, 0.4);
  SetBottom(reinterpret_cast<BYTE *>(points + count));
  if (count < 2)
    return count;

  // Short stitches. The last point that keeps the minimum from the final point
  // closes the walk.
  const tagCEED_POINT &lastPoint = points[count - 1];
  int last = count - 2;
  while (last >= 0 && RecordDistance(points[last], lastPoint) < minLen)
    --last;
  if (last < 0) {
    SetBottom(reinterpret_cast<BYTE *>(points + 1));
    return 1;
  }
  BottomRun kept(*this);
  kept.Append(points[0]);
  for (int c = 1; c <= last; ++c) {
    const tagCEED_POINT &cur = points[c];
    const double d = RecordDistance(kept.Last(), cur);
    if (d >= minLen) {
      kept.Append(cur);
      continue;
    }
    // Only a short stitch from a needle or travel point into a row end or
    // closing point is worth mending.
    if (KindOf(kept.Last()) > 0 || KindOf(cur) <= 0)
      continue;
    if (d < 1) {
      kept.Last() = cur;
      continue;
    }
    if (kept.Count() < 2)
      continue;
    const tagCEED_POINT &before = kept.Last(1);
    const double e = RecordDistance(before, cur);
    if (e >= 2 * minLen && minLen > 0) {
      const POINT moved =
          PointAlong(cur.x, cur.y, before.x, before.y, minLen / e);
      kept.Last().x = moved.x;
      kept.Last().y = moved.y;
      kept.Append(cur);
    } else if (e >= minLen) {
      kept.Last() = cur;
    }
  }
  kept.Append(lastPoint);
  count = kept.CopyOver(points);

  // Long stitches.
  BottomRun split(*this);
  split.Append(points[0]);
  for (int c = 1; c < count; ++c) {
    const tagCEED_POINT &from = points[c - 1];
    const tagCEED_POINT &to = points[c];
    const double j = RecordDistance(from, to);
    if (j > maxLen && mode == 0 && splitLength > 0) {
      const auto pieces = static_cast<long long>(
          std::min(std::trunc(j / splitLength) + 1, kMaxPieces));
      const long long dx = static_cast<long long>(to.x) - from.x,
                      dy = static_cast<long long>(to.y) - from.y;
      for (long long k = 1; k < pieces; ++k) {
        const POINT p{static_cast<int>(from.x + dx * k / pieces),
                      static_cast<int>(from.y + dy * k / pieces)};
        split.Append(At(p, to));
      }
    } else if (j > maxLen && mode == 1 && p20 > 0) {
      state = BreakPieceRandomly(
          state, j, minLen, maxLen, p20, p80, variation,
          [&](double run) {
            split.Append(
                At(PointAlong(from.x, from.y, to.x, to.y, run / j), to));
          },
          RandomRejectRule::kReseedHalfRest);
    }
    split.Append(to);
  }
  return split.CopyOver(points);
}

} // namespace plintor
