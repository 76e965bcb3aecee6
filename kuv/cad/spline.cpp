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

// Distance of Q from the line through A with direction D; 0 for a negligible D.
double DistanceFromChord(const CCurveFitPoint& q, const CCurveFitPoint& a, double chordX, double chordY) {
  const double length = std::sqrt(chordX * chordX + chordY * chordY);
  if (cadmath::IsNegligible(length)) return 0.0;
  return std::fabs(chordY * (q.x - a.x) - chordX * (q.y - a.y)) / length;
}

bool SamePlace(const CCurveFitPoint& a, const CCurveFitPoint& b) { return a.x == b.x && a.y == b.y; }

// Flattens the piece from `a` to `b` into `out` (rounded, `a` excluded) until every chord lies within the tolerance
// of the curve: a chord is split at the curve's stationary points of distance from it. The points still to reach
// wait on a stack, the next one on top, as each split puts the new point between A and the one it was aiming at.
void FlattenSegment(CCurveFitPoint a, CCurveFitPoint b, const CubicPiece& piece, double tolerance,
                    std::vector<CPoint>& out) {
  std::vector<CCurveFitPoint> ahead{b};
  ahead.reserve(8);
  while (!ahead.empty()) {
    const CCurveFitPoint pa = a;
    const CCurveFitPoint pb = ahead.back();
    const double chordX = pb.x - pa.x, chordY = pb.y - pa.y;
    // Derivative of the signed distance from the chord: a2 t^2 + a1 t + a0.
    const double a2 = 3.0 * (piece.dx * chordY - piece.dy * chordX);
    const double a1 = 2.0 * (piece.cx * chordY - piece.cy * chordX);
    const double a0 = piece.mx * chordY - piece.my * chordX;
    const auto inside = [&](double t, double tEnd) { return pa.t < t && t < tEnd; };
    // Puts the curve point at t between A and the next point when it strays far enough from the chord.
    const auto tryInsert = [&](double t) {
      const CCurveFitPoint q = piece.At(t);
      if (DistanceFromChord(q, pa, chordX, chordY) < tolerance) return false;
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

// The spline through `input` flattened into `output` (consecutive repeats removed; a closed spline without its
// repeated start), each piece made by flatten(from, to, m0, m1, h, piece). False, with `output` the input, when
// there are too few distinct points or the system cannot be solved.
template <class FlattenPiece>
bool FitThrough(const std::vector<CPoint>& input, bool closed, bool naturalEnds, FlattenPiece&& flatten,
                std::vector<CPoint>& output) {
  const auto fail = [&]() {
    output = input;
    return false;
  };
  std::vector<CPoint> p;
  p.reserve(input.size() + 1);
  for (const CPoint& point : input) {
    if (p.empty() || p.back() != point) p.push_back(point);
  }
  // A closed curve runs back to its first point even when the input does not repeat it.
  if (closed && p.size() >= 2 && p.back() != p.front()) p.push_back(p.front());
  const std::size_t n = p.size();
  if (n < (closed ? 4u : 3u)) return fail();

  std::vector<double> h(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    h[i] = cadmath::Distance(p[i], p[i + 1]);
    if (cadmath::IsNegligible(h[i])) return fail();
  }
  std::vector<SplineTangent> m;
  if (!SolveSplineTangents(p, h, closed, naturalEnds, m)) return fail();

  output.clear();
  for (std::size_t k = 1; k < n; ++k) {
    const std::vector<CPoint>& piece = flatten(p[k - 1], p[k], m[k - 1], m[k], h[k - 1]);
    // Each piece starts where the one before it ended; repeated points go.
    for (std::size_t i = k == 1 ? 0 : 1; i < piece.size(); ++i) {
      if (output.empty() || output.back() != piece[i]) output.push_back(piece[i]);
    }
  }
  if (closed && !output.empty()) output.pop_back();
  return true;
}

}  // namespace

int FitSplineThroughPoints(const IntPointList& input, int closed, IntPointList& output, int naturalEnds,
                           double tolerance) {
  const std::vector<CPoint> points(input.begin(), input.end());
  std::vector<CPoint> piece, result;
  const bool fitted = FitThrough(
      points, closed != 0, naturalEnds != 0,
      [&](CPoint from, CPoint to, SplineTangent m0, SplineTangent m1, double h) -> const std::vector<CPoint>& {
        FlattenSplinePiece(from, to, m0, m1, h, tolerance, piece);
        return piece;
      },
      result);
  output.RemoveAll();
  for (const CPoint& point : result) output.AddTail(point);
  return fitted ? 1 : 0;
}

std::size_t SplineFitter::PieceHash::operator()(const PieceKey& key) const {
  std::uint64_t hash = 1469598103934665603ull;
  const auto mix = [&](std::uint64_t word) { hash = (hash ^ word) * 1099511628211ull; };
  mix((std::uint64_t(std::uint32_t(key.from.x)) << 32) | std::uint32_t(key.from.y));
  mix((std::uint64_t(std::uint32_t(key.to.x)) << 32) | std::uint32_t(key.to.y));
  for (const double value : {key.m0.x, key.m0.y, key.m1.x, key.m1.y}) mix(std::bit_cast<std::uint64_t>(value));
  return std::size_t(hash ^ (hash >> 29));
}

bool SplineFitter::PieceKey::operator==(const PieceKey& other) const {
  const auto same = [](double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  };
  return from == other.from && to == other.to && same(m0.x, other.m0.x) && same(m0.y, other.m0.y) &&
         same(m1.x, other.m1.x) && same(m1.y, other.m1.y);
}

bool SplineFitter::Fit(const std::vector<CPoint>& input, std::vector<CPoint>& output) {
  ++m_fit;
  const bool fitted = FitThrough(
      input, m_closed, m_naturalEnds,
      [&](CPoint from, CPoint to, SplineTangent m0, SplineTangent m1, double h) -> const std::vector<CPoint>& {
        // The chord length follows from the ends, so the ends and tangents name the piece.
        auto [at, added] = m_pieces.try_emplace(PieceKey{from, to, m0, m1});
        if (added) FlattenSplinePiece(from, to, m0, m1, h, m_tolerance, at->second.points);
        at->second.lastFit = m_fit;
        return at->second.points;
      },
      output);
  // Pieces the last fit did not use go once they outnumber those it did.
  if (m_pieces.size() > 2 * input.size() + 64) {
    std::erase_if(m_pieces, [&](const auto& entry) { return entry.second.lastFit != m_fit; });
  }
  return fitted;
}

}  // namespace kuv
