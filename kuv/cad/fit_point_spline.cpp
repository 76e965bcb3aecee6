#include "kuv/cad/fit_point_spline.h"

#include <cmath>

#include "kuv/cad/tridiagonal.h"

namespace kuv {

namespace {

constexpr int kDegree = 3;

struct Vec {
  double x = 0, y = 0;
};

Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
double Length(Vec a) { return std::hypot(a.x, a.y); }
double CrossLength(Vec a, Vec b) { return std::fabs(a.x * b.y - a.y * b.x); }

// The tangent directions at both ends by five-point interpolation: q holds the fit polygon's steps, extended by two
// mirrored steps at each end; the tangent at a point leans towards the side whose steps turn less.
void EstimateEndTangents(const std::vector<Vec>& fit, Vec& start, Vec& end) {
  const int n = int(fit.size()) - 1;  // at least 2
  // q[k + 1] holds the step q_k = fit[k] - fit[k - 1] for k = -1 .. n + 2.
  std::vector<Vec> q(std::size_t(n + 4));
  const auto at = [&](int k) -> Vec& { return q[std::size_t(k + 1)]; };
  for (int k = 1; k <= n; ++k) at(k) = fit[std::size_t(k)] - fit[std::size_t(k - 1)];
  at(0) = 2.0 * at(1) - at(2);
  at(-1) = 2.0 * at(0) - at(1);
  at(n + 1) = 2.0 * at(n) - at(n - 1);
  at(n + 2) = 2.0 * at(n + 1) - at(n);
  const auto tangent = [&](int k) {
    const double before = CrossLength(at(k - 1), at(k));
    const double after = CrossLength(at(k + 1), at(k + 2));
    const double alpha = before + after > 0 ? before / (before + after) : 0.5;
    return (1.0 - alpha) * at(k) + alpha * at(k + 1);
  };
  start = tangent(0);
  end = tangent(n);
}

// The cubic basis functions N(span - 3 .. span) at u, with knots[span] <= u < knots[span + 1].
void CubicBasis(const std::vector<double>& knots, int span, double u, double (&n)[kDegree + 1]) {
  double left[kDegree + 1], right[kDegree + 1];
  n[0] = 1.0;
  for (int j = 1; j <= kDegree; ++j) {
    left[j] = u - knots[std::size_t(span + 1 - j)];
    right[j] = knots[std::size_t(span + j)] - u;
    double saved = 0.0;
    for (int r = 0; r < j; ++r) {
      const double term = n[r] / (right[r + 1] + left[j - r]);
      n[r] = saved + right[r + 1] * term;
      saved = left[j - r] * term;
    }
    n[j] = saved;
  }
}

Vec ScaledTo(Vec v, double length) {
  const double l = Length(v);
  return l > 0 ? (length / l) * v : v;
}

}  // namespace

bool InterpolateFitPoints(const CCurveInfor& curve, std::vector<CPointData>& controlPoints, std::vector<double>& knots) {
  controlPoints.clear();
  knots.clear();
  std::vector<Vec> fit;
  for (const CPointData& point : curve.m_CtrlPointList) {
    const Vec p{point.m_dX, point.m_dY};
    if (fit.empty() || Length(p - fit.back()) > 1e-9) fit.push_back(p);
  }
  const int n = int(fit.size()) - 1;
  if (n < 1) return false;

  // Chord-length parameters in [0, 1].
  std::vector<double> t(std::size_t(n + 1), 0.0);
  double total = 0;
  for (int k = 1; k <= n; ++k) t[std::size_t(k)] = total += Length(fit[std::size_t(k)] - fit[std::size_t(k - 1)]);
  for (double& value : t) value /= total;
  t[std::size_t(n)] = 1.0;

  Vec startTangent, endTangent;
  if (curve.m_bEndTangents) {
    startTangent = {curve.m_StartTangent.m_dX, curve.m_StartTangent.m_dY};
    endTangent = {curve.m_EndTangent.m_dX, curve.m_EndTangent.m_dY};
  } else if (n >= 2) {
    EstimateEndTangents(fit, startTangent, endTangent);
  } else {
    startTangent = endTangent = fit[1] - fit[0];
  }
  startTangent = ScaledTo(startTangent, total);
  endTangent = ScaledTo(endTangent, total);

  // Natural knots: the inner parameters, clamped at both ends; n + 3 control points.
  const int count = n + 3;
  knots.assign(kDegree + 1, 0.0);
  for (int k = 1; k < n; ++k) knots.push_back(t[std::size_t(k)]);
  knots.insert(knots.end(), kDegree + 1, 1.0);

  // One row for each fit point and one for each end derivative; with these knots every row is tridiagonal: the
  // curve point at an inner parameter t_k (knot k + 3) depends on control points k .. k + 2, and row k + 1 holds it.
  std::vector<double> matrix(std::size_t(3 * count - 2), 0.0);
  const auto entry = [&](int row, int column) -> double& { return matrix[std::size_t(3 * row + column - row)]; };
  std::vector<double> xs(static_cast<std::size_t>(count)), ys(static_cast<std::size_t>(count));
  const auto rightSide = [&](int row, Vec v) {
    xs[std::size_t(row)] = v.x;
    ys[std::size_t(row)] = v.y;
  };
  entry(0, 0) = 1.0;
  rightSide(0, fit.front());
  entry(1, 0) = -1.0;
  entry(1, 1) = 1.0;
  rightSide(1, (knots[kDegree + 1] / kDegree) * startTangent);
  for (int k = 1; k < n; ++k) {
    double basis[kDegree + 1];
    CubicBasis(knots, k + kDegree, t[std::size_t(k)], basis);
    for (int j = 0; j < kDegree; ++j) entry(k + 1, k + j) = basis[j];
    rightSide(k + 1, fit[std::size_t(k)]);
  }
  entry(count - 2, count - 2) = -1.0;
  entry(count - 2, count - 1) = 1.0;
  rightSide(count - 2, ((1.0 - knots[knots.size() - kDegree - 2]) / kDegree) * endTangent);
  entry(count - 1, count - 1) = 1.0;
  rightSide(count - 1, fit.back());

  if (!SolveTridiagonal(count, xs.data(), matrix.data()) || !SolveTridiagonal(count, ys.data(), matrix.data())) {
    knots.clear();
    return false;
  }
  for (int i = 0; i < count; ++i) controlPoints.emplace_back(xs[std::size_t(i)], ys[std::size_t(i)], 3);
  return true;
}

}  // namespace kuv
