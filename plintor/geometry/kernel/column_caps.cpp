// Start and end caps of a column: the needle points that bring the needle onto the column before its zigzag and
// tie it off after it. A start is pointed (stitches growing out of a tip) or square; an end is pointed, square,
// a single turn or a fan. Every cap appends its points at the arena bottom and answers how many.
#include <algorithm>
#include <cmath>
#include <utility>

#include "plintor/base/angles.h"
#include "plintor/base/numeric.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

constexpr double kWedgeRayLength = 1000;
constexpr double kTipWedge = 5.0;     // degrees
constexpr double kSideWedge = 100.0;  // degrees
// An end rung closer than this (sum of the L1 distances of its two ends) to the end edge is stepped over.
constexpr int kNearEndRung = 10;

bool Same(tagPOINT a, tagPOINT b) { return a.x == b.x && a.y == b.y; }

void Append(CRegionKernel& k, tagPOINT p) { *reinterpret_cast<tagPOINT*>(k.AllocBottom(1, sizeof(tagPOINT))) = p; }

double Degrees(double d) { return d * g_RadPerDegree; }

// The rung index held inside the column.
int ClampRung(int i, int n) { return std::clamp(i, 0, std::max(n - 1, 0)); }

// The number of steps across an edge of length `length` and the step between them; 0 steps for a short edge.
int CrossSteps(const CRegionKernel& k, const tagCAP_PARA& cap, double length, double& step) {
  step = 0;
  if (length <= 1.0) return 0;
  const int m = std::max(cap.nCount, 1);
  step = std::max(std::min(cap.dLength, 0.95 * length / m), k.m_dMinLen);
  if (step <= 0) return 0;
  if (length - m * step < 0) return TruncToInt(length / step);
  return m;
}

// Of two wedge crossings the one nearer `to` (the second on a tie).
tagPOINT NearerTo(tagPOINT to, int found, tagPOINT x1, tagPOINT x2) {
  if (found < 2) return x1;
  return CRegionKernel::PointDistance(x1, to) < CRegionKernel::PointDistance(x2, to) ? x1 : x2;
}

}  // namespace

tagPOINT CRegionKernel::PolarPoint(tagPOINT p, double angle, double r) {
  return tagPOINT{RoundCoord(p.x + std::cos(angle) * r), RoundCoord(p.y - r * std::sin(angle))};
}

int CRegionKernel::NextDistinctRailPoint(int backward, int onRailB, int count, int from) const {
  if (count < 2) return 0;
  const tagPOINT* rail = onRailB ? m_pStitchB : m_pStitchA;
  const int last = count - 1;
  if (from >= 0) {
    if (!backward && from >= last) {
      backward = 1;
      from = last;
    } else if (backward && from < 1) {
      backward = 0;
      from = 0;
    }
  } else {
    from = backward ? last : 0;
  }
  int i = from;
  if (backward) {
    i = from - 1;
    while (i > 0 && Same(rail[i], rail[from])) --i;
  } else {
    i = from + 1;
    while (i < last && Same(rail[i], rail[from])) ++i;
  }
  return i;
}

tagPOINT CRegionKernel::QuadPoint(tagPOINT f0, tagPOINT f1, tagPOINT r, tagPOINT r2, double e, double f) {
  const tagPOINT q = Lerp(r, f0, e);
  const tagPOINT p = Lerp(r2, f1, e);
  return Lerp(q, p, f);
}

double CRegionKernel::AngleMix(tagPOINT p1, tagPOINT p2, tagPOINT c, double x) {
  return PointAngle(c.x, c.y, p1.x, p1.y) + x * SweptAngle(p1, p2, c.x, c.y, 1);
}

