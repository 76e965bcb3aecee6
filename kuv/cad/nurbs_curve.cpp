#include "kuv/cad/nurbs_curve.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <vector>

namespace kuv {

namespace {

constexpr double kNurbsEpsilon = 1e-6;
// Below this many knot spans sampling them side by side costs more than it saves.
constexpr int kParallelSpans = 64;

// The curve's data as arrays, read by every span at once (nothing writes it while spans are sampled).
struct NurbsData {
  std::vector<CPDSNurbsPoint> control;
  std::vector<double> knots;
  bool knotsSorted = false;
  bool equalWeights = false;

  NurbsData(const CPDSNurbsPointList& controlPoints, const CPDSNurbsKnotList& knotList) {
    control.reserve(std::size_t(controlPoints.GetCount()));
    for (const CPDSNurbsPoint& point : controlPoints) control.push_back(point);
    knots.reserve(std::size_t(knotList.GetCount()));
    for (double knot : knotList) knots.push_back(knot);
    knotsSorted = std::is_sorted(knots.begin(), knots.end());
    equalWeights = true;
    for (std::size_t i = 1; i < control.size(); ++i) {
      if (!(std::fabs(control[i].w - control[i - 1].w) < kNurbsEpsilon)) equalWeights = false;
    }
  }
};

// The knot span of u. On a sorted knot vector no span ending at or below u can hold it, so the walk starts at the
// span that ends above u; the answer is the same as walking from the start.
int SpanOf(const NurbsData& data, double u) {
  const std::vector<double>& t = data.knots;
  const int count = int(t.size());
  int i = 0;
  if (data.knotsSorted) {
    const int above = int(std::upper_bound(t.begin(), t.end(), u) - t.begin());
    i = std::max(0, above - 1);
  }
  for (; i + 1 < count; ++i) {
    const bool nonEmpty = t[i + 1] >= t[i] && std::fabs(t[i + 1] - t[i]) >= kNurbsEpsilon;
    if (nonEmpty && ((t[i] < u && u < t[i + 1]) || (std::fabs(u - t[i]) < kNurbsEpsilon && u < t[i + 1]))) return i;
  }
  return count - 1;
}

// N(i, p, u) with the span of u found once: the degree-0 functions are 1 in that span only.
double Basis(const std::vector<double>& t, int i, int p, double u, int span) {
  if (p < 0) return 0.0;
  if (p == 0) return i == span ? 1.0 : 0.0;
  double left = 0.0, right = 0.0;
  if (!(std::fabs(u - t[i]) < kNurbsEpsilon || std::fabs(t[i + p] - t[i]) < kNurbsEpsilon)) {
    left = (u - t[i]) / (t[i + p] - t[i]) * Basis(t, i, p - 1, u, span);
  }
  if (!(std::fabs(t[i + p + 1] - u) < kNurbsEpsilon || std::fabs(t[i + p + 1] - t[i + 1]) < kNurbsEpsilon)) {
    right = (t[i + p + 1] - u) / (t[i + p + 1] - t[i + 1]) * Basis(t, i + 1, p - 1, u, span);
  }
  return left + right;
}

CPDSNurbsPoint PointAt(const NurbsData& data, int p, double u) {
  const std::vector<double>& t = data.knots;
  if (data.control.empty() || t.empty()) return CPDSNurbsPoint();
  // A clamped curve starts and ends at its end control points, positions whatever their weights.
  if (std::fabs(u - t.front()) < kNurbsEpsilon) {
    CPDSNurbsPoint point = data.control.front();
    point.w = 1.0;
    point.u = u;
    return point;
  }
  if (std::fabs(u - t.back()) < kNurbsEpsilon) {
    CPDSNurbsPoint point = data.control.back();
    point.w = 1.0;
    point.u = u;
    return point;
  }
  // Only the functions of the span's p + 1 control points can be non-zero; the others add exact zeros.
  const int span = SpanOf(data, u);
  const int first = std::max(0, span - p);
  const int last = std::min({int(data.control.size()) - 1, span, int(t.size()) - p - 2});
  std::vector<double> basis;
  for (int j = first; j <= last; ++j) basis.push_back(Basis(t, j, p, u, span));

  double g = 0.0;
  if (data.equalWeights) {
    g = data.control.front().w;
  } else {
    for (int j = first; j <= last; ++j) g += basis[std::size_t(j - first)] * data.control[std::size_t(j)].w;
  }
  if (std::fabs(g) < kNurbsEpsilon) return CPDSNurbsPoint();

  // The control points are positions with weights: the weighted mean of the positions is the curve point, a
  // position itself (weight 1), which the distance tests of the sampling take as it is.
  double x = 0, y = 0, z = 0;
  for (int j = first; j <= last; ++j) {
    const CPDSNurbsPoint& c = data.control[std::size_t(j)];
    const double nw = basis[std::size_t(j - first)] * c.w;
    x += nw * c.x;
    y += nw * c.y;
    z += nw * c.z;
  }
  CPDSNurbsPoint point(x / g, y / g, z / g, 1.0);
  point.u = u;
  return point;
}

// The points all spans of one evaluation may still make; each span takes from it as it adds points.
class PointBudget {
 public:
  explicit PointBudget(long long points) : m_left(points) {}
  // False once the budget is spent.
  bool Take() { return m_left.fetch_sub(1, std::memory_order_relaxed) > 0; }

