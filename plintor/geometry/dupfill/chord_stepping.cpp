// Chord stepping: the next point of a path of lines and three-point arcs at a given straight distance from a
// point, with the circle and segment geometry it needs. An arc piece whose three points have no circle is stepped
// as the straight segment from its first to its last point.
#include <algorithm>
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/units.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/dupfill/dupfill_kernel.h"

namespace plintor {

namespace {

POINT At(const tagCEED_POINT& p) { return POINT{p.x, p.y}; }

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

struct Circle {
  double cx = 0;
  double cy = 0;
  double r = 0;
};

bool CircleOf(POINT p0, POINT p1, POINT p2, Circle& c) {
  return CCurveKernel::CircleThrough3Points(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, c.cx, c.cy, c.r) == 1;
}

// Angle about the centre with the y axis turned upward.
double ScreenAngle(const Circle& c, POINT p) { return CCurveKernel::VectorAngleD(p.x - c.cx, c.cy - p.y); }

// Where Q lies on the chord of an arc without a circle: 3 before the middle point, 4 after it, -1 off the chord.
int LocateOnChord(POINT p0, POINT p1, POINT p2, POINT q) {
  if (!CDupFillKernel::InSegmentBox(q, p0, p2)) return -1;
  POINT foot;
  if (CDupFillKernel::PerpendicularFoot(q, p0, p2, foot) > 1) return -1;
  return CDupFillKernel::Distance(p0, q) <= CDupFillKernel::Distance(p0, p1) ? 3 : 4;
}

}  // namespace

int CDupFillKernel::FindChordPoint(const tagCEED_POINT* path, int s, int last, POINT p, POINT& f, int& before,
                                   int& after, double x) {
  int a = s;
  for (;;) {
    int e = 0;
    const int kind = CCurveKernel::NextPiece(path, last + 1, a, e);
    if (kind < 0 || e > last) return -1;
    double dmin = 0, dmax = 0;
    if (kind == 0) {
      const POINT from = At(path[e - 1]), to = At(path[e]);
      SegmentDistanceRange(p, from, to, dmin, dmax);
      if (dmin <= x && x <= dmax) {
        f = SegmentPointAtDistance(p, x, from, to);
        if (Same(f, from)) {
          before = after = e - 1;
        } else if (Same(f, to)) {
          before = after = e;
        } else {
          before = e - 1;
          after = e;
        }
        return 1;
      }
    } else {
      const POINT p0 = At(path[e - 2]), p1 = At(path[e - 1]), p2 = At(path[e]);
      PointToArcDistances(p.x, p.y, p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, dmin, dmax);
      if (dmin <= x && x <= dmax) {
        f = ArcPointAtDistance(p, x, p0, p1, p2);
        switch (LocateOnArc(p0, p1, p2, f)) {
          case 0:
            before = after = e - 2;
            break;
          case 1:
            before = after = e - 1;
            break;
          case 2:
            before = after = e;
            break;
          case 3:
            before = e - 2;
            after = e - 1;
            break;
          case 4:
            before = e - 1;
            after = e;
            break;
          default:
            return -1;
        }
        return 1;
      }
    }
    a = e;
  }
}

POINT CDupFillKernel::ArcHalfMid(POINT p0, POINT p1, POINT p2, int half) {
  Circle c;
  if (!CircleOf(p0, p1, p2, c)) {
    const POINT from = half ? p1 : p0, to = half ? p2 : p1;
    return POINT{static_cast<int>((static_cast<double>(from.x) + to.x) / 2),
                 static_cast<int>((static_cast<double>(from.y) + to.y) / 2)};
  }
  // The middle and end angles are taken about the centre cut to whole units.
  const Circle cut{std::trunc(c.cx), std::trunc(c.cy), c.r};
  const double a0 = ScreenAngle(c, p0), a1 = ScreenAngle(cut, p1), a2 = ScreenAngle(cut, p2);
  const int dir = IsAngleInArc(a0, a1, a2);
  const double m = half ? InterpolateAngle(a1, a2, dir, 0.5) : InterpolateAngle(a0, a1, dir, 0.5);
  return POINT{static_cast<int>(c.cx + c.r * std::cos(m)), static_cast<int>(c.cy - c.r * std::sin(m))};
}

int CDupFillKernel::LocateOnArc(POINT p0, POINT p1, POINT p2, POINT q) {
  if (Same(q, p0)) return 0;
  if (Same(q, p1)) return 1;
  if (Same(q, p2)) return 2;
  Circle c;
  if (!CircleOf(p0, p1, p2, c)) return LocateOnChord(p0, p1, p2, q);
  if (std::fabs(std::hypot(q.x - c.cx, q.y - c.cy) - c.r) > 1) return -1;
  const double a0 = ScreenAngle(c, p0), a1 = ScreenAngle(c, p1), a2 = ScreenAngle(c, p2), aq = ScreenAngle(c, q);
  const int dir = IsAngleInArc(a0, a1, a2);
  if (IsAngleInArc(a0, aq, a2) != dir) return -1;
  return IsAngleInArc(a0, aq, a1) == dir ? 3 : 4;
}

POINT CDupFillKernel::ArcPointAtDistance(POINT b, double x, POINT p0, POINT p1, POINT p2) {
  Circle c;
  if (!CircleOf(p0, p1, p2, c)) return SegmentPointAtDistance(b, x, p0, p2);
  const double d = std::hypot(b.x - c.cx, b.y - c.cy);
  const double theta = std::atan2(b.y - c.cy, b.x - c.cx);
  // Rounded points can put the cosine a hair outside [-1, 1].
  const double cosine = d > 0 ? std::clamp((d * d + c.r * c.r - x * x) / (2 * c.r * d), -1.0, 1.0) : 1.0;
  const double g = std::acos(cosine);
  const auto onCircle = [&](double angle) {
    if (angle < 0) angle += g_TwoPi;
    return POINT{RoundToInt(c.cx + c.r * std::cos(angle)), RoundToInt(c.cy + c.r * std::sin(angle))};
  };
  return PickArcCandidate(p0, p1, p2, onCircle(theta - g), onCircle(theta + g));
}

POINT CDupFillKernel::PickArcCandidate(POINT p0, POINT p1, POINT p2, POINT q1, POINT q2) {
  if (Same(p0, q1)) return q1;
  if (Same(p0, q2)) return q2;
  Circle c;
  if (!CircleOf(p0, p1, p2, c)) return q1;
  const double a0 = ScreenAngle(c, p0);
  const int dir = IsAngleInArc(a0, ScreenAngle(c, p1), ScreenAngle(c, p2));
  const int r = IsAngleInArc(a0, ScreenAngle(c, q1), ScreenAngle(c, q2));
  return dir != r ? q2 : q1;
}

POINT CDupFillKernel::SegmentPointAtDistance(POINT b, double x, POINT s, POINT e) {
  const double f = std::atan2(static_cast<double>(e.y) - s.y, static_cast<double>(e.x) - s.x);
  POINT foot;
  const double g = PerpendicularFoot(b, s, e, foot);
  const double h = std::sqrt(std::max(0.0, x * x - g * g));
  const POINT v{RoundToInt(foot.x - h * std::cos(f)), RoundToInt(foot.y - h * std::sin(f))};
  const POINT u{2 * foot.x - v.x, 2 * foot.y - v.y};
  const bool inV = InSegmentBox(v, s, e), inU = InSegmentBox(u, s, e);
  const bool uFarther = Distance(u, s) > Distance(v, s);
  if (inV && (!inU || uFarther)) return v;
  if (!inV && !inU && uFarther) return v;
  return u;
}

int CDupFillKernel::InSegmentBox(POINT p, POINT s, POINT e) {
  return std::min(s.x, e.x) <= p.x && p.x <= std::max(s.x, e.x) && std::min(s.y, e.y) <= p.y &&
         p.y <= std::max(s.y, e.y);
}

double CDupFillKernel::PerpendicularFoot(POINT b, POINT s, POINT e, POINT& foot) {
  if (s.y == e.y) {
    foot = POINT{b.x, s.y};
  } else if (s.x == e.x) {
    foot = POINT{s.x, b.y};
  } else {
    const double k = static_cast<double>(e.y - s.y) / (e.x - s.x);
    const double n = -1 / k;
    const double c = s.y - k * s.x;
    foot.x = RoundToInt(((b.y - b.x * n) - c) / (k - n));
    foot.y = RoundToInt(c + k * foot.x);
  }
  return Distance(b, foot);
}

void CDupFillKernel::SegmentDistanceRange(POINT b, POINT s, POINT e, double& minDist, double& maxDist) {
  const double toS = Distance(b, s), toE = Distance(b, e);
  maxDist = std::max(toS, toE);
  minDist = std::min(toS, toE);
  if (s.y == e.y) {
    if (std::min(s.x, e.x) <= b.x && b.x <= std::max(s.x, e.x)) minDist = std::abs(b.y - s.y);
  } else if (s.x == e.x) {
    if (std::min(s.y, e.y) <= b.y && b.y <= std::max(s.y, e.y)) minDist = std::abs(b.x - s.x);
  } else {
    POINT foot;
    const double d = PerpendicularFoot(b, s, e, foot);
    if (std::min(s.x, e.x) <= foot.x && foot.x <= std::max(s.x, e.x)) minDist = d;
  }
}

}  // namespace plintor