int CRegionKernel::WedgeCrossing(tagPOINT d, tagPOINT o, tagPOINT s0, tagPOINT s1, double w, tagPOINT& x1,
                                 tagPOINT& x2) {
  const double t = PointAngle(o.x, o.y, d.x, d.y);
  const tagPOINT rays[2] = {PolarPoint(o, t + w, kWedgeRayLength), PolarPoint(o, t - w, kWedgeRayLength)};
  bool hit[2] = {false, false};
  tagPOINT at[2] = {};
  for (int i = 0; i < 2; ++i) {
    double u = 0, v = 0;
    int ok = 1;
    // Only a true meeting point counts; the other codes carry a direction, not a point.
    if (LinesMeet(o, rays[i], s0, s1, u, v, ok) != 1 || !ok) continue;
    at[i] = tagPOINT{RoundCoord(u), RoundCoord(v)};
    hit[i] = PointInSegmentBox(at[i], s0, s1) != 0;
  }
  if (hit[0]) {
    x1 = at[0];
    if (!hit[1]) return 1;
    x2 = at[1];
    return 2;
  }
  if (hit[1]) {
    x1 = at[1];
    return 1;
  }
  return 0;
}

int CRegionKernel::StartCapAcross(const tagCOLUMN_ROUTE& route, const tagCAP_PARA& cap) {
  const int n = route.nRungs;
  if (cap.nStartKind != 2 || n < 1) return 0;
  tagPOINT e0 = route.ptEntryFootA, e1 = route.ptEntryFootB;
  if (route.nEntryFootAt) {
    const int k = ClampRung(route.nTurnRung, n);
    e0 = m_pStitchA[k];
    e1 = m_pStitchB[k];
    if (route.nEntryRail != 0) std::swap(e0, e1);
  }
  const double length = PointDistance(e0, e1);
  double step = 0;
  const int m = CrossSteps(*this, cap, length, step);
  int appended = 0;
  if (m < 1) {
    Append(*this, Midpoint(e0, e1));
    appended = 1;
  } else {
    const double margin = (length - m * step) / 2;
    tagPOINT* out = reinterpret_cast<tagPOINT*>(AllocBottom(2 * m + 1, sizeof(tagPOINT)));
    for (int j = 0; j <= m; ++j) out[j] = Lerp(e0, e1, (margin + j * step) / length);
    for (int j = 0; j < m; ++j) out[m + 1 + j] = out[m - 1 - j];
    appended = 2 * m + 1;
  }
  const int first = ClampRung(route.nEntryRung, n);
  Append(*this, route.nEntryRail == 0 ? m_pStitchA[first] : m_pStitchB[first]);
  return appended + 1;
}

