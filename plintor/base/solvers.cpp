#include "plintor/base/solvers.h"

#include <algorithm>
#include <cmath>

#include "plintor/base/angles.h"

namespace plintor {

namespace {

constexpr double kZero = 1e-15;
constexpr double kZeroDiscriminant = 1e-30;
constexpr double kOneThird = 0.3333333333333333;

double SignedCubeRoot(double v) { return v < 0 ? -std::pow(-v, kOneThird) : std::pow(v, kOneThird); }

}  // namespace

bool IsNegligiblePivot(double p) { return std::fabs(p) + 1.0 == 1.0; }

int SolveTridiagonal(double* rows, int n, double* rhs) {
  if (n <= 0) return 1;
  for (int j = 0; j + 1 < n; ++j) {
    double* r = rows + 3 * j;
    const double pivot = r[0];
    if (IsNegligiblePivot(pivot)) return 0;
    r[1] /= pivot;
    rhs[j] /= pivot;
    rows[3 * (j + 1)] -= r[2] * r[1];
    rhs[j + 1] -= r[2] * rhs[j];
  }
  const double last = rows[3 * (n - 1)];
  if (IsNegligiblePivot(last)) return 0;
  rhs[n - 1] /= last;
  for (int j = n - 2; j >= 0; --j) rhs[j] -= rows[3 * j + 1] * rhs[j + 1];
  return 1;
}

int SolveCyclicTridiagonal(double* rows, int n, double* rhs) {
  if (n < 3) return 0;
  const auto p = [rows](int row, int k) -> double& { return rows[4 * row + k]; };
  // Down the rows, carrying the last column (each row's third double) along.
  for (int k = 0; k <= n - 3; ++k) {
    const double pivot = p(k, 0);
    if (IsNegligiblePivot(pivot)) return 0;
    p(k, 0) = 1.0;
    p(k, 1) /= pivot;
    p(k, 2) /= pivot;
    rhs[k] /= pivot;
    const double d = p(k, 3);
    p(k + 1, 0) -= d * p(k, 1);
    if (k < n - 3)
      p(k + 1, 2) -= d * p(k, 2);
    else
      p(n - 2, 1) -= d * p(k, 2);
    rhs[k + 1] -= d * rhs[k];
  }
  const double pivot = p(n - 2, 0);
  if (IsNegligiblePivot(pivot)) return 0;
  p(n - 2, 0) = 1.0;
  p(n - 2, 1) /= pivot;
  rhs[n - 2] /= pivot;
  p(n - 1, 0) -= p(n - 2, 3) * p(n - 2, 1);
  rhs[n - 1] -= p(n - 2, 3) * rhs[n - 2];
  // Up the rows: each row r < n-1 then reads x[r] + f(r) x[n-1] = rhs[r].
  const auto f = [&](int r) -> double& { return r == n - 2 ? p(n - 2, 1) : p(r, 2); };
  for (int r = n - 3; r >= 0; --r) {
    p(r, 2) -= p(r, 1) * f(r + 1);
    rhs[r] -= p(r, 1) * rhs[r + 1];
  }
  // The bottom-left corner couples the last equation to x[0].
  p(n - 1, 0) -= p(n - 2, 2) * f(0);
  if (IsNegligiblePivot(p(n - 1, 0))) return 0;
  rhs[n - 1] = (rhs[n - 1] - p(n - 2, 2) * rhs[0]) / p(n - 1, 0);
  for (int r = n - 2; r >= 0; --r) rhs[r] -= f(r) * rhs[n - 1];
  return 1;
}

double EvalCubic(int a, int b, int c, int d, double t) { return ((a * t + b) * t + c) * t + d; }

int QuadraticZeros(double a, double b, double c, double* out) {
  if (std::fabs(a) < kZero) {
    if (std::fabs(b) < kZero) return std::fabs(c) < kZero ? -1 : 0;
    out[0] = -c / b;
    return 1;
  }
  const double D = b * b - 4 * a * c;
  if (D >= kZeroDiscriminant) {
    const double root = std::sqrt(D);
    out[0] = (-b + root) / (2 * a);
    out[1] = (-b - root) / (2 * a);
    return 2;
  }
  if (std::fabs(D) < kZeroDiscriminant) {
    out[0] = -b / (2 * a);
    return 1;
  }
  return 0;
}

int CubicZeros(double a, double b, double c, double d, double* out) {
  if (std::fabs(a) < kZeroDiscriminant) return QuadraticZeros(b, c, d, out);
  // The depressed cubic y^3 + p y + q with x = y - b / (3a).
  const double p = c / a - b * b / (3 * a * a);
  const double q = 2 * b * b * b / (27 * a * a * a) - b * c / (3 * a * a) + d / a;
  const double D = q * q / 4 + p * p * p / 27;
  int count;
  if (D >= kZeroDiscriminant) {
    const double root = std::sqrt(D);
    out[0] = SignedCubeRoot(-q / 2 + root) + SignedCubeRoot(-q / 2 - root);
    count = 1;
  } else if (std::fabs(D) < kZeroDiscriminant) {
    if (std::fabs(p) < kZero && std::fabs(q) < kZero) {
      out[0] = 0;
      count = 1;
    } else {
      const double t = SignedCubeRoot(-q / 2);
      out[0] = 2 * t;
      out[1] = -t;
      count = 2;
    }
  } else {
    const double r = std::sqrt(-p * p * p / 27);
    // Rounding can carry the cosine an ulp past 1.
    const double theta = std::acos(std::clamp(-q / (2 * r), -1.0, 1.0)) / 3;
    const double m = 2 * std::pow(r, kOneThird);
    const double third = g_TwoPi / 3;
    out[0] = m * std::cos(theta);
    out[1] = m * std::cos(theta + third);
    out[2] = m * std::cos(theta + 2 * third);
    count = 3;
  }
  const double shift = b / (3 * a);
  for (int i = 0; i < count; ++i) out[i] -= shift;
  return count;
}

}  // namespace plintor
