#include "kuv/geometry/points/cubic_equations.h"

#include <cmath>

namespace kuv {
namespace {

constexpr double kNegligibleCoefficient = 1e-30;  // leading cubic coefficient and both discriminants
constexpr double kNegligibleQuadratic = 1e-15;    // degenerate quadratic and the triple-solution test

}  // namespace

int SolveCubic(std::span<double, 3> solutions, double k3, double k2, double k1, double k0) {
  if (std::fabs(k3) < kNegligibleCoefficient) return SolveQuadratic(solutions.first<2>(), k2, k1, k0);

  // Depressed form t = u - k2 / (3 k3): u^3 + p u + q = 0.
  const double p = k1 / k3 - k2 * k2 / (3 * k3 * k3);
  const double q = 2 * k2 * k2 * k2 / (27 * k3 * k3 * k3) - k2 * k1 / (3 * k3 * k3) + k0 / k3;
  const double discriminant = q * q / 4 + p * p * p / 27;

  int count = 0;
  if (discriminant >= kNegligibleCoefficient) {
    const double s = std::sqrt(discriminant);
    solutions[0] = std::cbrt(s - q / 2) + std::cbrt(-q / 2 - s);
    count = 1;
  } else if (std::fabs(discriminant) < kNegligibleCoefficient) {
    if (std::fabs(p) < kNegligibleQuadratic && std::fabs(q) < kNegligibleQuadratic) {
      solutions[0] = 0;
      count = 1;
    } else {
      const double h = std::cbrt(-q / 2);
      solutions[0] = 2 * h;  // simple
      solutions[1] = -h;     // double
      count = 2;
    }
  } else {
    const double r = std::sqrt(-p * p * p / 27);
    // Rounding can push the cosine a hair beyond 1 when two solutions nearly meet.
    const double cosine = std::fmax(-1.0, std::fmin(1.0, -q / (2 * r)));
    const double phi = std::acos(cosine) / 3;
    const double m = 2 * std::cbrt(r);
    solutions[0] = m * std::cos(phi);
    solutions[1] = m * std::cos(phi + 2.0943951023931953);
    solutions[2] = m * std::cos(phi + 4.1887902047863905);
    count = 3;
  }
  const double shift = k2 / (3 * k3);
  for (int i = 0; i < count; ++i) solutions[i] -= shift;
  return count;
}

int SolveQuadratic(std::span<double, 2> solutions, double k2, double k1, double k0) {
  if (std::fabs(k2) < kNegligibleQuadratic) {
    if (std::fabs(k1) < kNegligibleQuadratic) return std::fabs(k0) < kNegligibleQuadratic ? -1 : 0;
    solutions[0] = -k0 / k1;
    return 1;
  }
  const double discriminant = k1 * k1 - 4 * k2 * k0;
  if (discriminant > kNegligibleCoefficient) {
    const double s = std::sqrt(discriminant);
    solutions[0] = (-k1 + s) / (2 * k2);
    solutions[1] = (-k1 - s) / (2 * k2);
    return 2;
  }
  if (std::fabs(discriminant) < kNegligibleCoefficient) {
    solutions[0] = -k1 / (2 * k2);
    return 1;
  }
  return 0;
}

}  // namespace kuv