int CRegionKernel::StartCapPointed(const tagCOLUMN_ROUTE& route, const tagCAP_PARA& cap, tagPOINT& p1, tagPOINT& p2,
                                   tagPOINT& p3, double x, int& k, int i0, int backward) {
  const int n = route.nRungs;
  k = -1;
  if (n < 1) return 0;
  const tagPOINT* a = m_pStitchA;
  const tagPOINT* b = m_pStitchB;
  const int dir = backward ? -1 : 1;
  const auto inside = [n](int j) { return j >= 0 && j < n; };
  const auto centre = [&](int j) { return Midpoint(a[j], b[j]); };
  const auto across = [&](int j) { return Lerp(a[j], b[j], x); };
  const tagPOINT e0 = route.ptEntryFootA, e1 = route.ptEntryFootB;
  i0 = ClampRung(i0, n);

  // The tip: where the walk along the centre line leaves a thin wedge about the start edge.
  bool found = false;
  int j1 = -1;
  tagPOINT previous = Midpoint(e0, e1);
  for (int j = i0; inside(j); j += dir) {
    const tagPOINT m = centre(j);
    tagPOINT c1, c2;
    int hits = 0;
    if (AngleBetween(e1, m, e0.x, e0.y) >= Degrees(kTipWedge) &&
        (hits = WedgeCrossing(e1, e0, previous, m, Degrees(kTipWedge), c1, c2)) > 0) {
      p1 = NearerTo(m, hits, c1, c2);
      j1 = j;
      found = true;
      break;
    }
    previous = m;
  }

  // The inset along the centre line from the tip.
  int j2 = -1;
  if (found) {
    found = false;
    const double limit = std::min(0.25 * PointDistance(a[i0], b[i0]), 0.5 * m_dLenA);
    double sum = 0;
    previous = p1;
    for (int j = j1; inside(j); j += dir) {
      const tagPOINT m = centre(j);
      const double segment = PointDistance(previous, m);
      sum += segment;
      if (sum >= limit) {
        p2 = Lerp(previous, m, segment > 0 ? (sum - limit) / segment : 0.0);
        j2 = j;
        found = true;
        break;
      }
      previous = m;
    }
  }

  // The side point: where the rungs turn far enough away from the tip as seen from the inset.
  int j3 = -1;
  if (found) {
    found = false;
    const tagPOINT q = across(ClampRung(j2 - dir, n));
    if (AngleBetween(p1, q, p2.x, p2.y) > Degrees(kSideWedge)) {
      p3 = q;
      j3 = j2;
      found = true;
    } else {
      previous = q;
      for (int j = j2; inside(j); j += dir) {
        const tagPOINT y = across(j);
        tagPOINT c1, c2;
        int hits = 0;
        if (AngleBetween(p1, y, p2.x, p2.y) >= Degrees(kSideWedge) &&
            (hits = WedgeCrossing(p1, p2, previous, y, Degrees(kSideWedge), c1, c2)) > 0) {
          p3 = NearerTo(y, hits, c1, c2);
          j3 = j;
          found = true;
          break;
        }
        previous = y;
      }
    }
  }

  if (found) {
    k = j3;
    const int entryDir = route.bForward;
    if (entryDir >= 0 && entryDir != backward) k -= dir;
    // P1, the centres passed between tip and inset, P2: as running stitches of the cap step.
    const int centres = j1 < j2 ? j2 - j1 : 0;
    const UINT size = static_cast<UINT>(centres + 2);
    tagPOINT* line = reinterpret_cast<tagPOINT*>(AllocTop(size, sizeof(tagPOINT)));
    line[0] = p1;
    for (int i = 0; i < centres; ++i) line[1 + i] = centre(j1 + i);
    line[centres + 1] = p2;
    int appended = RunAlongPolyline(line, centres + 2, cap.dLength, 0);
    FreeTop(static_cast<int>(size * sizeof(tagPOINT)));
    Append(*this, p3);
    return appended + 1;
  }

  // Fallback: a short run on the centre line near the start rung, and a side point near the column's end.
  k = -1;
  const tagPOINT m = centre(i0);
  const tagPOINT m2 = centre(ClampRung(i0 + dir, n));
  p1 = Lerp(m, m2, 0.25);
  p2 = Lerp(m, m2, 0.75);
  if (!backward) {
    const int l = std::max(n - 2, 0);
    p3 = Lerp(Lerp(a[l], a[n - 1], 0.75), Lerp(b[l], b[n - 1], 0.75), x);
  } else {
    const int second = ClampRung(1, n);
    p3 = Lerp(Lerp(a[second], a[0], 0.75), Lerp(b[second], b[0], 0.75), x);
  }
  const int appended = SplitSegmentByStep(p1, p2, cap.dLength);
  Append(*this, p3);
  return appended + 1;
}

