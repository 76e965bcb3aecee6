#include "kuv/geometry/curves/polyline_smoothing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kuv/cad/tridiagonal.h"
#include "kuv/geometry/points/cubic_equations.h"
#include "kuv/geometry/points/design_distances.h"
#include "platform/base/types.h"

namespace kuv {
namespace {

constexpr int kSamplesPerSegment = 15;       // the cubic is evaluated at k h / 15
constexpr double kParameterSlack = 0.01;     // a parameter this far outside the segment still counts
constexpr double kNegligibleComponent = 1e-15;
constexpr double kParallelTangents = 1e-6;   // determinant of the end tangents
constexpr double kCoincident = 1e-6;
constexpr double kOnCurve = 0.001;           // how near the curve at a parameter must come to the point

bool SameXY(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return a.x == b.x && a.y == b.y; }

tagsu_dPOINT MakePoint(double x, double y, BYTE mark = 0, BYTE kind = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.mark = mark;
  p.kind = kind;
  return p;
}

std::vector<tagsu_dPOINT> DistinctPoints(std::span<const tagsu_dPOINT> points) {
  std::vector<tagsu_dPOINT> distinct;
  distinct.reserve(points.size());
  for (const tagsu_dPOINT& p : points)
    if (distinct.empty() || !SameXY(distinct.back(), p)) distinct.push_back(p);
  return distinct;
}

double Evaluate(double position, double first, double second, double third, double t) {
  return position + t * (first + t * (second + t * third));
}

double Derivative(double first, double second, double third, double t) {
  return first + t * (2 * second + t * 3 * third);
}

tagsu_dPOINT PointAt(const SplineSegmentCoefficients& s, double t) {
  return MakePoint(Evaluate(s.position.x, s.first.x, s.second.x, s.third.x, t),
                   Evaluate(s.position.y, s.first.y, s.second.y, s.third.y, t));
}

// Distance of p from the line through a and b; from a itself when a and b coincide.
double DistanceFromChord(const tagsu_dPOINT& p, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length < kNegligibleComponent) return PointDistance(p, a);
  return std::fabs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length;
}

// Natural end conditions, inner rows lambda m_i-1 + 2 m_i + mu m_i+1; one coordinate at a time.
bool SolveFirstDerivatives(const std::vector<tagsu_dPOINT>& p, const std::vector<double>& h, std::vector<double>& mx,
                           std::vector<double>& my) {
  const int n = int(p.size());
  std::vector<double> matrix;
  matrix.reserve(std::size_t(3 * n - 2));
  mx.assign(std::size_t(n), 0);
  my.assign(std::size_t(n), 0);
  matrix.push_back(2);
  matrix.push_back(1);
  mx[0] = 3 * (p[1].x - p[0].x) / h[0];
  my[0] = 3 * (p[1].y - p[0].y) / h[0];
  for (int i = 1; i < n - 1; ++i) {
    const double lambda = h[i] / (h[i - 1] + h[i]);
    const double mu = 1 - lambda;
    matrix.push_back(lambda);
    matrix.push_back(2);
    matrix.push_back(mu);
    mx[i] = 3 * (lambda * (p[i].x - p[i - 1].x) / h[i - 1] + mu * (p[i + 1].x - p[i].x) / h[i]);
    my[i] = 3 * (lambda * (p[i].y - p[i - 1].y) / h[i - 1] + mu * (p[i + 1].y - p[i].y) / h[i]);
  }
  matrix.push_back(1);
  matrix.push_back(2);
  mx[n - 1] = 3 * (p[n - 1].x - p[n - 2].x) / h[n - 2];
  my[n - 1] = 3 * (p[n - 1].y - p[n - 2].y) / h[n - 2];
  return SolveTridiagonal(n, mx.data(), matrix.data()) != 0 && SolveTridiagonal(n, my.data(), matrix.data()) != 0;
}

// The segments of the natural spline through points that hold no repeats.
bool SplineThroughDistinct(const std::vector<tagsu_dPOINT>& p, std::vector<SplineSegmentCoefficients>& segments) {
  segments.clear();
  const std::size_t n = p.size();
  if (n < 2) return false;
  std::vector<double> h(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    h[i] = PointDistance(p[i], p[i + 1]);
    if (1 + h[i] == 1) return false;
  }
  std::vector<double> mx, my;
  if (!SolveFirstDerivatives(p, h, mx, my)) return false;

  segments.resize(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const double hi = h[i];
    SplineSegmentCoefficients& s = segments[i];
    s.position = MakePoint(p[i].x, p[i].y);
    s.first = MakePoint(mx[i], my[i]);
    s.second = MakePoint(3 * (p[i + 1].x - p[i].x) / (hi * hi) - (2 * mx[i] + mx[i + 1]) / hi,
                         3 * (p[i + 1].y - p[i].y) / (hi * hi) - (2 * my[i] + my[i + 1]) / hi);
    s.third = MakePoint(2 * (p[i].x - p[i + 1].x) / (hi * hi * hi) + (mx[i] + mx[i + 1]) / (hi * hi),
                        2 * (p[i].y - p[i + 1].y) / (hi * hi * hi) + (my[i] + my[i + 1]) / (hi * hi));
  }
  return true;
}

// Keeps the samples that carry the curve's shape: each new sample draws a chord from the last kept one, and a
// pending sample at least the tolerance off that chord is kept (the pending ones before it are dropped).
class SampleThinner {
 public:
  SampleThinner(DesignPointList& out, double tolerance) : m_out(out), m_tolerance(tolerance) {}

