// Curvature of one cubic spline span and where it vanishes or peaks, for placing direction lines where the rail
// bends most and where it changes its bending side.
#include <cmath>

#include "plintor/geometry/outline/spline_curve.h"

namespace plintor {

namespace {

// Anything smaller counts as zero: curvatures, slopes and interval widths alike.
constexpr double kZero = 1e-15;

struct Derivatives {
  double x1, y1, x2, y2;  // first and second derivative
};

Derivatives At(const tagDPOINT& d1, const tagDPOINT& d2, const tagDPOINT& d3, double t) {
  return Derivatives{d1.x + 2 * d2.x * t + 3 * d3.x * t * t, d1.y + 2 * d2.y * t + 3 * d3.y * t * t,
                     2 * d2.x + 6 * d3.x * t, 2 * d2.y + 6 * d3.y * t};
}

// Bisection on a function that changes sign between the ends; a value below kZero at an end answers that end.
template <typename F>
double Bisect(F f, double t0, double t1, bool reportSameSign, double& signal) {
  signal = 0;
  const double v0 = f(t0);
  if (std::fabs(v0) < kZero) return t0;
  const double v1 = f(t1);
  if (std::fabs(v1) < kZero) return t1;
  if (reportSameSign && v0 > kZero && v1 > kZero) return signal = -1;
  if (reportSameSign && v0 < -kZero && v1 < -kZero) return signal = -2;
  double positive = v0 > 0 ? t0 : t1;
  double negative = v0 > 0 ? t1 : t0;
  double mid = 0;
  while (std::fabs(positive - negative) > kZero) {
    const double next = (positive + negative) / 2;
    // Neighbouring doubles far from zero never come closer than kZero: stop once the midpoint is an end.
    if (next == positive || next == negative) return next;
    mid = next;
    const double v = f(mid);
    if (v > kZero) {
      positive = mid;
    } else if (v < -kZero) {
      negative = mid;
    } else {
      return mid;
    }
  }
  return mid;
}

}  // namespace

double SplineCurve::Curvature(const tagDPOINT& d1, const tagDPOINT& d2, const tagDPOINT& d3, double t) {
  const Derivatives d = At(d1, d2, d3, t);
  const double q = d.x1 * d.x1 + d.y1 * d.y1;
  if (q == 0) return 0;
  return (d.x1 * d.y2 - d.y1 * d.x2) / std::pow(q, 1.5);
}

double SplineCurve::CurvatureSlope(const tagDPOINT& d1, const tagDPOINT& d2, const tagDPOINT& d3, double t) {
  const Derivatives d = At(d1, d2, d3, t);
  const double q = d.x1 * d.x1 + d.y1 * d.y1;
  if (q == 0) return 0;
  const double cross3 = 6 * (d1.x * d3.y - d3.x * d1.y) + 12 * t * (d2.x * d3.y - d3.x * d2.y);
  const double cross2 = d.x1 * d.y2 - d.y1 * d.x2;
  return (q * cross3 - 1.5 * cross2 * (2 * d.x1 * d.x2 + 2 * d.y1 * d.y2)) / std::pow(q, 2.5);
}

double SplineCurve::FindInflection(const tagDPOINT& d1, const tagDPOINT& d2, const tagDPOINT& d3, double t0,
                                   double t1) {
  double signal = 0;
  const double t = Bisect([&](double s) { return Curvature(d1, d2, d3, s); }, t0, t1, true, signal);
  return signal != 0 ? signal : t;
}

double SplineCurve::FindSlopeRoot(const tagDPOINT& d1, const tagDPOINT& d2, const tagDPOINT& d3, double t0,
                                  double t1) {
  double signal = 0;
  return Bisect([&](double s) { return CurvatureSlope(d1, d2, d3, s); }, t0, t1, false, signal);
}

int SplineCurve::FindCurvatureExtremes(const tagDPOINT& d1, const tagDPOINT& d2, const tagDPOINT& d3, double t0,
                                       double t1, BOOL positiveBend, double& first, double& second) {
  // A maximum of k tightens a positive bend, a minimum a negative one: seen through the sign, both are a slope
  // going from rising to falling.
  const double sign = positiveBend ? 1.0 : -1.0;
  const double width = (t1 - t0) / 5;
  double found[2] = {0, 0};
  int count = 0;
  for (int i = 0; i < 5 && count < 2; ++i) {
    const double a = t0 + i * width;
    const double b = t0 + (i + 1) * width;
    const double sa = sign * CurvatureSlope(d1, d2, d3, a);
    const double sb = sign * CurvatureSlope(d1, d2, d3, b);
    if (sb >= -kZero) continue;
    if (std::fabs(sa) < kZero) {
      found[count++] = a;
    } else if (sa > kZero) {
      found[count++] = FindSlopeRoot(d1, d2, d3, a, b);
    }
  }

  const double limit = 1 / (t1 - t0 + 200);
  const auto weak = [&](double t) { return std::fabs(Curvature(d1, d2, d3, t)) < limit; };
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    if (!weak(found[i])) found[kept++] = found[i];
  }
  if (kept > 0) first = found[0];
  if (kept > 1) second = found[1];
  return kept;
}

}  // namespace plintor
