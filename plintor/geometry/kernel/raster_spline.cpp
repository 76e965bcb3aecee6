// Spline runs through input nodes: chord-length cubic splines (open, or periodic for a closed curve that is one
// spline), sampled span by span, thinned and joined by straight pieces. Scratch lives at the arena top.
#include <cmath>
#include <cstring>

#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

constexpr int kSamplesPerSpan = 15;  // t = h*m/15, m = 1..14, then the span's end node

bool Vanishes(double v) { return std::fabs(v) + 1.0 == 1.0; }

double DistanceFromLine(tagPOINT p, tagPOINT a, tagPOINT z) {
  const double dx = static_cast<double>(z.x) - a.x, dy = static_cast<double>(z.y) - a.y;
  const double cross = dx * (static_cast<double>(p.y) - a.y) - dy * (static_cast<double>(p.x) - a.x);
  return std::fabs(cross) / std::sqrt(dx * dx + dy * dy);
}

// The samples of all spans with the points between the last kept point and the newest sample dropped when they
// lie within tol of the line through those two. The span's end node is always kept.
class SampleThinner {
 public:
  SampleThinner(tagPOINT* buffer, tagPOINT first, double tol) : m_buf(buffer), m_tol(tol) { m_buf[0] = first; }

  void Add(tagPOINT z) {
    m_buf[m_size++] = z;
    if (m_size - 1 <= m_kept) return;  // nothing undecided before it
    const tagPOINT a = m_buf[m_kept - 1];
    if (a.x == z.x && a.y == z.y) return;
    for (int m = m_kept; m < m_size - 1; ++m) {
      if (DistanceFromLine(m_buf[m], a, z) < m_tol) continue;
      if (m > m_kept) {
        // The point stays: it takes the first undecided place and the points behind it close the gap.
        m_buf[m_kept] = m_buf[m];
        std::memmove(m_buf + m_kept + 1, m_buf + m + 1, sizeof(tagPOINT) * static_cast<std::size_t>(m_size - 1 - m));
        m_size -= m - m_kept;
      }
      ++m_kept;
    }
  }

  void EndSpan(tagPOINT end) {
    Add(end);
    m_buf[m_kept++] = m_buf[m_size - 1];
    m_size = m_kept;
  }

  int Kept() const { return m_kept; }

 private:
  tagPOINT* m_buf;
  double m_tol;
  int m_size = 1;
  int m_kept = 1;
};

}  // namespace

int CRegionKernel::SolveTridiagonal(tagTRIDIAG_ROW* rows, int n, double* rhs) {
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      rows[i].dDiag -= rows[i].dLower * rows[i - 1].dUpper;
      rhs[i] -= rows[i].dLower * rhs[i - 1];
    }
    const double pivot = rows[i].dDiag;
    if (Vanishes(pivot)) return 0;
    rows[i].dUpper /= pivot;
    rhs[i] /= pivot;
  }
  for (int i = n - 2; i >= 0; --i) rhs[i] -= rows[i].dUpper * rhs[i + 1];
  return 1;
}

int CRegionKernel::SolveCyclicTridiagonal(tagTRIDIAG_ROW* rows, int n, double* rhs) {
  if (n < 2) {
    // One unknown: all three terms fall on it.
    const double d = n == 1 ? rows[0].dLower + rows[0].dDiag + rows[0].dUpper : 0;
    if (Vanishes(d)) return 0;
    rhs[0] /= d;
    return 1;
  }
  BYTE* mark = m_pHigh;
  // Elimination with a fill-in column (coefficients of x[n-1] in rows 0..n-2) and a fill-in last row
  // (coefficients of x[0..n-2] in row n-1).
  double* lastCol = AllocTopOf<double>(static_cast<UINT>(n));
  double* lastRow = AllocTopOf<double>(static_cast<UINT>(n));
  for (int i = 0; i < n; ++i) lastCol[i] = lastRow[i] = 0;
  const int last = n - 1;
  lastCol[0] += rows[0].dLower;
  lastCol[last - 1] += rows[last - 1].dUpper;
  rows[last - 1].dUpper = 0;
  rows[0].dLower = 0;
  lastRow[0] += rows[last].dUpper;
  lastRow[last - 1] += rows[last].dLower;
  double lastDiag = rows[last].dDiag;
  double lastRhs = rhs[last];

  int ok = 1;
  for (int i = 0; i < last && ok; ++i) {
    if (i > 0) {
      const double l = rows[i].dLower;
      rows[i].dDiag -= l * rows[i - 1].dUpper;
      lastCol[i] -= l * lastCol[i - 1];
      rhs[i] -= l * rhs[i - 1];
    }
    const double pivot = rows[i].dDiag;
    if (Vanishes(pivot)) {
      ok = 0;
      break;
    }
    rows[i].dUpper /= pivot;
    lastCol[i] /= pivot;
    rhs[i] /= pivot;
    const double f = lastRow[i];
    if (i + 1 < last) lastRow[i + 1] -= f * rows[i].dUpper;
    lastDiag -= f * lastCol[i];
    lastRhs -= f * rhs[i];
  }
  if (ok && Vanishes(lastDiag)) ok = 0;
  if (ok) {
    rhs[last] = lastRhs / lastDiag;
    for (int i = last - 1; i >= 0; --i) {
      if (i + 1 < last) rhs[i] -= rows[i].dUpper * rhs[i + 1];
      rhs[i] -= lastCol[i] * rhs[last];
    }
  }
  SetTop(mark);
  return ok;
}

