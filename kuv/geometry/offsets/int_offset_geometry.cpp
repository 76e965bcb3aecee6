#include "kuv/geometry/offsets/int_offset_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace kuv {

const double kGridPi = 2.0 * std::asin(1.0);
const double kGridTwoPi = 2.0 * kGridPi;

namespace {

constexpr double kRoundBias = 0.500001;
constexpr double kZero = 1e-6;
constexpr double kSameAngle = 1e-5;
constexpr int kBisectionLimit = 64;  // halving an int range twice over; a safety net, never reached normally

struct GridVector {
  std::int64_t x;
  std::int64_t y;
};

GridVector Minus(const CCurvePoint& p, const CCurvePoint& q) {
  return {std::int64_t(p.x) - q.x, std::int64_t(p.y) - q.y};
}

// u x v; 64-bit so that grid differences of any int range stay exact.
std::int64_t Cross(GridVector u, GridVector v) { return u.x * v.y - u.y * v.x; }

int Sign(std::int64_t v) { return (v > 0) - (v < 0); }

// The product of two cross products is <= 0, decided by signs (the product itself may overflow).
bool ProductNotPositive(std::int64_t a, std::int64_t b) { return Sign(a) * Sign(b) <= 0; }

}  // namespace

INT RoundToIntAway(double v) {
  const double r = std::trunc(v >= 0 ? v + kRoundBias : v - kRoundBias);
  if (!(r == r)) return 0;
  if (r >= 2147483647.0) return 2147483647;
  if (r <= -2147483648.0) return INT(-2147483647 - 1);
  return INT(r);
}

double GridVectorAngle(INT dx, INT dy) {
  if (dx == 0) {
    if (dy > 0) return kGridPi / 2;
    if (dy < 0) return 3 * kGridPi / 2;
    return -kGridTwoPi;
  }
  const double c = std::fabs(std::atan(double(dy) / double(dx)));
  if (dx > 0) return dy >= 0 ? c : kGridTwoPi - c;
  return dy > 0 ? kGridPi - c : kGridPi + c;
}

void NormalizeAngle(double& angle) {
  if (angle < 0) {
    angle -= kGridTwoPi * std::trunc(angle / kGridTwoPi);
    if (angle < 0) angle += kGridTwoPi;
  } else if (angle >= kGridTwoPi) {
    angle -= kGridTwoPi * std::trunc(angle / kGridTwoPi);
    if (angle >= kGridTwoPi) angle -= kGridTwoPi;
  }
}

double CornerAngle(double into, double outOf) {
  double r = into;
  for (int i = 0; i < 2 && r >= kGridTwoPi; ++i) r -= kGridTwoPi;
  const double delta = std::fabs(outOf - r);
  if (delta < kSameAngle) return kGridPi;
  return delta < kGridPi ? kGridPi - delta : delta - kGridPi;
}

CCurvePoint PolarGridPoint(double x, double y, double r, double theta) {
  CCurvePoint p;
  p.x = RoundToIntAway(x + r * std::cos(theta));
  p.y = RoundToIntAway(y - r * std::sin(theta));
  return p;
}

double GridPointDistance(const CCurvePoint& p, const CCurvePoint& q) {
  return std::hypot(double(p.x) - q.x, double(p.y) - q.y);
}

double SignedGridPointDistance(const CCurvePoint& p, const CCurvePoint& q) {
  const double length = GridPointDistance(p, q);
  const bool after = p.x > q.x || (p.x == q.x && p.y > q.y);
  return after ? length : -length;
}

CCurvePoint ScaledGridPointSum(const CCurvePoint& p, const CCurvePoint& q, double f) {
  CCurvePoint s;
  s.x = RoundToIntAway((double(p.x) + q.x) * f);
  s.y = RoundToIntAway((double(p.y) + q.y) * f);
  return s;
}

namespace {

// Two segments on one line: their positions along it, measured from A.
INT CollinearOverlap(const CCurvePoint& a, const CCurvePoint& d, const CCurvePoint& g, const CCurvePoint& m,
                     CCurvePoint& crossing) {
  const CCurvePoint* ends[4] = {&a, &d, &g, &m};
  double at[4];
  for (int i = 0; i < 4; ++i) at[i] = SignedGridPointDistance(*ends[i], a);
  const int firstLow = at[0] <= at[1] ? 0 : 1, firstHigh = 1 - firstLow;
  const int secondLow = at[2] <= at[3] ? 2 : 3, secondHigh = 5 - secondLow;
  const int low = at[firstLow] >= at[secondLow] ? firstLow : secondLow;
  const int high = at[firstHigh] <= at[secondHigh] ? firstHigh : secondHigh;
  if (at[low] > at[high]) return kGridNoCrossing;
  crossing = *ends[low];
  return at[low] == at[high] ? kGridOneCrossing : kGridOverlap;
}

}  // namespace

