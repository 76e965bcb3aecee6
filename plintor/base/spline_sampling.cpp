#include "plintor/base/spline_sampling.h"

#include <cmath>
#include <cstring>

#include "plintor/base/solvers.h"

namespace plintor {

int SolveSplineSlopes(const POINT* pts, int n, int periodic, const tagSPLINE_WORK& w) {
  const int N = n - 1;  // spans
  const bool cyclic = periodic && n >= 4;
  for (int i = 0; i < N; ++i) {
    const double dx = static_cast<double>(pts[i + 1].x) - pts[i].x;
    const double dy = static_cast<double>(pts[i + 1].y) - pts[i].y;
    w.h[i] = std::sqrt(dx * dx + dy * dy);
    if (IsNegligiblePivot(w.h[i])) return SPLINE_ZERO_CHORD;
  }
  for (int i = 1; i < N; ++i) {
    w.lambda[i] = w.h[i] / (w.h[i - 1] + w.h[i]);
    w.mu[i] = 1.0 - w.lambda[i];
  }
  if (cyclic) {
    w.lambda[0] = w.h[0] / (w.h[0] + w.h[N - 1]);
    w.mu[0] = 1.0 - w.lambda[0];
  } else {
    w.lambda[0] = 0.0;
    w.mu[0] = 1.0;
    w.lambda[N] = 1.0;
    w.mu[N] = 0.0;
  }

  // One coordinate's slopes into s; the band matrix is rebuilt each time, since the solver overwrites it.
  const auto solve = [&](double* s, bool useY) -> bool {
    const auto v = [&](int k) -> double { return useY ? pts[k].y : pts[k].x; };
    const auto D = [&](int k) { return (v(k + 1) - v(k)) / w.h[k]; };
    for (int k = 1; k < N; ++k) s[k] = 3.0 * (w.lambda[k] * D(k - 1) + w.mu[k] * D(k));
    double* rows = w.rows;
    if (!cyclic) {
      s[0] = 3.0 * D(0);
      s[N] = 3.0 * D(N - 1);
      for (int j = 0; j < N; ++j) {
        rows[3 * j] = 2.0;
        rows[3 * j + 1] = w.mu[j];
        rows[3 * j + 2] = w.lambda[j + 1];
      }
      rows[3 * N] = 2.0;
      rows[3 * N + 1] = rows[3 * N + 2] = 0.0;
      return SolveTridiagonal(rows, n, s) != 0;
    }
    s[0] = 3.0 * (w.lambda[0] * (v(0) - v(N - 1)) / w.h[N - 1] + w.mu[0] * D(0));
    for (int k = 0; k < N; ++k) {
      double* r = rows + 4 * k;
      r[0] = 2.0;
      r[1] = w.mu[k];
      r[2] = 0.0;
      r[3] = k + 1 < N ? w.lambda[k + 1] : 0.0;
    }
    rows[2] = w.lambda[0];                 // s[N-1] in the first equation
    rows[4 * (N - 2) + 2] = w.mu[N - 1];   // s[0] in the last equation
    if (!SolveCyclicTridiagonal(rows, N, s)) return false;
    s[N] = s[0];
    return true;
  };
  if (!solve(w.slopeY, true)) return cyclic ? SPLINE_SINGULAR_PERIODIC_Y : SPLINE_SINGULAR_OPEN_Y;
  if (!solve(w.slopeX, false)) return cyclic ? SPLINE_SINGULAR_PERIODIC_X : SPLINE_SINGULAR_OPEN_X;
  return 0;
}

void ThinSplineSamples(POINT* out, int& kept, int& size, double tol) {
  if (size - kept < 2) return;
  const POINT q = out[kept - 1];
  const POINT r = out[size - 1];
  const double a = static_cast<double>(r.y) - q.y;
  const double b = static_cast<double>(q.x) - r.x;
  if (a == 0 && b == 0) return;
  const double c = -b * q.y - q.x * a;
  const double norm = std::sqrt(a * a + b * b);
  for (int p = kept; p < size - 1; ++p) {
    if (std::fabs(a * out[p].x + b * out[p].y + c) / norm < tol) continue;
    out[kept] = out[p];
    std::memmove(out + kept + 1, out + p + 1, static_cast<std::size_t>(size - p - 1) * sizeof(POINT));
    size -= p - kept;
    ++kept;  // the scan goes on at index p + 1 of the compacted array
  }
}

}  // namespace plintor