  void Start(const tagsu_dPOINT& first) { Fix(MakePoint(first.x, first.y, 1)); }

  void Add(const tagsu_dPOINT& sample) {
    m_pending.push_back(sample);
    std::size_t i = 0;
    while (i + 1 < m_pending.size()) {
      if (DistanceFromChord(m_pending[i], m_fixed, sample) >= m_tolerance) {
        Fix(m_pending[i]);
        m_pending.erase(m_pending.begin(), m_pending.begin() + std::ptrdiff_t(i + 1));
        i = 0;
      } else {
        ++i;
      }
    }
  }

  // The segment's end is always kept; samples still pending are dropped.
  void EndSegment(const tagsu_dPOINT& end) {
    const tagsu_dPOINT marked = MakePoint(end.x, end.y, 1);
    Add(marked);
    m_pending.clear();
    Fix(marked);
  }

 private:
  void Fix(const tagsu_dPOINT& sample) {
    m_fixed = sample;
    m_out.AddTail(sample);
  }

  DesignPointList& m_out;
  double m_tolerance;
  tagsu_dPOINT m_fixed;
  std::vector<tagsu_dPOINT> m_pending;
};

// The point at `target` along the polyline samples[first..last].
tagsu_dPOINT PointAtLength(const std::vector<const tagsu_dPOINT*>& samples, std::size_t first, std::size_t last,
                           double target) {
  double accumulated = 0;
  for (std::size_t i = first; i < last; ++i) {
    const tagsu_dPOINT &a = *samples[i], &b = *samples[i + 1];
    const double chord = PointDistance(a, b);
    accumulated += chord;
    if (accumulated >= target) {
      if (chord < kNegligibleComponent) return MakePoint(a.x, a.y);
      const double back = (accumulated - target) / chord;
      return MakePoint(b.x - back * (b.x - a.x), b.y - back * (b.y - a.y));
    }
  }
  return MakePoint(samples[last]->x, samples[last]->y);  // only rounding keeps the target out of reach
}

// The two control points of the piece P..Q for end tangents T and U, with C1 + C2 = sum.
void ControlPoints(const tagsu_dPOINT& p, const tagsu_dPOINT& q, const tagsu_dPOINT& t, const tagsu_dPOINT& u,
                   const tagxypoint& sum, tagxypoint& c1, tagxypoint& c2) {
  const bool tUsable = std::fabs(t.x) >= kNegligibleComponent;
  const bool uUsable = std::fabs(u.x) >= kNegligibleComponent;
  if (tUsable && uUsable) {
    // C1 = P + a T and C2 = Q + b U with a T + b U = sum - P - Q.
    const double rx = sum.x - p.x - q.x, ry = sum.y - p.y - q.y;
    const double det = u.y * t.x - u.x * t.y;
    if (std::fabs(det) > kParallelTangents) {
      const double a = (rx * u.y - ry * u.x) / det;
      const double b = (t.x * ry - t.y * rx) / det;
      c1 = {p.x + a * t.x, p.y + a * t.y};
      c2 = {q.x + b * u.x, q.y + b * u.y};
      return;
    }
    // Parallel tangents leave the handles open: keep them on the tangent lines at a third of the chord's run
    // along the tangent, shifted together so that the piece still meets the guide in that direction.
    const double length = std::sqrt(t.x * t.x + t.y * t.y);
    const double ex = t.x / length, ey = t.y / length;
    const double along = (q.x - p.x) * ex + (q.y - p.y) * ey;
    const double shift = (rx * ex + ry * ey) / 2;
    c1 = {p.x + (along / 3 + shift) * ex, p.y + (along / 3 + shift) * ey};
    c2 = {q.x + (shift - along / 3) * ex, q.y + (shift - along / 3) * ey};
  } else if (uUsable) {
    c1 = {p.x, p.y};
    c2.x = sum.x - p.x;
    c2.y = q.y + u.y / u.x * (c2.x - q.x);
  } else if (tUsable) {
    c2 = {q.x, q.y};
    c1.x = sum.x - q.x;
    c1.y = p.y + t.y / t.x * (c1.x - p.x);
  } else {
    c1 = {p.x, p.y};
    c2 = {q.x, q.y};
  }
}

}  // namespace

