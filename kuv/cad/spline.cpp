#include "kuv/cad/spline.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <vector>

#include "kuv/cad/cad_constants.h"
#include "kuv/cad/curve_fit_point.h"
#include "kuv/cad/point_math.h"
#include "kuv/cad/round.h"
#include "kuv/cad/tridiagonal.h"

namespace kuv {

namespace {

constexpr double kSmallestTolerance = 0.5;

// One cubic piece X(t) = p + m t + c t^2 + d t^3 per coordinate, t in [0, h].
struct CubicPiece {
  double px, py, mx, my, cx, cy, dx, dy;

  CubicPiece(CPoint from, CPoint to, SplineTangent m0, SplineTangent m1, double h) {
    px = from.x;
    py = from.y;
    mx = m0.x;
    my = m0.y;
    const double h2 = h * h, h3 = h2 * h;
    cx = 3.0 * (double(to.x) - from.x) / h2 - (2.0 * m0.x + m1.x) / h;
    cy = 3.0 * (double(to.y) - from.y) / h2 - (2.0 * m0.y + m1.y) / h;
    dx = (m0.x + m1.x) / h2 + 2.0 * (double(from.x) - to.x) / h3;
    dy = (m0.y + m1.y) / h2 + 2.0 * (double(from.y) - to.y) / h3;
  }

