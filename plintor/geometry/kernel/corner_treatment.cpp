// Corners of half-spaced columns. Their needle sequence runs in the parallel order, forward and return strokes
// alternating with short travels along the rails between them; at a corner the strokes crowd together. These
// passes thin the points near the stroke ends, then cut back the return (or forward) strokes where they meet
// the stroke before at a sharp angle, or merge each turn on a rail into one point.
#include <algorithm>
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/geometry/kernel/bottom_list.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

tagPOINT Pt(const tagCEED_POINT& p) { return tagPOINT{p.x, p.y}; }

double Dist(tagPOINT a, tagPOINT b) { return CRegionKernel::PointDistance(a, b); }

// The angle at u between p and q, in [0, pi].
double AngleAt(tagPOINT u, tagPOINT p, tagPOINT q) {
  const double a = VertexSweepAngleInt(p, u, q);
  return a > g_Pi ? g_TwoPi - a : a;
}

// What every corner pass reads: the sequence, its boundaries, the clearance and the corner angle.
struct CornerWalk {
  CornerWalk(CRegionKernel& k, int n, double minLen, double maxLen)
      : points(k.m_pOutPoints), count(n), clearance(k.CornerClearance(minLen, maxLen)), angle(k.CornerAngleLimit()) {}

  int Next(int i) const { return i < 0 ? -1 : CRegionKernel::NextBoundary(points, count, i); }
  tagPOINT At(int i) const { return Pt(points[i]); }
  // A point off stroke (v, u) that turns less than the corner angle from it and keeps the clearance from u.
  bool Qualifies(tagPOINT u, tagPOINT v, tagPOINT t) const {
    return AngleAt(u, v, t) < angle && Dist(u, t) >= clearance;
  }

  const tagCEED_POINT* points;
  int count;
  double clearance;
  double angle;
};

// Modes 0 and 1: the strokes after each kept one are cut back to where they leave it at a sharp angle. Mode 1
// first trims the first stroke against the second and then works one stroke later than mode 0.
int TrimStrokes(CRegionKernel& k, int count, double minLen, double maxLen, bool forwardStrokes, bool keepEnds) {
  if (count <= 2) return count;
  const CornerWalk w(k, count, minLen, maxLen);
  const tagCEED_POINT* const p = w.points;
  BottomList out(k, p + count);

  const int b1 = w.Next(0);
  if (b1 < 0) {
    out.Append(p[0]);
    return out.CopyOver(k.m_pOutPoints);
  }
  tagPOINT v, u;  // the reference stroke
  int cur;
  if (!forwardStrokes) {
    out.AppendRange(p, 0, b1);
    v = w.At(0);
    u = w.At(b1);
    cur = b1;
  } else {
    const int b2 = w.Next(b1);
    const int b3 = w.Next(b2);
    if (b3 < 0) {
      out.AppendRange(p, 0, count - 1);
      return out.CopyOver(k.m_pOutPoints);
    }
    int found = -1;
    for (int t = b1 - 1; t >= 1; --t) {
      if (w.Qualifies(w.At(b2), w.At(b3), w.At(t))) {
        found = t;
        break;
      }
    }
    if (found >= 0) {
      out.AppendRange(p, 0, found - 1);
      out.Append(p[found], NEEDLE_MARK_STROKE_END);
    } else {
      out.Append(p[0]);
      if (keepEnds) out.Append(p[0], NEEDLE_MARK_CORNER);
    }
    out.AppendRange(p, b2, b3);
    v = w.At(b2);
    u = w.At(b3);
    cur = b3;
  }

  for (;;) {
    const int b2 = w.Next(cur);
    if (b2 < 0) break;
    const int b3 = w.Next(b2);
    if (b3 < 0) {
      out.AppendRange(p, cur + 1, count - 1);
      break;
    }
    int first = -1;
    for (int t = b2 + 1; t < b3; ++t) {
      if (w.Qualifies(u, v, w.At(t))) {
        first = t;
        break;
      }
    }
    const int b4 = w.Next(b3);
    const int b5 = w.Next(b4);
    if (first < 0) {
      if (keepEnds) {
        out.Append(p[b2], NEEDLE_MARK_CORNER);
        out.Append(p[b3], NEEDLE_MARK_CORNER);
      }
      if (b5 < 0) {
        if (!keepEnds)
          out.Append(p[count - 1]);
        else if (b4 >= 0)
          out.Append(p[b4]);
        break;
      }
      out.AppendRange(p, b4, b5);
    } else {
      if (b5 < 0) {
        if (keepEnds) {
          out.Append(p[first], NEEDLE_MARK_STROKE_END);
          out.AppendRange(p, first + 1, count - 1);
        } else {
          out.AppendRange(p, first, count - 1);
        }
        break;
      }
      int last = -1;
      for (int t = b3 - 1; t >= first; --t) {
        if (w.Qualifies(w.At(b4), w.At(b5), w.At(t))) {
          last = t;
          break;
        }
      }
      if (last >= 0) {
        out.Append(p[first], NEEDLE_MARK_STROKE_END);
        out.AppendRange(p, first + 1, last - 1);
        if (last > first)
          out.Append(p[last], NEEDLE_MARK_STROKE_END);
        else if (keepEnds)
          out.Append(p[first], NEEDLE_MARK_CORNER);
      } else if (keepEnds) {
        out.Append(p[b2], NEEDLE_MARK_CORNER);
        out.Append(p[b3], NEEDLE_MARK_CORNER);
      }
      out.AppendRange(p, b4, b5);
    }
    v = w.At(b4);
    u = w.At(b5);
    cur = b5;
  }
  return out.CopyOver(k.m_pOutPoints);
}