void SmoothPolylineToPath(DesignPointList& path, const DesignPointList& polyline) {
  std::vector<tagsu_dPOINT> run;
  const auto flush = [&] {
    if (run.size() >= 3) {
      SmoothPointRun(run, path);
    } else {
      path.AddTail(run.front());
      if (PointDistance(run.front(), run.back()) > kCoincident) path.AddTail(run.back());
    }
    run.clear();
  };
  POSITION pos = polyline.GetHeadPosition();
  while (pos != nullptr) {
    const tagsu_dPOINT& point = polyline.GetNext(pos);
    run.push_back(point);
    if (pos == nullptr || PointDistance(point, polyline.GetAt(pos)) <= kSmoothingShortSegment) flush();
  }
}

void SmoothPointRun(std::span<const tagsu_dPOINT> run, DesignPointList& path) {
  const std::vector<tagsu_dPOINT> points = DistinctPoints(run);
  const std::size_t a = points.size();
  if (a < 3) {
    for (const tagsu_dPOINT& p : points) path.AddTail(p);
    return;
  }

  DesignPointList samples;
  SampleNaturalSpline(points, samples, kSmoothingSampleTolerance);
  std::vector<tagsu_dPOINT> quarter, half, threeQuarter;
  SplineSegmentFractionPoints(threeQuarter, samples, quarter, half);
  if (half.size() != a - 1) {  // cannot happen for distinct points; keep the run rather than guess
    for (const tagsu_dPOINT& p : points) path.AddTail(p);
    return;
  }

  // The run's points with the halfway point of every inner segment, and a guide for each piece between them.
  std::vector<tagsu_dPOINT> chain, guides;
  chain.reserve(2 * a - 3);
  guides.reserve(2 * a - 4);
  chain.push_back(points[0]);
  guides.push_back(half[0]);
  for (std::size_t i = 1; i + 1 < a; ++i) {
    chain.push_back(points[i]);
    if (i + 2 < a) {
      chain.push_back(half[i]);
      guides.push_back(quarter[i]);
      guides.push_back(threeQuarter[i]);
    }
  }
  chain.push_back(points[a - 1]);
  guides.push_back(half[a - 2]);

  std::vector<tagsu_dPOINT> tangents;
  SplineTangents(chain, tangents);
  BezierPiecesThroughGuides(path, guides, tangents, chain);
}

