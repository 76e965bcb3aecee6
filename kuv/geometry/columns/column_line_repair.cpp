#include "kuv/geometry/columns/column_line_repair.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/cad/int_point_list.h"
#include "kuv/cad/round.h"
#include "kuv/cad/solvers.h"
#include "kuv/formats/curve_bridges.h"
#include "kuv/geometry/points/points_at_distance.h"
#include "kuv/model/globals.h"

namespace kuv::columnlines {

namespace {

constexpr double kSameCoordinate = 1e-6;
constexpr double kSmallestJoinedGap = 1.0;
constexpr double kJoinOvershoot = 5.0;
// Loop tests per point of the walk: segments 4, 6, ... 42 points on.
constexpr int kLoopTests = 20;

bool InRange(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

double Distance(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The crossing of the infinite lines through p1-p2 and q1-q2; false when their directions are parallel.
bool CrossInfiniteLines(const tagsu_dPOINT& p1, const tagsu_dPOINT& p2, const tagsu_dPOINT& q1,
                        const tagsu_dPOINT& q2, double& x, double& y) {
  const double ux = p2.x - p1.x, uy = p2.y - p1.y;
  const double vx = q2.x - q1.x, vy = q2.y - q1.y;
  const double ab = ux * vy, ba = uy * vx;
  if (ab == ba) return false;
  const double t = ((q1.x - p1.x) * vy - (q1.y - p1.y) * vx) / (ab - ba);
  x = p1.x + t * ux;
  y = p1.y + t * uy;
  return true;
}

// A piece of the line in thousandths, for the integer crossing test.
IntPointList Thousandths(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  IntPointList piece;
  piece.AddTail(CPoint(RoundToInt(a.x * 1000), RoundToInt(a.y * 1000)));
  piece.AddTail(CPoint(RoundToInt(b.x * 1000), RoundToInt(b.y * 1000)));
  return piece;
}

void MoveTo(tagsu_dPOINT& point, double x, double y) {
  point.x = x;
  point.y = y;
}

void JoinPieces(const tagsu_dPOINT& a, tagsu_dPOINT& b, tagsu_dPOINT& c, const tagsu_dPOINT& d) {
  CPoint crossing;
  int crossings = 0;
  FirstPolylineIntersection(Thousandths(a, b), crossing, Thousandths(c, d), crossings);
  if (crossings > 0) return;
  tagsu_dPOINT x;
  if (!IntersectLines(c, d, b, a, x)) return;
  double overshoot = std::max(Distance(b, x), Distance(x, c));
  if (InRange(x.x, a.x, b.x) || InRange(x.y, a.y, b.y)) overshoot = 0;
  if (overshoot >= g_dColumnWidthTwice) {
    // The pieces would meet far away: lengthen both and bridge at the middle of the new ends.
    PlaceDPointAtDistance(a, b, float(Distance(a, b) + kJoinOvershoot));
    PlaceDPointAtDistance(d, c, float(Distance(d, c) + kJoinOvershoot));
    PlaceDPointAtDistance(b, c, float(Distance(b, c) / 2));
    MoveTo(b, c.x, c.y);
  } else if (overshoot >= kSmallestJoinedGap) {
    MoveTo(b, x.x, x.y);
    MoveTo(c, x.x, x.y);
  }
}

// The line's nodes from the tail backwards.
std::vector<POSITION> PositionsFromTail(const DesignPointList& list) {
  std::vector<POSITION> positions;
  positions.reserve(std::size_t(list.GetCount()));
  for (POSITION pos = list.GetTailPosition(); pos;) {
    positions.push_back(pos);
    list.GetPrev(pos);
  }
  return positions;
}

}  // namespace

bool IntersectSegments(const tagsu_dPOINT& p, const tagsu_dPOINT& q, const tagsu_dPOINT& r, const tagsu_dPOINT& s,
                       tagsu_dPOINT& out) {
  const double a1 = p.y - q.y, b1 = q.x - p.x, c1 = -(q.x * a1) - q.y * b1;
  const double a2 = s.y - r.y, b2 = r.x - s.x, c2 = -(r.x * a2) - r.y * b2;
  double x = 0, y = 0;
  if (SolveLinear2x2(a1, b1, c1, a2, b2, c2, x, y) != 1) return false;
  if (!InRange(x, p.x, q.x) || !InRange(y, p.y, q.y) || !InRange(x, r.x, s.x) || !InRange(y, r.y, s.y)) return false;
  MoveTo(out, x, y);
  return true;
}

bool IntersectLines(const tagsu_dPOINT& c, const tagsu_dPOINT& d, const tagsu_dPOINT& b, const tagsu_dPOINT& a,
                    tagsu_dPOINT& out) {
  double x = 0, y = 0;
  if (!CrossInfiniteLines(c, d, b, a, x, y)) return false;
  MoveTo(out, x, y);
  return true;
}

bool IntersectLineWithSegment(const tagsu_dPOINT& a, const tagsu_dPOINT& b, const tagsu_dPOINT& c,
                              const tagsu_dPOINT& d, tagsu_dPOINT& out) {
  double x = 0, y = 0;
  if (!CrossInfiniteLines(a, b, c, d, x, y)) return false;
  out.x = x;
  if (!InRange(x, c.x, d.x)) return false;
  out.y = y;
  return InRange(y, c.y, d.y);
}

void JoinColumnLineCorners(DesignPointList& line) {
  POSITION pos = line.GetHeadPosition();
  if (!pos) return;
  POSITION posA = pos;
  line.GetNext(pos);
  POSITION posB = pos;
  while (posB) {
    POSITION next = posB;
    line.GetNext(next);
    const POSITION posC = next;
    if (!posC) return;
    line.GetNext(next);
    const POSITION posD = next;
    if (!posD) return;
    JoinPieces(line.GetAt(posA), line.GetAt(posB), line.GetAt(posC), line.GetAt(posD));
    posA = posC;
    posB = posD;
  }
}

void RemoveColumnLineLoops(DesignPointList& line, const DesignPointList& reference) {
  const std::vector<POSITION> q = PositionsFromTail(line);
  const std::vector<POSITION> p = PositionsFromTail(reference);
  const std::size_t common = std::min(q.size(), p.size());
  tagsu_dPOINT crossing;
  tagsu_dPOINT unused;
  for (std::size_t base = 0; base + 4 < common;) {
    std::size_t next = base + 2;
    for (int test = 0; test < kLoopTests; ++test) {
      const std::size_t k = base + 4 + 2 * std::size_t(test);
      if (k + 1 >= common) break;
      if (!IntersectSegments(line.GetAt(q[base]), line.GetAt(q[base + 1]), line.GetAt(q[k]), line.GetAt(q[k + 1]),
                             crossing))
        continue;
      if (!IntersectSegments(reference.GetAt(p[base]), reference.GetAt(p[base + 1]), reference.GetAt(p[k]),
                             reference.GetAt(p[k + 1]), unused)) {
        for (std::size_t i = base + 1; i <= k; ++i) MoveTo(line.GetAt(q[i]), crossing.x, crossing.y);
      }
      next = k + 2;
      break;
    }
    base = next;
  }
}

void CollapseCrossingRungs(DesignPointList& line, const DesignPointList& reference) {
  POSITION a0 = line.GetTailPosition();
  POSITION b0 = reference.GetTailPosition();
  tagsu_dPOINT crossing;
  while (a0 && b0) {
    POSITION a1 = a0, b1 = b0;
    line.GetPrev(a1);
    reference.GetPrev(b1);
    if (!a1 || !b1) return;
    const tagsu_dPOINT& railA0 = line.GetAt(a0);
    const tagsu_dPOINT& railB0 = reference.GetAt(b0);
    tagsu_dPOINT& railA1 = line.GetAt(a1);
    if (IntersectSegments(railA0, railB0, railA1, reference.GetAt(b1), crossing)) {
      MoveTo(railA1, railA0.x, railA0.y);
      POSITION a2 = a1, b2 = b1;
      line.GetPrev(a2);
      reference.GetPrev(b2);
      if (a2 && b2 && IntersectSegments(railA0, railB0, line.GetAt(a2), reference.GetAt(b2), crossing))
        line.GetAt(a2) = railA1;
    }
    a0 = a1;
    b0 = b1;
  }
}

void CollapseKindTwoPairs(DesignPointList& line) {
  POSITION pos = line.GetHeadPosition();
  POSITION kept = nullptr;
  while (pos) {
    const POSITION current = pos;
    tagsu_dPOINT& point = line.GetNext(pos);
    if (kept && point.kind == kPointBezierInRun && line.GetAt(kept).kind == kPointBezierInRun) {
      tagsu_dPOINT& earlier = line.GetAt(kept);
      earlier.mark = 0;
      earlier.kind = kPointLine;
      line.RemoveAt(current);
      continue;
    }
    kept = current;
  }
}

void TransferDividingCrossing(const tagsu_dPOINT& lineStart, const tagsu_dPOINT& lineEnd,
                              const DesignPointList& first, DesignPointList& second) {
  POSITION posL = first.GetHeadPosition();
  POSITION posM = second.GetHeadPosition();
  if (!posL || !posM) return;
  const tagsu_dPOINT* lPrev = &first.GetNext(posL);
  POSITION mPrevPos = posM;
  second.GetNext(posM);
  tagsu_dPOINT crossing;
  while (posL && posM) {
    const tagsu_dPOINT& lCur = first.GetNext(posL);
    const POSITION mCurPos = posM;
    second.GetNext(posM);
    const tagsu_dPOINT& mPrev = second.GetAt(mPrevPos);
    const tagsu_dPOINT& mCur = second.GetAt(mCurPos);
    const bool sameKinds = lPrev->kind == mPrev.kind && lCur.kind == mCur.kind;
    const bool lDegenerate =
        std::fabs(lPrev->x - lCur.x) < kSameCoordinate && std::fabs(lPrev->y - lCur.y) < kSameCoordinate;
    if (sameKinds && !lDegenerate && IntersectSegments(*lPrev, lCur, lineStart, lineEnd, crossing)) {
      // The same fractions of the extents of the segment of the second line.
      const auto place = [](double at, double l1, double l2, double m1, double m2, double mPrevValue) {
        const double lExtent = std::fabs(l2 - l1), mExtent = std::fabs(m2 - m1);
        const double fraction = lExtent < kSameCoordinate ? 0.0 : (at - std::min(l1, l2)) / lExtent;
        return mExtent < kSameCoordinate ? mPrevValue : std::min(m1, m2) + fraction * mExtent;
      };
      tagsu_dPOINT mark;
      mark.x = place(crossing.x, lPrev->x, lCur.x, mPrev.x, mCur.x, mPrev.x);
      mark.y = place(crossing.y, lPrev->y, lCur.y, mPrev.y, mCur.y, mPrev.y);
      mark.mark = 1;
      mark.kind = kPointBezier;
      second.InsertAfter(mPrevPos, mark);
      second.InsertAfter(mPrevPos, mark);
    }
    lPrev = &lCur;
    mPrevPos = mCurPos;
  }
}

}  // namespace kuv::columnlines
