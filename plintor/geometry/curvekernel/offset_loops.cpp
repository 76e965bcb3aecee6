// Self-crossings of an offset path: the segment intersection, the search for a crossing of a path's last
// segment with an earlier one, and the removal of the loops such crossings close.
#include <algorithm>
#include <cmath>
#include <utility>

#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/curvekernel/offset_geometry.h"

namespace plintor {

namespace {

double Distance(POINT p, POINT q) {
  const double dx = static_cast<double>(q.x) - p.x;
  const double dy = static_cast<double>(q.y) - p.y;
  return std::sqrt(dx * dx + dy * dy);
}

double Cross(double a, double b, double c, double d) { return a * d - b * c; }

// Cross product of the vector p -> q with p -> r.
double CrossAt(POINT p, POINT q, POINT r) {
  return Cross(static_cast<double>(q.x) - p.x, static_cast<double>(q.y) - p.y, static_cast<double>(r.x) - p.x,
               static_cast<double>(r.y) - p.y);
}

bool Equal(POINT p, POINT q) { return p.x == q.x && p.y == q.y; }

// The distance, positive when P lies right of Q (or straight below it), negative otherwise.
double SignedDistance(POINT p, POINT q) {
  const double d = Distance(p, q);
  return (p.x > q.x || (p.x == q.x && p.y > q.y)) ? d : -d;
}

POINT Midpoint(POINT p, POINT q) {
  return POINT{CCurveKernel::RoundToInt((static_cast<double>(p.x) + q.x) * 0.5),
               CCurveKernel::RoundToInt((static_cast<double>(p.y) + q.y) * 0.5)};
}

// Both points strictly on one side of the line through p and q.
bool StrictlyOneSide(POINT p, POINT q, POINT u, POINT v) { return CrossAt(p, q, u) * CrossAt(p, q, v) > 0; }

POINT At(const tagCEED_POINT& p) { return POINT{p.x, p.y}; }

}  // namespace

int CCurveKernel::IntersectSegments(POINT a, POINT b, POINT e, POINT g, POINT& first, POINT& second) {
  if (std::max(a.x, b.x) < std::min(e.x, g.x) || std::max(e.x, g.x) < std::min(a.x, b.x)) return 0;
  const double d1x = static_cast<double>(b.x) - a.x, d1y = static_cast<double>(b.y) - a.y;
  const double d2x = static_cast<double>(g.x) - e.x, d2y = static_cast<double>(g.y) - e.y;
  const double k = Cross(d1x, d1y, d2x, d2y);

  if (std::fabs(k) >= 1e-15) {
    POINT x;
    if (Equal(a, e) || Equal(b, e)) {
      x = e;
    } else if (Equal(a, g) || Equal(b, g)) {
      x = g;
    } else {
      const double t = -((static_cast<double>(a.x) - e.x) * d1y + (static_cast<double>(e.y) - a.y) * d1x) / k;
      x = POINT{RoundToInt(e.x + t * d2x), RoundToInt(e.y + t * d2y)};
    }
    int s1 = CrossAt(a, b, e) * CrossAt(a, b, g) <= 0 ? 1 : 0;
    int s2 = CrossAt(e, g, a) * CrossAt(e, g, b) <= 0 ? 1 : 0;

    // A crossing that lands on an end point is that end point.
    const double l1 = Distance(a, b);
    const double l2 = Distance(e, g);
    if (Distance(x, b) / l1 < 1e-15) {
      x = b;
      s2 = 2;
    } else if (Distance(x, a) / l1 < 1e-15) {
      x = a;
      s2 = 2;
    } else if (Distance(x, g) / l2 < 1e-15) {
      x = g;
      s1 = 2;
    } else if (Distance(x, e) / l2 < 1e-15) {
      x = e;
      s1 = 2;
    }

    // The rounded crossing may lie off either segment; then it is found again by bisection.
    if (s1 && s2) {
      int c = 0;
      if (!Equal(x, a) && StrictlyOneSide(a, x, e, g))
        c = 1;
      else if (!Equal(x, e) && StrictlyOneSide(e, x, a, b))
        c = 2;
      else if (l2 < Distance(x, e))
        c = 3;
      else if (l2 < Distance(x, g))
        c = 4;
      else if (l1 < Distance(x, a))
        c = 5;
      else if (l1 < Distance(x, b))
        c = 6;
      if (c > 2 && (s1 == 2 || s2 == 2))
        s1 = s2 = 0;
      else if (c > 0)
        x = BisectCrossing(a, b, e, g);
    }
    if (!(s1 && s2)) return 0;
    first = x;
    return 1;
  }

  // Parallel: apart, or collinear and sharing a point or a stretch.
  if (std::fabs(CrossAt(e, a, g)) > 1e-15) return 0;
  double ta = 0, tb = SignedDistance(a, b), te = SignedDistance(a, e), tg = SignedDistance(a, g);
  if (tb < 0) {
    std::swap(a, b);
    std::swap(ta, tb);
  }
  if (tg < te) {
    std::swap(e, g);
    std::swap(te, tg);
  }
  if (te > ta) {
    if (te > tb) return 0;
    if (tg > tb) {
      first = b;
      second = e;
    } else {
      first = e;
      second = g;
    }
  } else {
    if (ta > tg) return 0;
    first = a;
    second = tg <= tb ? g : b;
  }
  return Equal(first, second) ? 1 : 2;
}

int CCurveKernel::TestSegmentCrossing(POINT a, POINT b, POINT e, POINT g, POINT& out) {
  POINT first{}, second{};
  const int code = IntersectSegments(a, b, e, g, first, second);
  if (code != 0) out = first;
  return code;
}

POINT CCurveKernel::BisectCrossing(POINT a, POINT b, POINT e, POINT g) {
  if (Distance(a, b) > Distance(e, g)) {
    std::swap(a, e);
    std::swap(b, g);
  }
  const double d2x = static_cast<double>(g.x) - e.x;
  const double d2y = static_cast<double>(g.y) - e.y;
  const auto side = [&](POINT v) { return Cross(d2x, d2y, v.x, v.y); };
  POINT p{a.x - e.x, a.y - e.y};
  POINT q{b.x - e.x, b.y - e.y};
  if (side(p) > 0) std::swap(p, q);
  POINT m = Midpoint(p, q);
  while (m.x != p.x && m.x != q.x && m.y != p.y && m.y != q.y) {
    if (side(m) <= 0)
      p = m;
    else
      q = m;
    m = Midpoint(p, q);
  }
  return POINT{e.x + m.x, e.y + m.y};
}

int CCurveKernel::FindSelfCrossing(const tagCEED_POINT* path, int n, int& k, int hint, POINT& crossing) {
  if (n < 6) return 0;
  const auto zeroLength = [path](int i) { return path[i - 1].x == path[i].x && path[i - 1].y == path[i].y; };
  if (hint == 0) {
    const POINT s = At(path[n - 2]);
    const POINT t = At(path[n - 1]);
    if (Equal(s, t)) return 0;
    for (int q = n - 3; q >= 2; --q) {
      if (zeroLength(q) || Equal(At(path[q]), s)) continue;
      if (TestSegmentCrossing(s, t, At(path[q - 1]), At(path[q]), crossing) == 1) {
        k = q - 1;
        return 1;
      }
    }
    return 0;
  }
  // Along the last 19 segments, each against the segments before it; a crossing four points after the hint is
  // passed over for a later one.
  bool found = false;
  for (int e = n - 1; e > n - 20 && e >= 1; --e) {
    if (zeroLength(e)) return 0;
    const POINT s = At(path[e - 1]);
    const POINT t = At(path[e]);
    for (int q = e - 2; q >= 2; --q) {
      if (zeroLength(q) || (e == q + 2 && Equal(At(path[q]), s))) continue;
      if (TestSegmentCrossing(s, t, At(path[q - 1]), At(path[q]), crossing) == 1) {
        k = q - 1;
        found = true;
        if (q + 4 != hint) return 1;
        break;
      }
    }
  }
  return found ? 1 : 0;
}

double CCurveKernel::LoopLength(const tagCEED_POINT* path, int n, int k, POINT crossing) {
  double length = Distance(crossing, At(path[k + 1]));
  for (int i = k + 1; i <= n - 3; ++i) length += Distance(At(path[i]), At(path[i + 1]));
  return length + Distance(At(path[n - 1]), crossing);
}

void CCurveKernel::MarkRangeDeleted(int* links, int count, int hi, int lo) {
  if (!(hi > lo && hi != 0 && lo != 0)) return;
  if (lo < 0) lo = 0;
  if (hi > count - 1) hi = count - 1;
  for (int i = lo; i <= hi; ++i) links[i] = -1;
}

void CCurveKernel::RemoveCrossingLoops(tagCEED_POINT* path, int count, int& newCount) {
  newCount = count;
  if (count <= 0) return;
  // The crossing links live beside the points, seeded with their marks (0 plain, 2 arc middle, 4 kept
  // crossing), so that a link can name any point of the path; a link equal to a mark reads as that mark.
  BYTE* const highMark = m_pHigh;
  int* links = AllocHighAligned<int>(count);
  for (int i = 0; i < count; ++i) links[i] = static_cast<signed char>(path[i].byKind);

  // Linking: each crossing of the path's last segment with an earlier one pairs the two points that close
  // the loop.
  int m = count;
  while (m > 3) {
    int k = -1;
    POINT crossing{};
    if (!FindSelfCrossing(path, m, k, 0, crossing)) {
      --m;
      continue;
    }
    if (links[m - 1] == offset::KEPT_CROSSING) {
      if (m < count) links[m] = 0;
      m = k - 1;
      continue;
    }
    bool holdsArc = false;
    for (int i = k + 1; i <= m - 1 && !holdsArc; ++i) holdsArc = links[i] == CURVE_KIND_ARC;
    if (holdsArc) {
      m = k;
      continue;
    }
    links[m - 1] = k + 1;
    links[k + 1] = m - 1;
    --m;
  }

  // Resolving: a link forward marks its loop deleted, unless pairs nested inside say it holds loops that are
  // kept.
  const auto marked = [&](int i) { return !offset::IsPlainOrArc(links[i]); };
  const auto markSpan = [&](int lo, int hi) {  // nothing outside the path, nothing for a cleared link
    if (lo < 0) return;
    if (hi > count - 1) hi = count - 1;
    for (int i = lo; i <= hi; ++i) links[i] = -1;
  };
  for (int i = 0; i < count;) {
    const int f = links[i];
    if (offset::IsPlainOrArc(f)) {
      ++i;
      continue;
    }
    if (f < 0 || f < i || f >= count) {
      links[i] = 0;
      ++i;
      continue;
    }
    const int b = f;
    int c = 0;
    for (int j = i + 1; j < b; ++j) c += marked(j) ? 1 : 0;
    if (c % 2 == 1 || c == 0) {
      MarkRangeDeleted(links, count, b + 1, i - 1);
    } else {
      int lo = i + 1, hi = b - 1, pairs = 0;
      for (;;) {
        while (lo < hi && !marked(lo)) ++lo;
        while (hi > lo && !marked(hi)) --hi;
        if (lo >= hi || links[lo] != hi || links[hi] != lo) break;
        ++pairs;
        ++lo;
        --hi;
      }
      if (pairs == 2 || pairs == 4) {
        int j = i, left = c;
        while (left > 0 && j + 1 < b) {
          ++j;
          if (marked(j)) --left;
        }
        if (j + 1 < count) MarkRangeDeleted(links, count, links[j + 1], j - 1);
      } else if (pairs != 1 && pairs != 3 && lo < count && hi >= 0) {
        const int toLo = links[lo];
        const int toHi = links[hi];
        markSpan(lo, toLo);
        markSpan(toHi, hi);
      }
    }
    i = b + 1;
  }

  // Compaction: the marked points leave, the others move down in order.
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    if (links[i] == -1) continue;
    if (kept != i) path[kept] = path[i];
    ++kept;
  }
  SetHigh(highMark);
  newCount = kept;
}

}  // namespace plintor