INT SegmentCrossing(const CCurvePoint& a, const CCurvePoint& d, const CCurvePoint& g, const CCurvePoint& m,
                    CCurvePoint& crossing) {
  if (std::max(a.x, d.x) < std::min(g.x, m.x) || std::max(g.x, m.x) < std::min(a.x, d.x)) return kGridNoCrossing;

  const GridVector ad = Minus(d, a), gm = Minus(m, g);
  const double den = double(ad.x) * double(gm.y) - double(ad.y) * double(gm.x);
  if (std::fabs(den) < kZero) {
    const double apart = double(g.y - std::int64_t(m.y)) * double(g.x - std::int64_t(a.x)) -
                         double(g.x - std::int64_t(m.x)) * double(g.y - std::int64_t(a.y));
    if (std::fabs(apart) > kZero) return kGridNoCrossing;
    return CollinearOverlap(a, d, g, m, crossing);
  }

  CCurvePoint x;
  if (SameGridPoint(g, a) || SameGridPoint(g, d)) {
    x = g;
  } else if (SameGridPoint(m, a) || SameGridPoint(m, d)) {
    x = m;
  } else {
    const double t = -(double(g.y - std::int64_t(a.y)) * double(ad.x) + double(a.x - std::int64_t(g.x)) * double(ad.y)) / den;
    x.x = RoundToIntAway(g.x + t * double(gm.x));
    x.y = RoundToIntAway(g.y + t * double(gm.y));
  }

  bool onGM = ProductNotPositive(Cross(gm, Minus(a, g)), Cross(gm, Minus(d, g)));
  bool onAD = ProductNotPositive(Cross(ad, Minus(g, a)), Cross(ad, Minus(m, a)));

  // A crossing within a millionth of a segment's length from one of its ends is that end.
  const double lengthAD = GridPointDistance(a, d), lengthGM = GridPointDistance(g, m);
  bool snapped = false;
  if (GridPointDistance(x, d) / lengthAD < kZero) {
    x = d, onGM = snapped = true;
  } else if (GridPointDistance(x, a) / lengthAD < kZero) {
    x = a, onGM = snapped = true;
  } else if (GridPointDistance(x, m) / lengthGM < kZero) {
    x = m, onAD = snapped = true;
  } else if (GridPointDistance(x, g) / lengthGM < kZero) {
    x = g, onAD = snapped = true;
  }
  if (!onGM || !onAD) return kGridNoCrossing;

  const bool wedgeA =
      SameGridPoint(x, a) || ProductNotPositive(Cross(Minus(x, a), Minus(m, a)), Cross(Minus(x, a), Minus(g, a)));
  const bool wedgeG =
      SameGridPoint(x, g) || ProductNotPositive(Cross(Minus(x, g), Minus(d, g)), Cross(Minus(x, g), Minus(a, g)));
  if (wedgeA && wedgeG && GridPointDistance(x, g) <= lengthGM && GridPointDistance(x, m) <= lengthGM &&
      GridPointDistance(x, a) <= lengthAD && GridPointDistance(x, d) <= lengthAD) {
    crossing = x;
    return kGridOneCrossing;
  }
  if (snapped) return kGridNoCrossing;
  crossing = BisectSegmentCrossing(a, d, g, m);
  return kGridOneCrossing;
}

CCurvePoint BisectSegmentCrossing(const CCurvePoint& a, const CCurvePoint& d, const CCurvePoint& g,
                                  const CCurvePoint& m) {
  const CCurvePoint *s1a = &a, *s1b = &d, *s2a = &g, *s2b = &m;
  if (GridPointDistance(g, m) < GridPointDistance(a, d)) {
    std::swap(s1a, s2a);
    std::swap(s1b, s2b);
  }
  const CCurvePoint origin = *s2a;
  const GridVector u = Minus(*s2b, origin);
  auto relative = [&](const CCurvePoint& p) {
    CCurvePoint r;
    r.x = INT(std::int64_t(p.x) - origin.x);
    r.y = INT(std::int64_t(p.y) - origin.y);
    return r;
  };
  // The side of the reference line: > 0 on one side, <= 0 on the other.
  auto side = [&](const CCurvePoint& p) { return std::int64_t(p.y) * u.x - std::int64_t(p.x) * u.y; };

  CCurvePoint p = relative(*s1a), q = relative(*s1b);
  CCurvePoint mid = ScaledGridPointSum(p, q, 0.5);
  if (side(p) > 0) std::swap(p, q);
  for (int step = 0; step < kBisectionLimit && mid.x != p.x && mid.x != q.x && mid.y != p.y && mid.y != q.y;
       ++step) {
    if (side(mid) <= 0) {
      p = mid;
    } else {
      q = mid;
    }
    mid = ScaledGridPointSum(p, q, 0.5);
  }
  mid.x = INT(std::int64_t(mid.x) + origin.x);
  mid.y = INT(std::int64_t(mid.y) + origin.y);
  return mid;
}

double OffsetLoopLength(const CCurvePoint* points, INT f, INT e, const CCurvePoint& crossing) {
  double length = GridPointDistance(points[f + 1], crossing);
  for (INT k = f + 1; k <= e - 3; ++k) length += GridPointDistance(points[k], points[k + 1]);
  return length + GridPointDistance(points[e - 1], crossing);
}

}  // namespace kuv