  CCurveFitPoint At(double t) const {
    return {px + mx * t + cx * t * t + dx * t * t * t, py + my * t + cy * t * t + dy * t * t * t, t};
  }
};

// One equation of the tangents: lower m_before + 2 m_i + upper m_after = (rx, ry).
struct TangentRow {
  double lower = 0, upper = 0, rx = 0, ry = 0;
};

// Row i of the open spline (i from 0 to n - 1; the ends have no lower or upper neighbour).
TangentRow OpenRow(const std::vector<CPoint>& p, const std::vector<double>& h, bool natural, int i) {
  const int n = int(p.size());
  TangentRow row;
  const double endCoefficient = natural ? 1.0 : 2.0;
  const double endScale = natural ? 3.0 : 4.0;
  if (i == 0) {
    row.upper = endCoefficient;
    row.rx = endScale * (double(p[1].x) - p[0].x) / h[0];
    row.ry = endScale * (double(p[1].y) - p[0].y) / h[0];
  } else if (i == n - 1) {
    row.lower = endCoefficient;
    row.rx = endScale * (double(p[n - 1].x) - p[n - 2].x) / h[n - 2];
    row.ry = endScale * (double(p[n - 1].y) - p[n - 2].y) / h[n - 2];
  } else {
    const double lambda = h[i] / (h[i - 1] + h[i]);
    const double mu = 1.0 - lambda;
    row.lower = lambda;
    row.upper = mu;
    row.rx = 3.0 * (lambda * (double(p[i].x) - p[i - 1].x) / h[i - 1] + mu * (double(p[i + 1].x) - p[i].x) / h[i]);
    row.ry = 3.0 * (lambda * (double(p[i].y) - p[i - 1].y) / h[i - 1] + mu * (double(p[i + 1].y) - p[i].y) / h[i]);
  }
  return row;
}

// Row i of the periodic spline (i from 0 to n - 2, neighbours wrapping round; p[n - 1] = p[0]).
TangentRow ClosedRow(const std::vector<CPoint>& p, const std::vector<double>& h, int i) {
  const int n = int(p.size());
  const int before = i == 0 ? n - 2 : i - 1;  // index of the previous point and of the chord that ends at P_i
  const double hBefore = h[before];
  const double lambda = h[i] / (h[i] + hBefore);
  const double mu = 1.0 - lambda;
  const CPoint previous = p[before];  // P_(n-2) before P_0, since P_(n-1) = P_0
  TangentRow row;
  row.lower = lambda;
  row.upper = mu;
  row.rx = 3.0 * (lambda * (double(p[i].x) - previous.x) / hBefore + mu * (double(p[i + 1].x) - p[i].x) / h[i]);
  row.ry = 3.0 * (lambda * (double(p[i].y) - previous.y) / hBefore + mu * (double(p[i + 1].y) - p[i].y) / h[i]);
  return row;
}

// Tangents m_i (dP/dt, t in chord-length units) of the open spline.
bool SolveOpenTangents(const std::vector<CPoint>& p, const std::vector<double>& h, bool natural,
                       std::vector<SplineTangent>& m) {
  const int n = int(p.size());
  std::vector<double> matrix(static_cast<std::size_t>(3 * n - 2));
  std::vector<double> rx(p.size()), ry(p.size());
  for (int i = 0; i < n; ++i) {
    const TangentRow row = OpenRow(p, h, natural, i);
    if (i > 0) matrix[std::size_t(3 * i - 1)] = row.lower;
    matrix[std::size_t(3 * i)] = 2.0;
    if (i < n - 1) matrix[std::size_t(3 * i + 1)] = row.upper;
    rx[std::size_t(i)] = row.rx;
    ry[std::size_t(i)] = row.ry;
  }
  if (!SolveTridiagonal(n, rx.data(), matrix.data()) || !SolveTridiagonal(n, ry.data(), matrix.data())) return false;
  for (int i = 0; i < n; ++i) m[std::size_t(i)] = {rx[std::size_t(i)], ry[std::size_t(i)]};
  return true;
}

// Tangents of the periodic spline: variables m_0 .. m_(n-2), neighbours wrapping; m_(n-1) = m_0.
bool SolveClosedTangents(const std::vector<CPoint>& p, const std::vector<double>& h, std::vector<SplineTangent>& m) {
  const int n = int(p.size());
  const int count = n - 1;
  std::vector<double> rows(std::size_t(4 * count), 0.0);
  std::vector<double> rx(p.size() - 1), ry(p.size() - 1);
  for (int i = 0; i < count; ++i) {
    const TangentRow row = ClosedRow(p, h, i);
    double* packed = &rows[std::size_t(4 * i)];
    packed[1] = 2.0;
    if (i == 0) {
      packed[2] = row.upper;
      packed[3] = row.lower;  // column n - 2 (the last variable)
    } else if (i == count - 1) {
      packed[0] = row.lower;
      packed[3] = row.upper;  // column 0
    } else {
      packed[0] = row.lower;
      packed[2] = row.upper;
    }
    rx[std::size_t(i)] = row.rx;
    ry[std::size_t(i)] = row.ry;
  }
  if (!SolveCyclicTridiagonal(rx.data(), rows.data(), count) || !SolveCyclicTridiagonal(ry.data(), rows.data(), count)) {
    return false;
  }
  for (int i = 0; i < count; ++i) m[std::size_t(i)] = {rx[std::size_t(i)], ry[std::size_t(i)]};
  m[std::size_t(n - 1)] = m[0];
  return true;
}

// Distance of Q from the line through A with direction D of the given length; 0 for a negligible length.
double DistanceFromChord(const CCurveFitPoint& q, const CCurveFitPoint& a, double chordX, double chordY,
                         double length) {
  if (cadmath::IsNegligible(length)) return 0.0;
  return std::fabs(chordY * (q.x - a.x) - chordX * (q.y - a.y)) / length;
}

bool SamePlace(const CCurveFitPoint& a, const CCurveFitPoint& b) { return a.x == b.x && a.y == b.y; }

// Flattens the piece from `a` to `b` into `out` (rounded, `a` excluded) until every chord lies within the tolerance
// of the curve: a chord is split at the curve's stationary points of distance from it. The points still to reach
// wait on a stack, the next one on top, as each split puts the new point between A and the one it was aiming at.
void FlattenSegment(CCurveFitPoint a, CCurveFitPoint b, const CubicPiece& piece, double tolerance,
                    std::vector<CPoint>& out) {
  thread_local std::vector<CCurveFitPoint> ahead;
  ahead.assign(1, b);
  while (!ahead.empty()) {
    const CCurveFitPoint pa = a;
    const CCurveFitPoint pb = ahead.back();
    const double chordX = pb.x - pa.x, chordY = pb.y - pa.y;
    const double chordLength = std::sqrt(chordX * chordX + chordY * chordY);
    // Derivative of the signed distance from the chord: a2 t^2 + a1 t + a0.
    const double a2 = 3.0 * (piece.dx * chordY - piece.dy * chordX);
    const double a1 = 2.0 * (piece.cx * chordY - piece.cy * chordX);
    const double a0 = piece.mx * chordY - piece.my * chordX;
    const auto inside = [&](double t, double tEnd) { return pa.t < t && t < tEnd; };
    // Puts the curve point at t between A and the next point when it strays far enough from the chord.
    const auto tryInsert = [&](double t) {
      const CCurveFitPoint q = piece.At(t);
      if (DistanceFromChord(q, pa, chordX, chordY, chordLength) < tolerance) return false;
      if (SamePlace(q, pa) || SamePlace(q, ahead.back())) return false;
      ahead.push_back(q);
      return true;
    };

    bool inserted = false;
    if (cadmath::IsNegligible(a2) && cadmath::IsNegligible(a1) && cadmath::IsNegligible(a0)) {
      // straight against this chord
    } else if (!cadmath::IsNegligible(a2)) {
      const double disc = a1 * a1 - 4.0 * a2 * a0;
      if (disc + 1.0 >= 1.0) {
        const double s = std::sqrt(disc);
        const double r1 = (s - a1) / (2.0 * a2), r2 = (-a1 - s) / (2.0 * a2);
        const double u = std::max(r1, r2), v = std::min(r1, r2);
        if (inside(u, pb.t) && tryInsert(u)) inserted = true;
        if (inside(v, ahead.back().t) && v != u && tryInsert(v)) inserted = true;
      }
    } else if (!cadmath::IsNegligible(a1)) {
      const double t = -a0 / a1;
      if (inside(t, pb.t) && tryInsert(t)) inserted = true;
    }
    if (!inserted) {
      a = ahead.back();
      ahead.pop_back();
      out.emplace_back(RoundToInt(a.x), RoundToInt(a.y));
    }
  }
}

}  // namespace

bool SolveSplineTangents(const std::vector<CPoint>& p, const std::vector<double>& h, bool closed, bool naturalEnds,
                         std::vector<SplineTangent>& m) {
  m.assign(p.size(), SplineTangent());
  return closed ? SolveClosedTangents(p, h, m) : SolveOpenTangents(p, h, naturalEnds, m);
}

bool ResolveSplineTangents(const std::vector<CPoint>& p, const std::vector<double>& h, bool closed, bool naturalEnds,
                           std::vector<SplineTangent>& m, int first, int count) {
  const int n = int(p.size());
  const int unknowns = closed ? n - 1 : n;
  if (count >= unknowns) return SolveSplineTangents(p, h, closed, naturalEnds, m);
  const auto index = [&](int k) { return closed ? ((k % unknowns) + unknowns) % unknowns : k; };
  std::vector<double> matrix(static_cast<std::size_t>(3 * count - 2));
  std::vector<double> rx(static_cast<std::size_t>(count)), ry(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) {
    const int i = index(first + j);
    const TangentRow row = closed ? ClosedRow(p, h, i) : OpenRow(p, h, naturalEnds, i);
    double x = row.rx, y = row.ry;
    // The neighbours outside the window are held: their terms go to the right-hand side.
    if (j > 0) {
      matrix[std::size_t(3 * j - 1)] = row.lower;
    } else if (closed || i > 0) {
      const SplineTangent& held = m[std::size_t(index(i - 1))];
      x -= row.lower * held.x;
      y -= row.lower * held.y;
    }
    matrix[std::size_t(3 * j)] = 2.0;
    if (j < count - 1) {
      matrix[std::size_t(3 * j + 1)] = row.upper;
    } else if (closed || i < n - 1) {
      const SplineTangent& held = m[std::size_t(index(i + 1))];
      x -= row.upper * held.x;
      y -= row.upper * held.y;
    }
    rx[std::size_t(j)] = x;
    ry[std::size_t(j)] = y;
  }
  if (!SolveTridiagonal(count, rx.data(), matrix.data()) || !SolveTridiagonal(count, ry.data(), matrix.data())) {
    return false;
  }
  for (int j = 0; j < count; ++j) m[std::size_t(index(first + j))] = {rx[std::size_t(j)], ry[std::size_t(j)]};
  if (closed) m[std::size_t(n - 1)] = m[0];
  return true;
}

void FlattenSplinePiece(CPoint from, CPoint to, SplineTangent m0, SplineTangent m1, double h, double tolerance,
                        std::vector<CPoint>& out) {
  out.clear();
  out.push_back(from);
  FlattenSegment({double(from.x), double(from.y), 0.0}, {double(to.x), double(to.y), h},
                 CubicPiece(from, to, m0, m1, h), std::max(tolerance, kSmallestTolerance), out);
}

namespace {

// The distinct points of the spline through `input` (a closed one repeating its first at the end), the chords
// between them and the tangents; false when there are too few distinct points or the system cannot be solved.
bool SolveThrough(const std::vector<CPoint>& input, bool closed, bool naturalEnds, std::vector<CPoint>& p,
                  std::vector<double>& h, std::vector<SplineTangent>& m) {
  p.clear();
  p.reserve(input.size() + 1);
  for (const CPoint& point : input) {
    if (p.empty() || p.back() != point) p.push_back(point);
  }
  // A closed curve runs back to its first point even when the input does not repeat it.
  if (closed && p.size() >= 2 && p.back() != p.front()) p.push_back(p.front());
  const std::size_t n = p.size();
  if (n < (closed ? 4u : 3u)) return false;
  h.resize(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    h[i] = cadmath::Distance(p[i], p[i + 1]);
    if (cadmath::IsNegligible(h[i])) return false;
  }
  return SolveSplineTangents(p, h, closed, naturalEnds, m);
}

// Appends the points of the spline's next piece to its polyline: each piece starts where the one before it ended,
// and repeated points go.
void AppendPiece(std::vector<CPoint>& polyline, const CPoint* piece, std::size_t count) {
  for (std::size_t i = polyline.empty() ? 0 : 1; i < count; ++i) {
    if (polyline.empty() || polyline.back() != piece[i]) polyline.push_back(piece[i]);
  }
}

bool SameBits(const SplineTangent& a, const SplineTangent& b) {
  return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
         std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y);
}

}  // namespace