int CRegionKernel::RasterSpline(const tagCEED_POINT* nodes, int count, double tol, int periodic, tagPOINT* chain) {
  if (count < 2) return 1;
  BYTE* mark = m_pHigh;

  // Nodes without consecutive repeats.
  tagPOINT* p = AllocTopOf<tagPOINT>(static_cast<UINT>(count));
  int n = 0;
  for (int i = 0; i < count; ++i) {
    if (n > 0 && p[n - 1].x == nodes[i].x && p[n - 1].y == nodes[i].y) continue;
    p[n++] = tagPOINT{nodes[i].x, nodes[i].y};
  }
  if (n < 2) {
    SetTop(mark);
    return 1;
  }
  // A periodic spline needs the last node back on the first and two distinct nodes besides.
  if (periodic && (n < 3 || p[n - 1].x != p[0].x || p[n - 1].y != p[0].y)) periodic = 0;

  double* h = AllocTopOf<double>(static_cast<UINT>(n - 1));
  for (int i = 0; i + 1 < n; ++i) {
    h[i] = PointDistance(p[i], p[i + 1]);
    if (Vanishes(h[i])) {
      SetTop(mark);
      return 0;
    }
  }

  // Tangents per coordinate: lambda_k m_(k-1) + 2 m_k + mu_k m_(k+1) = 3 (lambda_k d_(k-1) + mu_k d_k), with
  // d_k the slope of span k, lambda_k = h_k / (h_k + h_(k-1)), mu_k = 1 - lambda_k.
  const int unknowns = periodic ? n - 1 : n;
  tagTRIDIAG_ROW* rows = AllocTopOf<tagTRIDIAG_ROW>(static_cast<UINT>(unknowns));
  double* mx = AllocTopOf<double>(static_cast<UINT>(n));
  double* my = AllocTopOf<double>(static_cast<UINT>(n));
  for (int axis = 0; axis < 2; ++axis) {
    double* m = axis == 0 ? mx : my;
    auto coord = [&](int i) { return static_cast<double>(axis == 0 ? p[i].x : p[i].y); };
    auto slope = [&](int span) { return (coord(span + 1) - coord(span)) / h[span]; };
    for (int k = 0; k < unknowns; ++k) {
      int before = k - 1, after = k;  // spans on either side of node k
      if (periodic && k == 0) before = n - 2;
      if (!periodic && k == 0) {
        rows[k] = tagTRIDIAG_ROW{0, 2, 1};
        m[k] = 3 * slope(0);
      } else if (!periodic && k == n - 1) {
        rows[k] = tagTRIDIAG_ROW{1, 2, 0};
        m[k] = 3 * slope(n - 2);
      } else {
        const double lambda = h[after] / (h[after] + h[before]);
        const double mu = 1 - lambda;
        rows[k] = tagTRIDIAG_ROW{lambda, 2, mu};
        m[k] = 3 * (lambda * slope(before) + mu * slope(after));
      }
    }
    const int solved = periodic ? SolveCyclicTridiagonal(rows, unknowns, m) : SolveTridiagonal(rows, unknowns, m);
    if (!solved) {
      SetTop(mark);
      return 0;
    }
    if (periodic) m[n - 1] = m[0];
  }

  tagPOINT* kept = AllocTopOf<tagPOINT>(static_cast<UINT>(kSamplesPerSpan * (n - 1) + 2));
  SampleThinner thinner(kept, p[0], tol);
  for (int k = 0; k + 1 < n; ++k) {
    const double hk = h[k];
    const double x0 = p[k].x, y0 = p[k].y, x1 = p[k + 1].x, y1 = p[k + 1].y;
    // Hermite cubic of the span: v(t) = v0 + m0 t + c2 t^2 + c3 t^3 for t in [0, h].
    const double cx2 = 3 * (x1 - x0) / (hk * hk) - (2 * mx[k] + mx[k + 1]) / hk;
    const double cx3 = (mx[k] + mx[k + 1]) / (hk * hk) + 2 * (x0 - x1) / (hk * hk * hk);
    const double cy2 = 3 * (y1 - y0) / (hk * hk) - (2 * my[k] + my[k + 1]) / hk;
    const double cy3 = (my[k] + my[k + 1]) / (hk * hk) + 2 * (y0 - y1) / (hk * hk * hk);
    for (int s = 1; s < kSamplesPerSpan; ++s) {
      const double t = hk * s / kSamplesPerSpan;
      thinner.Add(tagPOINT{RoundCoord(x0 + t * (mx[k] + t * (cx2 + t * cx3))),
                           RoundCoord(y0 + t * (my[k] + t * (cy2 + t * cy3)))});
    }
    thinner.EndSpan(p[k + 1]);
  }
  for (int i = 0; i + 1 < thinner.Kept(); ++i) RasterLine(kept[i].x, kept[i].y, kept[i + 1].x, kept[i + 1].y, chain);
  SetTop(mark);
  return 1;
}

int CRegionKernel::RasterClosedSpline(const tagCEED_POINT* run, const tagCEED_POINT& first, int runLength, double tol,
                                      int startsAtFirst, tagPOINT* chain) {
  if (runLength < 1) return 1;
  BYTE* mark = m_pHigh;
  tagCEED_POINT* closed = AllocTopOf<tagCEED_POINT>(static_cast<UINT>(runLength + 1));
  std::memcpy(closed, run, sizeof(tagCEED_POINT) * static_cast<std::size_t>(runLength));
  closed[runLength] = first;
  const int result = RasterSpline(closed, runLength + 1, tol, startsAtFirst, chain);
  SetTop(mark);
  return result;
}

}  // namespace plintor