void SampleNaturalSpline(std::span<const tagsu_dPOINT> points, DesignPointList& samples, double tolerance) {
  const std::vector<tagsu_dPOINT> distinct = DistinctPoints(points);
  std::vector<SplineSegmentCoefficients> segments;
  if (!SplineThroughDistinct(distinct, segments)) {
    for (const tagsu_dPOINT& p : distinct) samples.AddTail(MakePoint(p.x, p.y, 1));
    return;
  }
  SampleThinner thinner(samples, tolerance);
  thinner.Start(distinct[0]);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const double h = PointDistance(distinct[i], distinct[i + 1]);
    for (int k = 1; k < kSamplesPerSegment; ++k) thinner.Add(PointAt(segments[i], k * h / kSamplesPerSegment));
    thinner.EndSegment(distinct[i + 1]);
  }
}

void SplineSegmentFractionPoints(std::vector<tagsu_dPOINT>& threeQuarter, const DesignPointList& samples,
                                 std::vector<tagsu_dPOINT>& quarter, std::vector<tagsu_dPOINT>& half) {
  threeQuarter.clear();
  quarter.clear();
  half.clear();
  std::vector<const tagsu_dPOINT*> all;
  all.reserve(std::size_t(samples.GetCount()));
  for (const tagsu_dPOINT& s : samples) all.push_back(&s);

  std::size_t start = all.size();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i]->mark != 1) continue;
    if (start < i) {
      double length = 0;
      for (std::size_t k = start; k < i; ++k) length += PointDistance(*all[k], *all[k + 1]);
      quarter.push_back(PointAtLength(all, start, i, length / 4));
      half.push_back(PointAtLength(all, start, i, length / 2));
      threeQuarter.push_back(PointAtLength(all, start, i, 3 * length / 4));
    }
    start = i;
  }
}

int CubicSplineCoefficients(std::span<const tagsu_dPOINT> points, std::vector<SplineSegmentCoefficients>& segments) {
  return SplineThroughDistinct(DistinctPoints(points), segments) ? 1 : 0;
}