// Mode 2: each turn on a rail (the two stroke ends c and u with the travel between them) becomes one point E,
// with the points too close to E around it dropped.
int MergeTurns(CRegionKernel& k, int count, double minLen, double maxLen, bool keepEnds) {
  if (count <= 2) return count;
  const CornerWalk w(k, count, minLen, maxLen);
  const tagCEED_POINT* const p = w.points;
  BottomList out(k, p + count);

  int c = w.Next(0);
  if (c < 0) return out.CopyOver(k.m_pOutPoints);
  if (c == count - 1) {
    out.AppendRange(p, 0, c);
    return out.CopyOver(k.m_pOutPoints);
  }
  tagPOINT v = w.At(c);
  int from = 0;  // first point not yet copied
  int low = 0;   // the backward search stays above this
  while (c < count - 1) {
    const int u = w.Next(c);
    const int next = w.Next(u);
    if (next < 0) {
      // No turn left to merge: the rest stays as it is.
      out.AppendRange(p, from, count - 1);
      break;
    }
    const tagCEED_POINT e = [&] {
      const tagPOINT m = CRegionKernel::Midpoint(v, w.At(u));
      return tagCEED_POINT{m.x, m.y, NEEDLE_MARK_STROKE_END, 0, 0, 0};
    }();
    const tagPOINT ep = Pt(e);
    int before = low;
    for (int t = c - 1; t >= low + 1; --t) {
      if (Dist(w.At(t), ep) >= w.clearance) {
        before = t;
        break;
      }
    }
    int after = next;
    for (int t = u + 1; t <= next; ++t) {
      if (Dist(w.At(t), ep) >= w.clearance) {
        after = t;
        break;
      }
    }
    while (AngleAt(ep, w.At(before), w.At(after)) > w.angle && (before > low || after < next)) {
      if (before > low) --before;
      if (after < next) ++after;
    }
    out.AppendRange(p, from, before);
    if (keepEnds) out.Append(e, NEEDLE_MARK_CORNER);
    out.Append(e, NEEDLE_MARK_STROKE_END);
    if (next == count - 1) {
      out.AppendRange(p, after, next);
      break;
    }
    c = next;
    from = after;
    v = w.At(next);
    low = u;
  }
  return out.CopyOver(k.m_pOutPoints);
}

}  // namespace

double CRegionKernel::CornerClearance(double minLen, double maxLen) const {
  return std::min(maxLen, std::max(m_dJoinLen, minLen));
}

double CRegionKernel::CornerAngleLimit() const {
  return std::clamp(m_dCornerAngle, 5.0 * g_RadPerDegree, 180.0 * g_RadPerDegree);
}

int CRegionKernel::TreatCorners(int count, double minLen, double maxLen) {
  const int thinned = ThinNearBoundaries(count, minLen, maxLen);
  const bool withRuns = m_entryExit.bSplit && (m_nLeadIn > 0 || m_nLeadOut > 0 || m_nMidRun > 0);
  switch (m_nCornerMode) {
    case 0:
      return withRuns ? TrimReturnStrokesKeepEnds(thinned, minLen, maxLen) : TrimReturnStrokes(thinned, minLen, maxLen);
    case 1:
      return withRuns ? TrimForwardStrokesKeepEnds(thinned, minLen, maxLen)
                      : TrimForwardStrokes(thinned, minLen, maxLen);
    case 2:
      return withRuns ? MergeRailTurnsKeepEnds(thinned, minLen, maxLen) : MergeRailTurns(thinned, minLen, maxLen);
    default:
      return thinned;
  }
}

int CRegionKernel::ThinNearBoundaries(int count, double minLen, double maxLen) {
  if (count <= 2) return count;
  const CornerWalk w(*this, count, minLen, maxLen);
  const tagCEED_POINT* const p = w.points;
  BottomList out(*this, p + count);
  out.Append(p[0]);
  for (int s = 0, t = w.Next(0); t >= 0; s = t, t = w.Next(t)) {
    const double st = Dist(w.At(s), w.At(t));
    for (int i = s + 1; i < t; ++i) {
      const double si = Dist(w.At(s), w.At(i));
      if (si >= w.clearance && st - si >= w.clearance) out.Append(p[i]);
    }
    out.Append(p[t]);
  }
  return out.CopyOver(m_pOutPoints);
}

int CRegionKernel::TrimReturnStrokes(int count, double minLen, double maxLen) {
  return TrimStrokes(*this, count, minLen, maxLen, false, false);
}

int CRegionKernel::TrimForwardStrokes(int count, double minLen, double maxLen) {
  return TrimStrokes(*this, count, minLen, maxLen, true, false);
}

int CRegionKernel::MergeRailTurns(int count, double minLen, double maxLen) {
  return MergeTurns(*this, count, minLen, maxLen, false);
}

int CRegionKernel::TrimReturnStrokesKeepEnds(int count, double minLen, double maxLen) {
  return TrimStrokes(*this, count, minLen, maxLen, false, true);
}

int CRegionKernel::TrimForwardStrokesKeepEnds(int count, double minLen, double maxLen) {
  return TrimStrokes(*this, count, minLen, maxLen, true, true);
}

int CRegionKernel::MergeRailTurnsKeepEnds(int count, double minLen, double maxLen) {
  return MergeTurns(*this, count, minLen, maxLen, true);
}

}  // namespace plintor
