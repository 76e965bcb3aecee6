#include "kuv/geometry/curves/smooth_curve.h"

#include <cmath>
#include <vector>

namespace kuv {

namespace {

struct Vec {
  double x = 0, y = 0;
};

Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double s, Vec a) { return {s * a.x, s * a.y}; }
Vec V(const tagxypoint& p) { return {p.x, p.y}; }
double Length(Vec a) { return std::hypot(a.x, a.y); }

// Unit vector, or the fallback direction when the vector vanishes.
Vec Unit(Vec v, Vec fallback) {
  const double length = Length(v);
  return length > kPlanarEpsilon ? (1 / length) * v : fallback;
}

// Pieces longer than these get proportionally fewer samples.
int SampleStep(int length) {
  if (length > 4800) return length / 140;
  if (length > 2400) return length / 120;
  if (length > 1200) return length / 100;
  if (length > 900) return length / 80;
  if (length > 600) return length / 60;
  return length / 10;
}

void Append(DesignPointList& out, Vec p, double ox, double oy) {
  tagsu_dPOINT point;
  point.x = p.x + ox;
  point.y = p.y + oy;
  out.AddTail(point);
}

}  // namespace

void InterpolateSmoothCurve(int count, tagxypoint* points, DesignPointList& out, double ox, double oy) {
  if (count <= 0 || points == nullptr) return;
  // Removing a crowded point only changes the gap after it, so one pass against the last kept point does it.
  int kept = 1;
  for (int k = 1; k < count; ++k) {
    if (!(std::hypot(points[k].x - points[kept - 1].x, points[k].y - points[kept - 1].y) < 2.0))
      points[kept++] = points[k];
  }
  if (kept < 3) {
    for (int k = 0; k < kept; ++k) Append(out, V(points[k]), ox, oy);
    return;
  }
  const int j = kept - 1;
  const auto P = [&](int k) { return V(points[k]); };
  std::vector<double> h(kept), lambda(kept), d(kept);
  std::vector<Vec> t(kept), r(kept);
  for (int k = 1; k <= j; ++k) h[k] = Length(P(k) - P(k - 1));

  const double h1 = h[1], h2 = h[2];
  const Vec start =
      (1 / (2 * h1 * h2)) * ((h1 + h2) * (h1 + h2) * P(1) - (h2 * h2) * P(0) - (h1 * h1) * P(2)) - P(0);
  t[0] = Unit(start, (1 / h1) * (P(1) - P(0)));
  const double g1 = h[j - 1], g2 = h[j];
  const Vec end = P(j) - (1 / (2 * g1 * g2)) * ((g1 + g2) * (g1 + g2) * P(j - 1) - (g2 * g2) * P(j - 2) -
                                                (g1 * g1) * P(j));
  t[j] = Unit(end, (1 / g2) * (P(j) - P(j - 1)));

  // Inner tangents: tridiagonal system with 3 on the diagonal, eliminated without pivoting.
  for (int k = 1; k < j; ++k) {
    lambda[k] = h[k + 1] / (h[k] + h[k + 1]);
    r[k] = 4 * (lambda[k] / h[k] * (P(k) - P(k - 1)) + (1 - lambda[k]) / h[k + 1] * (P(k + 1) - P(k)));
  }
  if (j > 1) {
    r[1] = r[1] - lambda[1] * t[0];
    r[j - 1] = r[j - 1] - (1 - lambda[j - 1]) * t[j];
    d[1] = 3;
    t[1] = (1 / d[1]) * r[1];
    for (int k = 2; k < j; ++k) {
      d[k] = 3 - (1 - lambda[k - 1]) * lambda[k] / d[k - 1];
      t[k] = (1 / d[k]) * (r[k] - lambda[k] * t[k - 1]);
    }
    for (int k = j - 2; k >= 1; --k) t[k] = t[k] - ((1 - lambda[k]) / d[k]) * t[k + 1];
  }

  // Curvatures (reusing r) and chord-length parameters with the piece centres.
  std::vector<Vec>& s = r;
  s[0] = (4 / (h1 * h1)) * (P(1) - P(0)) - (1 / h1) * (3 * t[0] + t[1]);
  for (int k = 1; k <= j; ++k) s[k] = (1 / h[k]) * (3 * t[k] + t[k - 1]) - (4 / (h[k] * h[k])) * (P(k) - P(k - 1));
  std::vector<double> m(kept), a(kept);
  for (int k = 1; k <= j; ++k) {
    m[k] = m[k - 1] + h[k];
    a[k] = (m[k - 1] + m[k]) / 2;
  }

  Append(out, P(0), ox, oy);
  for (int k = 0; k < j; ++k) {
    const double span = a[k + 1] - a[k];
    const int length = std::isfinite(span) && span < 2e9 ? int(span) : 0;
    const int step = SampleStep(length);
    const int samples = step == 0 ? 1 : length / step + 1;
    for (int i = 0; i < samples; ++i) {
      const double z = double(i) * step + a[k] - m[k];
      Append(out, P(k) + z * t[k] + (0.5 * z * z) * s[k], ox, oy);
    }
  }
  Append(out, P(j), ox, oy);
}

}  // namespace kuv