int CRegionKernel::StartCapPointedPlain(const tagCOLUMN_ROUTE& route, const tagCAP_PARA& cap) {
  const int n = route.nRungs;
  if (route.bSplit || n < 2) return 0;
  const tagPOINT* a = m_pStitchA;
  const tagPOINT* b = m_pStitchB;
  const tagPOINT s = Lerp(Lerp(a[0], a[1], 0.5), Lerp(b[0], b[1], 0.5), 0.25);

  Append(*this, route.ptEntry);
  int appended = 1;
  tagPOINT p1, p2, p3;
  int k = -1;
  appended += StartCapPointed(route, cap, p1, p2, p3, 0.25, k, 0, 0);

  // From the side point back over the quarter line of the rungs passed to the start.
  const int between = k > 1 ? k - 1 : 0;
  const UINT size = static_cast<UINT>(between + 2);
  tagPOINT* line = reinterpret_cast<tagPOINT*>(AllocTop(size, sizeof(tagPOINT)));
  line[0] = p3;
  for (int i = 0; i < between; ++i) line[1 + i] = Lerp(a[k - 1 - i], b[k - 1 - i], 0.25);
  line[between + 1] = s;
  appended += RunAlongPolyline(line, between + 2, 1.2 * cap.dLength, 0);
  FreeTop(static_cast<int>(size * sizeof(tagPOINT)));

  if (PointDistance(s, a[0]) < m_dMinLen) {
    Append(*this, Lerp(p1, p2, 0.25));
    ++appended;
  }
  return appended;
}

int CRegionKernel::EndCap(const tagCOLUMN_ROUTE& route, const tagCAP_PARA& cap) {
  if (cap.nEndKind == 0) return 0;
  const int n = route.nRungs;
  if (n < 1) return 0;
  // The E-character stitches its rails the other way round; they are put back on every way out.
  struct RailSwap {
    CRegionKernel& k;
    bool on;
    RailSwap(CRegionKernel& kernel, bool swap) : k(kernel), on(swap) {
      if (on) std::swap(k.m_pStitchA, k.m_pStitchB);
    }
    ~RailSwap() {
      if (on) std::swap(k.m_pStitchA, k.m_pStitchB);
    }
  } swap(*this, m_bEChar != 0);

  const int form = n == 1 ? 2 : cap.nEndKind;
  const double s = cap.dLength;
  const tagPOINT f0 = route.ptExitFootOwn, f1 = route.ptExitFootOther;
  const int exitDir = route.bBackward;
  const int backward = exitDir == 1 ? 0 : 1;
  const int onB = route.nExitRail != 0;
  const auto own = [&](int r) { return onB ? m_pStitchB[r] : m_pStitchA[r]; };
  const auto other = [&](int r) { return onB ? m_pStitchA[r] : m_pStitchB[r]; };
  const int exitRung = ClampRung(route.nExitSecond, n);

  if (form == 2) {
    const double length = PointDistance(f0, f1);
    double step = 0;
    const int m = CrossSteps(*this, cap, length, step);
    if (m < 1) {
      Append(*this, Midpoint(f0, f1));
      Append(*this, f0);
      return 2;
    }
    tagPOINT* out = reinterpret_cast<tagPOINT*>(AllocBottom(2 * m + 1, sizeof(tagPOINT)));
    for (int j = 0; j <= m; ++j) out[j] = Lerp(f0, f1, j * step / length);
    for (int j = m - 1; j >= 1; --j) out[2 * m - j] = out[j];
    out[2 * m] = f0;
    return 2 * m + 1;
  }

  if (form == 1) {
    const tagPOINT r = own(NextDistinctRailPoint(backward, onB, n, exitRung));
    const double th = SweptAngle(f1, r, f0.x, f0.y, 1);
    const double dir = th < g_Pi ? AngleMix(f1, r, f0, 0.7) : AngleMix(r, f1, f0, 0.7);
    Append(*this, PolarPoint(f0, dir, s));
    Append(*this, f0);
    return 2;
  }

  // Form 3: the first rung that stands clear of the end edge.
  const auto near = [&](int rung) {
    const tagPOINT r = own(rung), r2 = other(rung);
    return std::abs(r.x - f0.x) + std::abs(r.y - f0.y) + std::abs(r2.x - f1.x) + std::abs(r2.y - f1.y) < kNearEndRung;
  };
  const auto canMove = [&](int rung) {
    return exitDir == 0 || (exitDir == -1 && rung > 0) || (exitDir == 1 && rung < n - 1);
  };
  int rung = NextDistinctRailPoint(backward, onB, n, exitRung);
  // At most one pass over the rungs: near the ends the search turns round and could go back and forth.
  for (int steps = 0; steps < n && near(rung) && canMove(rung); ++steps)
    rung = NextDistinctRailPoint(backward, onB, n, rung);
  const tagPOINT r = own(rung), r2 = other(rung);

  if (cap.nCount == 1) {
    const double th = SweptAngle(f1, r, f0.x, f0.y, 1);
    const double dir = th < g_Pi ? AngleMix(f1, r, f0, 0.3) : AngleMix(r, f1, f0, 0.3);
    const tagPOINT p = PolarPoint(f0, dir, s);
    const double mean = (PointAngle(r.x, r.y, r2.x, r2.y) + PointAngle(f0.x, f0.y, f1.x, f1.y)) / 2;
    const tagPOINT q = PolarPoint(p, mean, kWedgeRayLength);
    double u = 0, v = 0;
    int ok = 1;
    const tagPOINT x =
        LinesMeet(p, q, f0, r, u, v, ok) == 1 && ok ? tagPOINT{RoundCoord(u), RoundCoord(v)} : Midpoint(f1, r);
    Append(*this, p);
    Append(*this, x);
    return 2;
  }
  return EndCapFan(f0, f1, r, r2, s, cap.nCount);
}

