// The interpolating spline of a run of curve points: a cubic with continuous slope and curvature, parameterised
// by chord length, sampled 14 times per segment and thinned to the points the tolerance needs. Working arrays
// live at the high end; the output is written at the low end ahead of its claim and compacted in place.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "plintor/base/solvers.h"
#include "plintor/base/units.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"

namespace plintor {

namespace {

bool Negligible(double v) { return std::fabs(v) + 1.0 == 1.0; }

constexpr int kSamplesPerSegment = 15;  // the segment is cut in 15 steps; the 15th is its exact end point

// The thinning of the output: points 0 .. l-1 are kept, l .. e-1 pending. The line from the last kept point to
// the newest point is fixed for the pass; a pending point at least the tolerance away is kept and the pending
// points before it are dropped. The scan goes on at the next index of the array as it then stands.
void ReducePending(POINT* out, int& l, int& e, double tolerance) {
  if (e - l < 2) return;
  const POINT a = out[l - 1];
  const POINT b = out[e - 1];
  if (a.x == b.x && a.y == b.y) return;
  const double ky = static_cast<double>(b.y) - a.y;
  const double kx = static_cast<double>(a.x) - b.x;
  const double norm = std::sqrt(ky * ky + kx * kx);
  for (int u = l; u <= e - 2; ++u) {
    const double d = std::fabs(ky * out[u].x + kx * out[u].y - kx * a.y - ky * a.x) / norm;
    if (d >= tolerance) {
      out[l] = out[u];
      std::memmove(out + l + 1, out + u + 1, static_cast<std::size_t>(e - u - 1) * sizeof(POINT));
      e -= u - l;
      ++l;
    }
  }
}

// n doubles at the high end, moved down to an 8-byte boundary: the block packs 12-byte records unpadded. The
// caller releases them by resetting the high end to its mark.
double* TakeDoubles(CCurveKernel& k, int n) {
  const auto misalignment = [&k](int bytes) {
    return static_cast<int>((reinterpret_cast<std::uintptr_t>(k.m_pHigh) - static_cast<std::uintptr_t>(bytes)) %
                            alignof(double));
  };
  const int bytes = n * static_cast<int>(sizeof(double));
  return reinterpret_cast<double*>(k.AllocHigh(bytes + misalignment(bytes), 1));
}

}  // namespace

// The library's band solvers take the same row layouts.
int CCurveKernel::SolveTridiagonal(double* rows, int n, double* rhs) { return plintor::SolveTridiagonal(rows, n, rhs); }

int CCurveKernel::SolveCyclicTridiagonal(double* rows, int n, double* rhs) {
  return plintor::SolveCyclicTridiagonal(rows, n, rhs);
}

POINT* CCurveKernel::InterpolateSpline(const tagCEED_POINT* points, int count, double tolerance, int periodic,
                                       int& outCount) {
  outCount = 0;
  if (count < 1) return nullptr;
  POINT* out = reinterpret_cast<POINT*>(GetLow());
  BYTE* const highMark = m_pHigh;

  // The run without consecutive duplicates, packed at the top of its high-end block.
  POINT* pts = reinterpret_cast<POINT*>(AllocHigh(count, sizeof(POINT)));
  int m = 0;
  for (int k = 0; k < count; ++k) {
    if (m > 0 && pts[m - 1].x == points[k].x && pts[m - 1].y == points[k].y) continue;
    pts[m++] = POINT{points[k].x, points[k].y};
  }
  if (m < count) {
    std::memmove(pts + (count - m), pts, static_cast<std::size_t>(m) * sizeof(POINT));
    FreeHigh((count - m) * static_cast<int>(sizeof(POINT)));
    pts += count - m;
  }
  if (m < 2) {
    *reinterpret_cast<POINT*>(AllocLow(1, sizeof(POINT))) = pts[0];
    SetHigh(highMark);
    outCount = 1;
    return out;
  }

  const int N = m - 1;  // segments
  // A periodic system needs three segments and a run that ends where it starts; anything less runs open.
  const bool cyclic = periodic && N >= 3 && pts[0].x == pts[N].x && pts[0].y == pts[N].y;

  double* h = TakeDoubles(*this, N);
  double* lambda = TakeDoubles(*this, m);
  double* mu = TakeDoubles(*this, m);
  double* sx = TakeDoubles(*this, m);
  double* sy = TakeDoubles(*this, m);
  double* rows = TakeDoubles(*this, 4 * m);

  for (int k = 0; k < N; ++k) {
    const double dx = static_cast<double>(pts[k + 1].x) - pts[k].x;
    const double dy = static_cast<double>(pts[k + 1].y) - pts[k].y;
    h[k] = std::sqrt(dx * dx + dy * dy);
    if (Negligible(h[k])) {
      SetHigh(highMark);
      return nullptr;
    }
  }
  for (int k = 1; k < N; ++k) {
    lambda[k] = h[k] / (h[k - 1] + h[k]);
    mu[k] = 1.0 - lambda[k];
  }
  if (cyclic) {
    lambda[0] = h[0] / (h[0] + h[N - 1]);
    mu[0] = 1.0 - lambda[0];
  } else {
    lambda[0] = 0.0;
    mu[0] = 1.0;
    lambda[N] = 1.0;
    mu[N] = 0.0;
  }

  // Slopes of one coordinate with respect to chord length, into s.
  const auto solveSlopes = [&](double* s, bool useY) -> bool {
    const auto v = [&](int k) -> double { return useY ? pts[k].y : pts[k].x; };
    const auto D = [&](int k) { return (v(k + 1) - v(k)) / h[k]; };
    for (int k = 1; k < N; ++k) s[k] = 3.0 * (lambda[k] * D(k - 1) + mu[k] * D(k));
    if (!cyclic) {
      s[0] = 3.0 * D(0);
      s[N] = 3.0 * D(N - 1);
      for (int j = 0; j < N; ++j) {
        rows[3 * j] = 2.0;
        rows[3 * j + 1] = mu[j];
        rows[3 * j + 2] = lambda[j + 1];
      }
      rows[3 * N] = 2.0;
      rows[3 * N + 1] = 0.0;
      rows[3 * N + 2] = 0.0;
      return SolveTridiagonal(rows, m, s) != 0;
    }
    s[0] = 3.0 * (lambda[0] * (v(0) - v(N - 1)) / h[N - 1] + mu[0] * D(0));
    for (int k = 0; k < N; ++k) {
      double* r = rows + 4 * k;
      r[0] = 2.0;
      r[1] = mu[k];
      r[2] = 0.0;
      r[3] = k + 1 < N ? lambda[k + 1] : 0.0;
    }
    rows[2] = lambda[0];               // s[N-1] in the first equation
    rows[4 * (N - 2) + 2] = mu[N - 1];  // s[0] in the last equation
    if (!SolveCyclicTridiagonal(rows, N, s)) return false;
    s[N] = s[0];
    return true;
  };
  if (!solveSlopes(sy, true) || !solveSlopes(sx, false)) {
    SetHigh(highMark);
    return nullptr;
  }

  int l = 1;
  int e = 1;
  CheckLowRoom(out, 1);
  out[0] = pts[0];
  for (int k = 0; k < N; ++k) {
    const double hk = h[k];
    const auto coefficients = [&](double v0, double v1, double s0, double s1, double c[3]) {
      c[0] = s0;
      c[1] = 3.0 * (v1 - v0) / (hk * hk) - (2.0 * s0 + s1) / hk;
      c[2] = 2.0 * (v0 - v1) / (hk * hk * hk) + (s0 + s1) / (hk * hk);
    };
    double cx[3];
    double cy[3];
    coefficients(pts[k].x, pts[k + 1].x, sx[k], sx[k + 1], cx);
    coefficients(pts[k].y, pts[k + 1].y, sy[k], sy[k + 1], cy);
    const double step = hk / kSamplesPerSegment;
    for (int s = 1; s < kSamplesPerSegment; ++s) {
      const double t = s * step;
      const double x = pts[k].x + cx[0] * t + cx[1] * t * t + cx[2] * t * t * t;
      const double y = pts[k].y + cy[0] * t + cy[1] * t * t + cy[2] * t * t * t;
      CheckLowRoom(out, e + 1);
      out[e++] = POINT{RoundToInt(x), RoundToInt(y)};
      ReducePending(out, l, e, tolerance);
    }
    CheckLowRoom(out, e + 1);
    out[e++] = pts[k + 1];
    ReducePending(out, l, e, tolerance);
    out[l++] = out[e - 1];
    e = l;
  }

  AllocLow(l, sizeof(POINT));
  SetHigh(highMark);
  outCount = l;
  return out;
}

POINT* CCurveKernel::InterpolateClosingSpline(const tagCEED_POINT* points, tagCEED_POINT extra, int count,
                                              double tolerance, int periodic, int& outCount) {
  outCount = 0;
  if (count < 0) return nullptr;
  tagCEED_POINT* copy = reinterpret_cast<tagCEED_POINT*>(AllocHigh(count + 1, sizeof(tagCEED_POINT)));
  if (count > 0) std::memcpy(copy, points, static_cast<std::size_t>(count) * sizeof(tagCEED_POINT));
  copy[count] = extra;
  POINT* result = InterpolateSpline(copy, count + 1, tolerance, periodic, outCount);
  FreeHigh((count + 1) * static_cast<int>(sizeof(tagCEED_POINT)));
  return result;
}

}  // namespace plintor