 private:
  std::atomic<long long> m_left;
};

// False when the budget ran out (the output is then incomplete).
bool SampleSpan(const NurbsData& data, int p, CPDSNurbsPointList& out, double u0, double u1, double tolerance,
                PointBudget* budget) {
  out.RemoveAll();
  if (std::fabs(u0 - u1) < kNurbsEpsilon) {
    out.AddTail(PointAt(data, p, u0));
    return true;
  }
  POSITION head = out.AddTail(PointAt(data, p, u0));
  POSITION next = out.AddTail(PointAt(data, p, u1));
  while (next) {
    const CPDSNurbsPoint h = out.GetAt(head);
    const CPDSNurbsPoint n = out.GetAt(next);
    const double um = (h.u + n.u) / 2.0;
    bool accept = false;
    CPDSNurbsPoint pm;
    if (um == h.u || um == n.u || um != um) {
      // The piece cannot be halved any further (or its parameters are not numbers): keep it.
      accept = true;
    } else {
      pm = PointAt(data, p, um);
      const CPDSNurbsPoint cm = NurbsMidpoint(h, n);
      if (NurbsPointDistance(pm, cm) < tolerance) {
        const double uq = (um + h.u) / 2.0;
        accept = NurbsPointDistance(PointAt(data, p, uq), NurbsMidpoint(h, cm)) < tolerance;
      }
      if (!accept) accept = NurbsPointsCoincide(h, pm) || NurbsPointsCoincide(n, pm);
    }
    if (accept) {
      head = next;
      out.GetNext(next);
    } else {
      if (budget && !budget->Take()) return false;
      next = out.InsertAfter(head, pm);
    }
  }
  return true;
}

// Number of knots within 1e-6 of v, counted on a sorted copy of the knot vector.
int KnotMultiplicity(const std::vector<double>& sortedKnots, double v) {
  auto it = std::lower_bound(sortedKnots.begin(), sortedKnots.end(), v - 2 * kNurbsEpsilon);
  int count = 0;
  for (; it != sortedKnots.end() && *it <= v + 2 * kNurbsEpsilon; ++it) {
    if (std::fabs(*it - v) < kNurbsEpsilon) ++count;
  }
  return count;
}

}  // namespace

int CPDSNurbsCurve::EvaluateNurbsCurve(const CPDSNurbsPointList& controlPoints, const CPDSNurbsKnotList& knots,
                                       CPDSNurbsPointList& breakPoints, CPDSNurbsPointList& curvePoints,
                                       double tolerance, int degree, long long maxPoints) const {
  const NurbsData data(controlPoints, knots);
  breakPoints.RemoveAll();
  curvePoints.RemoveAll();
  const int d = int(data.control.size());

  if (d <= 2) {
    // A point or a line: the control points themselves.
    for (CPDSNurbsPoint point : data.control) {
      if (!(std::fabs(point.w) < kNurbsEpsilon)) {
        point.x /= point.w;
        point.y /= point.w;
        point.z /= point.w;
        point.w = 1.0;
      }
      curvePoints.AddTail(point);
    }
    breakPoints = curvePoints;
    return 1;
  }

  // The degree the knot count fits: the one asked for, else 2 for three control points and 3 for more.
  const int p = degree >= 1 && int(data.knots.size()) == d + degree + 1 ? degree : d == 3 ? 2 : 3;
  if (int(data.knots.size()) != d + p + 1) return 0;

  // The curve is defined from knot p to knot d; beyond them (on an unclamped or periodic knot vector) the basis
  // functions no longer sum to one. A clamped vector repeats its end values there, so nothing changes for it.
  std::vector<double> distinct;
  for (int i = p; i <= d; ++i) {
    const double knot = data.knots[std::size_t(i)];
    if (distinct.empty() || !(std::fabs(knot - distinct.back()) < kNurbsEpsilon)) distinct.push_back(knot);
  }
  const int spans = int(distinct.size()) - 1;
  if (maxPoints > 0 && spans + 1 > maxPoints) return -1;

  // Each span fills its own list; exceptions may not leave a parallel region, so they wait for the join.
  std::vector<CPDSNurbsPointList> outputs(std::size_t(std::max(spans, 0)));
  std::vector<std::exception_ptr> failures(outputs.size());
  std::vector<char> complete(outputs.size(), 1);
  PointBudget budget(maxPoints > 0 ? maxPoints - 2 * (long long)outputs.size() : 0);
#pragma omp parallel for schedule(static) if (spans >= kParallelSpans)
  for (int i = 0; i < spans; ++i) {
    try {
      complete[std::size_t(i)] = SampleSpan(data, p, outputs[std::size_t(i)], distinct[std::size_t(i)],
                                            distinct[std::size_t(i) + 1], tolerance, maxPoints > 0 ? &budget : nullptr);
    } catch (...) {
      failures[std::size_t(i)] = std::current_exception();
    }
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  for (const char done : complete) {
    if (!done) return -1;
  }
  for (const CPDSNurbsPointList& output : outputs) AppendNurbsPoints(curvePoints, 1, output);
  if (curvePoints.IsEmpty()) return 1;

  std::vector<double> sortedKnots(data.knots);
  std::sort(sortedKnots.begin(), sortedKnots.end());
  const auto flagAt = [&](double u) { return KnotMultiplicity(sortedKnots, u) >= p ? 1 : 0; };

  // Curve points follow u upwards on a sorted knot vector, so each search goes on from the previous find.
  POSITION from = curvePoints.GetHeadPosition();
  for (int v = 1; v + 1 < int(distinct.size()); ++v) {
    const double value = distinct[std::size_t(v)];
    POSITION pos = data.knotsSorted ? from : curvePoints.GetHeadPosition();
    while (pos) {
      const POSITION here = pos;
      const CPDSNurbsPoint& point = curvePoints.GetNext(pos);
      if (std::fabs(point.u - value) < kNurbsEpsilon) {
        CPDSNurbsPoint mark = point;
        mark.flag = flagAt(value);
        breakPoints.AddTail(mark);
        from = here;
        break;
      }
    }
  }
  CPDSNurbsPoint first = curvePoints.GetHead();
  first.flag = flagAt(first.u);
  breakPoints.AddHead(first);
  CPDSNurbsPoint last = curvePoints.GetTail();
  last.flag = flagAt(last.u);
  breakPoints.AddTail(last);
  return 1;
}

CPDSNurbsPoint CPDSNurbsCurve::NurbsPointAt(const CPDSNurbsPointList& controlPoints, const CPDSNurbsKnotList& knots,
                                            int degree, double u) const {
  return PointAt(NurbsData(controlPoints, knots), degree, u);
}

double CPDSNurbsCurve::BSplineBasis(const CPDSNurbsKnotList& knots, int i, int p, double u) const {
  const NurbsData data(CPDSNurbsPointList(), knots);
  // Functions that would reach past the knot vector have no value.
  if (i < 0 || (p >= 0 && i + p + 1 >= int(data.knots.size())) || (p < 0 && i >= int(data.knots.size()))) {
    return 0.0;
  }
  return Basis(data.knots, i, p, u, SpanOf(data, u));
}

void CPDSNurbsCurve::SampleNurbsSpan(const CPDSNurbsPointList& controlPoints, const CPDSNurbsKnotList& knots,
                                     int degree, CPDSNurbsPointList& out, double u0, double u1,
                                     double tolerance) const {
  SampleSpan(NurbsData(controlPoints, knots), degree, out, u0, u1, tolerance, nullptr);
}

}  // namespace kuv