int CRegionKernel::EndCapFan(tagPOINT f0, tagPOINT f1, tagPOINT r, tagPOINT r2, double step, int capCount) {
  const bool even = capCount % 2 == 0;
  if (capCount < (even ? 2 : 3)) return 0;
  int m = even ? (capCount - 2) / 2 + 2 : (capCount - 3) / 2 + 2;

  // The cross step that keeps neighbouring fan points 1.5 steps apart, where the geometry allows one.
  bool byStep = false;
  double crossStep = 0;
  const tagPOINT q0 = Lerp(r, f0, 0.25), q1 = Lerp(r2, f1, 0.25);
  if (!Same(q0, q1) && !Same(q0, f0) && !Same(q1, f0)) {
    const double d = 0.75 * PointDistance(f0, r);
    double a = SweptAngle(q1, f0, q0.x, q0.y, 1);
    if (a >= g_Pi) a = SweptAngle(q1, f0, q0.x, q0.y, 0);
    const double reach = 1.5 * step;
    const double half = d * std::cos(a);
    const double disc = half * half - (d * d - reach * reach);
    if (disc >= 0) {
      const double root = std::sqrt(disc);
      const double smaller = half - root;
      const double t = smaller > 0 ? smaller : half + root;
      const double f = t / PointDistance(q0, q1);
      const int kf = TruncToInt(1.0 / f);
      if (kf > 0) {
        m = std::min(m, kf);
        crossStep = f;
        byStep = true;
      }
    }
  }

  const int n = m + 1;
  BYTE* const top = m_pHigh;
  double* g = AllocTopOf<double>(static_cast<UINT>(n));
  for (int i = 0; i < n; ++i) g[i] = byStep ? i * crossStep : static_cast<double>(i) / n;

  int appended = 0;
  double depth = 0.25;
  const auto put = [&](double e, double f) {
    Append(*this, QuadPoint(f0, f1, r, r2, e, f));
    ++appended;
  };
  const auto alternate = [&](double f) {
    put(depth, f);
    depth = 1.0 - depth;
  };
  for (int i = 1; i <= n - 2; ++i) alternate(g[i]);
  if (even) {
    put(0.5, g[n - 1]);
  } else {
    alternate(g[n - 1]);
    alternate(g[n - 1]);
  }
  for (int i = n - 2; i >= 1; --i) alternate(g[i]);
  put(0.5, g[0]);
  SetTop(top);
  return appended;
}

}  // namespace plintor