int SplineTangentAtPoint(tagsu_dPOINT& tangent, const tagsu_dPOINT& point, const SplineSegmentCoefficients& segment,
                         double segmentLength) {
  const SplineSegmentCoefficients& s = segment;
  std::array<double, 3> xs{}, ys{};
  const int nx = SolveCubic(xs, s.third.x, s.second.x, s.first.x, s.position.x - point.x);
  const int ny = SolveCubic(ys, s.third.y, s.second.y, s.first.y, s.position.y - point.y);
  if (nx == 0 || ny == 0) return 0;

  const auto accepted = [&](double t) {
    return t >= -kParameterSlack && (segmentLength == 0 || t <= segmentLength + kParameterSlack);
  };
  const auto miss = [&](double t) { return PointDistance(PointAt(s, t), point); };
  double t = 0;
  if (nx < 0 || ny < 0) {
    // A constant coordinate equal to the point's holds for every t: the other coordinate alone decides.
    if (nx < 0 && ny < 0) return 0;
    const std::span<const double> own = nx < 0 ? std::span<const double>(ys.data(), std::size_t(ny))
                                               : std::span<const double>(xs.data(), std::size_t(nx));
    const auto found = std::find_if(own.begin(), own.end(), accepted);
    if (found == own.end()) return 0;
    t = *found;
  } else {
    t = (xs[0] + ys[0]) / 2;
    double gap = std::fabs(xs[0] - ys[0]);
    for (int i = 0; i < nx; ++i) {
      for (int k = 0; k < ny; ++k) {
        const double r = xs[std::size_t(i)], q = ys[std::size_t(k)];
        if (std::fabs(r - q) >= gap) continue;
        gap = std::fabs(r - q);
        const double yMiss = std::fabs(Evaluate(s.position.y, s.first.y, s.second.y, s.third.y, r) - point.y);
        const double xMiss = std::fabs(Evaluate(s.position.x, s.first.x, s.second.x, s.third.x, q) - point.x);
        t = yMiss < xMiss ? r : q;
      }
    }
    if (miss(t) > kOnCurve) {
      // Where x or y peaks at the point its equation has a double solution, which rounding in the closed form
      // can lose, leaving no pair of matching solutions: take the solution of either equation that lies on the
      // point.
      double best = kOnCurve;
      bool found = false;
      for (int i = 0; i < nx + ny; ++i) {
        const double candidate = i < nx ? xs[std::size_t(i)] : ys[std::size_t(i - nx)];
        if (accepted(candidate) && miss(candidate) <= best) {
          best = miss(candidate);
          t = candidate;
          found = true;
        }
      }
      if (!found) return 0;
    }
    if (!accepted(t)) return 0;
  }
  tangent = MakePoint(Derivative(s.first.x, s.second.x, s.third.x, t), Derivative(s.first.y, s.second.y, s.third.y, t));
  return 1;
}

void SplineTangents(std::span<const tagsu_dPOINT> points, std::vector<tagsu_dPOINT>& tangents) {
  const std::size_t n = points.size();
  tangents.assign(n, tagsu_dPOINT{});
  if (n < 2) return;
  for (std::size_t i = 0; i + 1 < n; ++i)
    tangents[i] = MakePoint(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y);
  tangents[n - 1] = MakePoint(points[n - 1].x - points[n - 2].x, points[n - 1].y - points[n - 2].y);
  if (n == 2) return;

  std::vector<SplineSegmentCoefficients> segments;
  if (CubicSplineCoefficients(points, segments) == 0) return;
  tangents[0] = MakePoint(segments[0].first.x, segments[0].first.y);  // the first segment's derivative at t = 0
  std::size_t segment = 0;  // the segment that starts at the previous distinct point
  for (std::size_t i = 1; i < n; ++i) {
    if (SameXY(points[i], points[i - 1])) {
      tangents[i] = tangents[i - 1];
      continue;
    }
    if (segment < segments.size()) SplineTangentAtPoint(tangents[i], points[i], segments[segment], 0);
    ++segment;
  }
}

void BezierPiecesThroughGuides(DesignPointList& path, std::span<const tagsu_dPOINT> guides,
                               std::span<const tagsu_dPOINT> tangents, std::span<const tagsu_dPOINT> points) {
  if (points.empty()) return;
  for (std::size_t i = 0; i + 1 < points.size() && i < guides.size() && i + 1 < tangents.size(); ++i) {
    const tagsu_dPOINT &p = points[i], &q = points[i + 1], &g = guides[i];
    // B(1/2) = (P + 3 C1 + 3 C2 + Q) / 8 = G.
    const tagxypoint sum = {(8 * g.x - p.x - q.x) / 3, (8 * g.y - p.y - q.y) / 3};
    tagxypoint c1, c2;
    ControlPoints(p, q, tangents[i], tangents[i + 1], sum, c1, c2);
    tagsu_dPOINT onCurve = p;
    onCurve.kind = kPointBezier;
    path.AddTail(onCurve);
    path.AddTail(MakePoint(c1.x, c1.y, 0, kPointBezierControl));
    path.AddTail(MakePoint(c2.x, c2.y, 0, kPointBezierControl));
  }
  tagsu_dPOINT last = points.back();
  last.kind = kPointLine;
  path.AddTail(last);
}

}  // namespace kuv
