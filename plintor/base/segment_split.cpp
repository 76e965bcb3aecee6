#include "plintor/base/segment_split.h"

#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/bezier.h"
#include "plintor/base/bezier_hits.h"
#include "plintor/base/distances.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

struct Circle {
  double cx, cy, r;
  double Angle(POINT p) const { return VectorAngleInModeD(p.x - cx, p.y - cy, 2); }
  POINT At(double a) const { return PointOnCircleAtAngle(cx, cy, r, a); }
};

bool CircleOf(POINT p1, POINT p2, POINT p3, Circle& c) {
  return CircleFrom3PointsInt(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, c.cx, c.cy, c.r) == 1;
}

double ChordDistance(POINT q, POINT a, POINT b) {
  double lo = 0, hi = 0;
  PointToSegmentDistances(q.x, q.y, a.x, a.y, b.x, b.y, lo, hi);
  return lo;
}

POINT Rounded(const tagDPOINT& p) { return POINT{RoundToInt(p.x), RoundToInt(p.y)}; }

}  // namespace

int SplitArcAtPoint(POINT p1, POINT p2, POINT p3, POINT q, POINT& m1, POINT& m2, int& part) {
  part = -1;
  Circle c{};
  if (!CircleOf(p1, p2, p3, c)) {
    part = ChordDistance(q, p2, p3) < ChordDistance(q, p1, p2) ? 1 : 0;
    const POINT a = part ? p2 : p1;
    const POINT b = part ? p3 : p2;
    InterpolatePoint(m1, a.x, a.y, b.x, b.y, 1.0 / 3);
    InterpolatePoint(m2, a.x, a.y, b.x, b.y, 2.0 / 3);
    return 1;
  }
  const double a1 = c.Angle(p1), a2 = c.Angle(p2), a3 = c.Angle(p3), aq = c.Angle(q);
  const int A = IsAngleInArc(a1, a2, a3);
  const int B = IsAngleInArc(a1, aq, a2);
  const int D = IsAngleInArc(a2, aq, a3);
  if (A == -1) return 0;
  if (A == B && A != D) {
    part = 0;
    m1 = c.At(InterpolateAngle(a1, aq, B, 0.5));
    m2 = c.At(aq);
    return 1;
  }
  if (A != B && A == D) {
    part = 1;
    m1 = c.At(aq);
    m2 = c.At(InterpolateAngle(aq, a3, D, 0.5));
    return 1;
  }
  return 0;
}

int SplitArcInHalves(POINT p1, POINT p2, POINT p3, POINT& m1, POINT& m2) {
  Circle c{};
  if (!CircleOf(p1, p2, p3, c)) {
    InterpolatePoint(m1, p1.x, p1.y, p2.x, p2.y, 0.5);
    InterpolatePoint(m2, p2.x, p2.y, p3.x, p3.y, 0.5);
    return 1;
  }
  const double a1 = c.Angle(p1), a2 = c.Angle(p2), a3 = c.Angle(p3);
  const int dir = IsAngleInArc(a1, a2, a3);
  m1 = c.At(InterpolateAngle(a1, a2, dir, 0.5));
  m2 = c.At(InterpolateAngle(a2, a3, dir, 0.5));
  return 1;
}

int SplitCubicSegmentAtNearest(const POINT* nodes, int px, int py, POINT* out, double tol) {
  POINT n{};
  double t = 0;
  if (!FindNearestOnCubicSegment(nodes, px, py, n, t, tol)) return 0;
  const auto same = [&n](POINT p) { return p.x == n.x && p.y == n.y; };
  if (same(nodes[0]) || same(nodes[3])) return 0;
  const tagDPOINT in[4] = {{double(nodes[0].x), double(nodes[0].y)},
                           {double(nodes[1].x), double(nodes[1].y)},
                           {double(nodes[2].x), double(nodes[2].y)},
                           {double(nodes[3].x), double(nodes[3].y)}};
  tagDPOINT halves[8];
  if (!SplitCubicBezierAt(in, t, halves)) return 0;
  // The sample N itself, not the exact curve point, is the shared node.
  out[0] = nodes[0];
  out[1] = Rounded(halves[1]);
  out[2] = Rounded(halves[2]);
  out[3] = n;
  out[4] = Rounded(halves[5]);
  out[5] = Rounded(halves[6]);
  out[6] = nodes[3];
  return 1;
}

}  // namespace plintor
