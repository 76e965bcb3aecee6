#include "kuv/geometry/curves/three_point_arcs.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kuv/geometry/points/segment_proximity.h"
#include "kuv/geometry/points/segment_tests.h"
#include "kuv/stitch/regionfill/angle_sweep.h"

namespace kuv {

namespace {

double Distance(const tagxypoint& a, const tagxypoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

tagxypoint Midpoint(const tagxypoint& a, const tagxypoint& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Arc angles are measured clockwise from +x.
double ClockwiseAngle(double cx, double cy, const tagxypoint& p) { return kTwoPi - GetVectorAngleAcos(cx, cy, p.x, p.y); }

tagxypoint PointAtAngle(double cx, double cy, double radius, double angle) {
  return {cx + radius * std::cos(angle), cy - radius * std::sin(angle)};
}

// The sweep from `from` to `to` in increasing angle, in [0, 2 pi).
double IncreasingSweep(double from, double to) {
  const double d = std::fmod(to - from, kTwoPi);
  return d < 0 ? d + kTwoPi : d;
}

// The arc's walk by the direction code of its angles: +1 when the sweep from the start in increasing angle meets
// the middle before the end, else -1.
double WalkSign(double start, double middle, double end) {
  return regionfill::IsOnDecreasingSweep(start, middle, end) == 1 ? 1.0 : -1.0;
}

double Sweep(double from, double to, double sign) {
  return sign > 0 ? IncreasingSweep(from, to) : IncreasingSweep(to, from);
}

struct Circle {
  double cx = 0, cy = 0, radius = 0;
};

bool CircleOf(const tagxypoint& a, const tagxypoint& m, const tagxypoint& b, Circle& circle) {
  return GetThreePointCircle(a.x, m.x, b.x, a.y, m.y, b.y, circle.cx, circle.cy, circle.radius) == 0;
}

// Handle next to the end e of a piece whose other tangent point is h: four thirds of the way to where the
// tangents at e and h meet.
tagxypoint HandleAt(const Circle& c, const tagxypoint& e, const tagxypoint& h) {
  const double bx = (e.x - c.cx) + (h.x - c.cx), by = (e.y - c.cy) + (h.y - c.cy);
  const double length = std::hypot(bx, by);
  // cos of half the angle between e and h, from the bisector's length.
  const double cosHalf = length / (2 * c.radius);
  if (length < kPlanarEpsilon || cosHalf < kPlanarEpsilon) return e;
  const double reach = c.radius / cosHalf;
  const tagxypoint meet{c.cx + bx / length * reach, c.cy + by / length * reach};
  return {e.x + (meet.x - e.x) * 4 / 3, e.y + (meet.y - e.y) * 4 / 3};
}

}  // namespace

int GetThreePointCircle(double xa, double xm, double xb, double ya, double ym, double yb, double& cx, double& cy,
                        double& radius) {
  const tagxypoint a{xa, ya}, m{xm, ym}, b{xb, yb};
  if (Distance(a, b) == Distance(a, m) + Distance(m, b)) return -1;
  const double d = 2 * (xa * (ym - yb) + xm * (yb - ya) + xb * (ya - ym));
  if (d == 0) return -1;  // in a line with M outside the chord: the bisectors never meet
  const double sa = xa * xa + ya * ya, sm = xm * xm + ym * ym, sb = xb * xb + yb * yb;
  cx = (sa * (ym - yb) + sm * (yb - ya) + sb * (ya - ym)) / d;
  cy = (sa * (xb - xm) + sm * (xa - xb) + sb * (xm - xa)) / d;
  radius = std::hypot(xa - cx, ya - cy);
  return 0;
}

void SetRadiusSignByTurn(double xa, double ya, double xm, double ym, double xb, double yb, double& radius) {
  const double dx = xm - xa;
  const double cross = dx * (yb - ya) - (ym - ya) * (xb - xa);
  // Below the line for a rightward chord, on or above it for a leftward one; a vertical chord by the cross product.
  const bool clockwise = dx < 0 ? cross <= 0 : cross < 0;
  if (clockwise) radius = -radius;
}

void GetThreePointArcBox(tagxypoint a, tagxypoint m, tagxypoint b, tagxypoint& min, tagxypoint& max) {
  min = {std::min({a.x, m.x, b.x}), std::min({a.y, m.y, b.y})};
  max = {std::max({a.x, m.x, b.x}), std::max({a.y, m.y, b.y})};
  Circle c;
  if (Distance(a, m) < kPlanarEpsilon || Distance(m, b) < kPlanarEpsilon || Distance(a, b) < kPlanarEpsilon ||
      !CircleOf(a, m, b, c))
    return;
  min = {std::min(a.x, b.x), std::min(a.y, b.y)};
  max = {std::max(a.x, b.x), std::max(a.y, b.y)};
  const double start = ClockwiseAngle(c.cx, c.cy, a), end = ClockwiseAngle(c.cx, c.cy, b);
  const double sign = WalkSign(start, ClockwiseAngle(c.cx, c.cy, m), end);
  const double sweep = Sweep(start, end, sign);
  for (double axis : {0.0, kHalfPi, kPi, kThreeHalfPi}) {
    if (Sweep(start, axis, sign) > sweep) continue;
    const tagxypoint p = PointAtAngle(c.cx, c.cy, c.radius, axis);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
}

BYTE ThreePointArcToBeziers(const tagxypoint& start, tagxypoint& middle, const tagxypoint& end,
                            std::span<tagxypoint, 7> out) {
  const double am = Distance(start, middle), mb = Distance(middle, end), ab = Distance(start, end);
  const auto straight = [&](BYTE result) {
    out[0] = start;
    out[1] = out[2] = Midpoint(start, middle);
    out[3] = middle;
    out[4] = out[5] = Midpoint(end, middle);
    out[6] = end;
    return result;
  };
  if (am <= kPlanarEpsilon || mb <= kPlanarEpsilon || ab <= kPlanarEpsilon) return straight(0);
  Circle c;
  if (am + mb <= ab + 0.1 || !CircleOf(start, middle, end, c)) return straight(1);

  const double a = ClockwiseAngle(c.cx, c.cy, start), e = ClockwiseAngle(c.cx, c.cy, end);
  double m = ClockwiseAngle(c.cx, c.cy, middle);
  const double sign = WalkSign(a, m, e);
  if (Sweep(a, m, sign) > kPi || Sweep(m, e, sign) > kPi) {
    m = std::fmod(a + sign * Sweep(a, e, sign) / 2 + kTwoPi, kTwoPi);
    middle = PointAtAngle(c.cx, c.cy, c.radius, m);
  }
  const tagxypoint firstMid = PointAtAngle(c.cx, c.cy, c.radius, a + sign * Sweep(a, m, sign) / 2);
  const tagxypoint secondMid = PointAtAngle(c.cx, c.cy, c.radius, m + sign * Sweep(m, e, sign) / 2);
  out[0] = start;
  out[1] = HandleAt(c, start, firstMid);
  out[2] = HandleAt(c, middle, firstMid);
  out[3] = middle;
  out[4] = HandleAt(c, middle, secondMid);
  out[5] = HandleAt(c, end, secondMid);
  out[6] = end;
  return 1;
}

BYTE ThreePointArcToBezierHandles(const tagxypoint& start, tagxypoint& middle, const tagxypoint& end,
                                  std::span<tagxypoint, 4> out) {
  std::array<tagxypoint, 7> all{};
  const BYTE result = ThreePointArcToBeziers(start, middle, end, all);
  out[0] = all[1];
  out[1] = all[2];
  out[2] = all[4];
  out[3] = all[5];
  return result;
}

namespace {

bool IsStraightArc(const tagxypoint& a, const tagxypoint& m, const tagxypoint& b) {
  return std::fabs(Distance(a, b) - (Distance(a, m) + Distance(m, b))) < kPlanarEpsilon;
}

double Cross(const tagxypoint& a, const tagxypoint& b, const tagxypoint& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

BYTE SplitThreePointArcAtPoint(std::span<const tagxypoint, 3> arc, std::span<tagxypoint, 2> out, int& half,
                               const tagxypoint& p) {
  const tagxypoint &a = arc[0], &m = arc[1], &b = arc[2];
  if (IsStraightArc(a, m, b)) {
    tagxypoint onChord;
    if (!IsPointNearSegment(a, b, p, &onChord)) return 0;
    if (!IsPointOnSegment(a.x, a.y, m.x, m.y, onChord.x, onChord.y)) {
      half = 1;
      out[0] = onChord;
      out[1] = Midpoint(onChord, b);
    } else {
      half = 0;
      out[0] = Midpoint(a, onChord);
      out[1] = onChord;
    }
    return 1;
  }
  Circle c;
  if (!CircleOf(a, m, b, c)) return 0;
  const double angleA = ClockwiseAngle(c.cx, c.cy, a), angleM = ClockwiseAngle(c.cx, c.cy, m);
  const double angleB = ClockwiseAngle(c.cx, c.cy, b), angleP = ClockwiseAngle(c.cx, c.cy, p);
  if (angleA == angleM) return 0;
  const double sign = WalkSign(angleA, angleM, angleB);
  const double toP = Sweep(angleA, angleP, sign), fromM = Sweep(angleM, angleP, sign);
  if (toP > 0 && toP < Sweep(angleA, angleM, sign)) {
    half = 0;
    out[0] = PointAtAngle(c.cx, c.cy, c.radius, angleA + sign * toP / 2);
    out[1] = PointAtAngle(c.cx, c.cy, c.radius, angleP);
  } else if (fromM > 0 && fromM < Sweep(angleM, angleB, sign)) {
    half = 1;
    out[0] = PointAtAngle(c.cx, c.cy, c.radius, angleP);
    out[1] = PointAtAngle(c.cx, c.cy, c.radius, angleP + sign * Sweep(angleP, angleB, sign) / 2);
  } else {
    return 0;
  }
  return 1;
}

int IsPointOnThreePointArc(std::span<const tagxypoint, 3> arc, const tagxypoint& p, double tolerance,
                           std::span<tagxypoint, 2>* split) {
  const tagxypoint &a = arc[0], &m = arc[1], &b = arc[2];
  bool on = false;
  if (IsStraightArc(a, m, b)) {
    on = IsPointNearSegment(a, b, p, nullptr) != 0;
  } else {
    Circle c;
    const double sideM = Cross(a, b, m), sideP = Cross(a, b, p);
    on = CircleOf(a, m, b, c) && ((sideM > 0 && sideP > 0) || (sideM < 0 && sideP < 0)) &&
         std::fabs(std::hypot(p.x - c.cx, p.y - c.cy) - c.radius) < tolerance;
  }
  if (!on) return 0;
  if (split == nullptr) return 1;
  int half = 0;
  if (!SplitThreePointArcAtPoint(arc, *split, half, p)) return 0;
  return half == 0 ? 2 : 3;
}

}  // namespace kuv
