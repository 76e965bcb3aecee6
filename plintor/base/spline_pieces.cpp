#include "plintor/base/spline_pieces.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plintor/base/solvers.h"

namespace plintor {

namespace {

// Slopes of one coordinate at the m points (rows rebuilt, since the solver overwrites them).
bool SolveSlopes(const std::vector<POINT>& pts, const std::vector<double>& h, const std::vector<double>& lambda,
                 const std::vector<double>& mu, bool useY, std::vector<double>& rows, std::vector<double>& slopes) {
  const int m = static_cast<int>(pts.size());
  const auto v = [&](int k) { return static_cast<double>(useY ? pts[k].y : pts[k].x); };
  for (int j = 0; j + 1 < m; ++j) {
    rows[3 * j] = 2.0;
    rows[3 * j + 1] = mu[j];
    rows[3 * j + 2] = lambda[j + 1];
  }
  rows[3 * (m - 1)] = 2.0;
  rows[3 * (m - 1) + 1] = rows[3 * (m - 1) + 2] = 0.0;
  slopes[0] = 3 * (v(1) - v(0)) / h[0];
  for (int k = 1; k + 1 < m; ++k)
    slopes[k] = 3 * (lambda[k] * (v(k) - v(k - 1)) / h[k - 1] + mu[k] * (v(k + 1) - v(k)) / h[k]);
  slopes[m - 1] = 3 * (v(m - 1) - v(m - 2)) / h[m - 2];
  return SolveTridiagonal(rows.data(), m, slopes.data()) != 0;
}

}  // namespace

int CubicSplineCoefficients(const POINT* points, int count, tagDPOINT* A, tagDPOINT* B, tagDPOINT* C, tagDPOINT* D) {
  if (!points || count < 2) return 0;
  std::vector<POINT> pts;
  pts.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (!pts.empty() && pts.back().x == points[i].x && pts.back().y == points[i].y) continue;
    pts.push_back(points[i]);
  }
  const int m = static_cast<int>(pts.size());
  if (m < 2) return 0;

  std::vector<double> h(static_cast<std::size_t>(m - 1));
  for (int j = 0; j + 1 < m; ++j) {
    const double dx = static_cast<double>(pts[j + 1].x) - pts[j].x;
    const double dy = static_cast<double>(pts[j + 1].y) - pts[j].y;
    h[j] = std::sqrt(dx * dx + dy * dy);
    if (IsNegligiblePivot(h[j])) return 0;
  }
  std::vector<double> lambda(static_cast<std::size_t>(m), 0.0), mu(static_cast<std::size_t>(m), 0.0);
  for (int k = 1; k + 1 < m; ++k) {
    lambda[k] = h[k] / (h[k] + h[k - 1]);
    mu[k] = 1 - lambda[k];
  }
  mu[0] = 1;
  lambda[m - 1] = 1;

  std::vector<double> rows(static_cast<std::size_t>(3 * m)), my(static_cast<std::size_t>(m)),
      mx(static_cast<std::size_t>(m));
  if (!SolveSlopes(pts, h, lambda, mu, true, rows, my) || !SolveSlopes(pts, h, lambda, mu, false, rows, mx)) return 0;

  const auto coefficients = [](double v0, double v1, double m0, double m1, double hk, double& c, double& d) {
    c = 3 * (v1 - v0) / (hk * hk) - (2 * m0 + m1) / hk;
    d = 2 * (v0 - v1) / (hk * hk * hk) + (m1 + m0) / (hk * hk);
  };
  for (int k = 0; k + 1 < m; ++k) {
    A[k] = tagDPOINT{double(pts[k].x), double(pts[k].y)};
    B[k] = tagDPOINT{mx[k], my[k]};
    coefficients(pts[k].x, pts[k + 1].x, mx[k], mx[k + 1], h[k], C[k].x, D[k].x);
    coefficients(pts[k].y, pts[k + 1].y, my[k], my[k + 1], h[k], C[k].y, D[k].y);
  }
  return 1;
}

tagDPOINT& CubicPieceDerivative(tagDPOINT& out, double t, const tagDPOINT& B, const tagDPOINT& C,
                                const tagDPOINT& D) {
  out = tagDPOINT{B.x + 2 * C.x * t + 3 * D.x * t * t, B.y + 2 * C.y * t + 3 * D.y * t * t};
  return out;
}

int CubicPieceTangentAt(double x0, double y0, const tagDPOINT& A, const tagDPOINT& B, const tagDPOINT& C,
                        const tagDPOINT& D, tagDPOINT& out, double tMax) {
  double tx[3] = {0, 0, 0};
  double ty[3] = {0, 0, 0};
  int nx = CubicZeros(D.x, C.x, B.x, A.x - x0, tx);
  int ny = CubicZeros(D.y, C.y, B.y, A.y - y0, ty);
  if (nx == 0 || ny == 0) return 0;
  // A coordinate that stays at its value along the whole piece (-1: every t solves it) leaves the choice to the
  // other one.
  if (nx < 0 && ny < 0) {
    nx = ny = 1;
  } else if (nx < 0) {
    std::copy(ty, ty + ny, tx);
    nx = ny;
  } else if (ny < 0) {
    std::copy(tx, tx + nx, ty);
    ny = nx;
  }

  int bi = 0, bj = 0;
  double best = std::fabs(tx[0] - ty[0]);
  for (int i = 0; i < nx; ++i) {
    for (int j = 0; j < ny; ++j) {
      const double gap = std::fabs(tx[i] - ty[j]);
      if (gap < best) {
        best = gap;
        bi = i;
        bj = j;
      }
    }
  }
  const auto at = [](double a, double b, double c, double d, double t) { return a + b * t + c * t * t + d * t * t * t; };
  const double ex = std::fabs(at(A.x, B.x, C.x, D.x, ty[bj]) - x0);
  const double ey = std::fabs(at(A.y, B.y, C.y, D.y, tx[bi]) - y0);
  const double t = ey >= ex ? ty[bj] : tx[bi];
  if (t < -0.01 || (tMax != 0 && t > tMax + 0.01)) return 0;
  CubicPieceDerivative(out, t, B, C, D);
  return 1;
}

}  // namespace plintor