int FitSplineThroughPoints(const IntPointList& input, int closed, IntPointList& output, int naturalEnds,
                           double tolerance) {
  const std::vector<CPoint> points(input.begin(), input.end());
  std::vector<CPoint> p, piece, result;
  std::vector<double> h;
  std::vector<SplineTangent> m;
  if (!SolveThrough(points, closed != 0, naturalEnds != 0, p, h, m)) {
    output.RemoveAll();
    for (const CPoint& point : points) output.AddTail(point);
    return 0;
  }
  for (std::size_t k = 1; k < p.size(); ++k) {
    FlattenSplinePiece(p[k - 1], p[k], m[k - 1], m[k], h[k - 1], tolerance, piece);
    AppendPiece(result, piece.data(), piece.size());
  }
  if (closed) result.pop_back();
  output.RemoveAll();
  for (const CPoint& point : result) output.AddTail(point);
  return 1;
}

bool SplineFitter::Fit(const std::vector<CPoint>& input, std::vector<CPoint>& output) {
  Fitted& fit = m_next;
  if (!SolveThrough(input, m_closed, m_naturalEnds, fit.keys, m_chords, fit.tangents)) {
    m_last.keys.clear();
    output = input;
    return false;
  }
  // A piece between points both before the first change of the points or both after the last one is the piece
  // of the same index (counted from that end) in the last fit; it is taken over when its tangents are the same.
  const std::vector<CPoint>& p = fit.keys;
  const std::vector<SplineTangent>& m = fit.tangents;
  const std::size_t n = p.size(), last = m_last.keys.size();
  std::size_t head = 0, tail = 0;
  while (head < std::min(n, last) && p[head] == m_last.keys[head]) ++head;
  while (tail < std::min(n, last) - head && p[n - 1 - tail] == m_last.keys[last - 1 - tail]) ++tail;
  fit.points.clear();
  fit.starts.assign(1, 0);
  for (std::size_t k = 1; k < n; ++k) {
    std::size_t before = 0;  // the same piece in the last fit; none at 0
    if (k < head) {
      before = k;
    } else if (k - 1 >= n - tail) {
      before = k + last - n;
    }
    if (before > 0 && SameBits(m[k - 1], m_last.tangents[before - 1]) && SameBits(m[k], m_last.tangents[before])) {
      fit.points.insert(fit.points.end(), m_last.points.begin() + std::ptrdiff_t(m_last.starts[before - 1]),
                        m_last.points.begin() + std::ptrdiff_t(m_last.starts[before]));
    } else {
      FlattenSplinePiece(p[k - 1], p[k], m[k - 1], m[k], m_chords[k - 1], m_tolerance, m_scratch);
      fit.points.insert(fit.points.end(), m_scratch.begin(), m_scratch.end());
    }
    fit.starts.push_back(fit.points.size());
  }
  output.clear();
  for (std::size_t k = 1; k < n; ++k) {
    AppendPiece(output, fit.points.data() + fit.starts[k - 1], fit.starts[k] - fit.starts[k - 1]);
  }
  if (m_closed) output.pop_back();
  std::swap(m_last, m_next);
  return true;
}

}  // namespace kuv
