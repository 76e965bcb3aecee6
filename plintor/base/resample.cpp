#include "plintor/base/resample.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "plintor/base/distances.h"
#include "plintor/base/numeric.h"
#include "plintor/base/random_sequence.h"

namespace plintor {

namespace {

constexpr double kBandLow = 0.2;
constexpr double kBandHigh = 0.8;
constexpr double kMaxIrregularity = 0.4;

double Distance(const CCurvePoint& a, const CCurvePoint& b) { return IntPointDistanceXY(a.x, a.y, b.x, b.y); }

// Pieces of at most `step` that a length needs.
int EvenPieces(double length, double step) {
  const int n = TruncToInt(length / step);  // saturates: such a count overflows the pool anyway
  return n < INT_MAX && n * step < length ? n + 1 : n;
}

// A growing array of node records at the pool's low end.
class NodeRun {
 public:
  explicit NodeRun(CWorkMemPool& pool) : m_pool(pool), m_start(reinterpret_cast<CCurvePoint*>(pool.GetLowPtr())) {}

  void Append(const CCurvePoint& node) {
    *reinterpret_cast<CCurvePoint*>(m_pool.AllocLow(1, sizeof(CCurvePoint))) = node;
    ++m_count;
  }
  // The point at fraction f of the straight piece from a to b.
  void AppendBetween(const CCurvePoint& a, const CCurvePoint& b, double f, BYTE type) {
    const POINT p = InterpolatePoint(a.x, a.y, b.x, b.y, f);
    Append(CCurvePoint(p, type, 0));
  }
  CCurvePoint* Start() const { return m_start; }
  int Count() const { return m_count; }
  const CCurvePoint& operator[](int i) const { return m_start[i]; }

 private:
  CWorkMemPool& m_pool;
  CCurvePoint* m_start;
  int m_count = 0;
};

}  // namespace

CCurvePoint* ResamplePolylineBySteps(const CCurvePoint* nodes, int count, double minStep, double maxStep,
                                     int createdType, CWorkMemPool& pool, int& outCount, int mode,
                                     double irregularity) {
  outCount = 0;
  if (!nodes || count < 1) return nullptr;
  if (maxStep < minStep) std::swap(minStep, maxStep);
  // A negative minimum would let random steps stand still or run backwards, and a maximum that is no positive
  // finite length has no number of pieces: neither may loop or make points.
  if (!(minStep > 0)) minStep = 0;
  const bool divides = maxStep > 0 && std::isfinite(maxStep);
  const double lo = minStep + kBandLow * (maxStep - minStep);
  const double hi = minStep + kBandHigh * (maxStep - minStep);
  irregularity = irregularity > 0 ? std::min(irregularity, kMaxIrregularity) : 0.0;
  double seed = DrawClockSeed();

  NodeRun thinned(pool);
  thinned.Append(nodes[0]);
  outCount = 1;
  if (count == 1) return thinned.Start();

  if (count == 2) {
    const double length = Distance(nodes[0], nodes[1]);
    if (length < minStep) return thinned.Start();
    if (divides && length >= maxStep) {
      const int n = EvenPieces(length, maxStep);
      const BYTE type = createdType ? NODE_SPLINE : NODE_STRAIGHT;
      for (int j = 1; j < n; ++j) thinned.AppendBetween(nodes[0], nodes[1], static_cast<double>(j) / n, type);
    }
    thinned.Append(nodes[1]);
    outCount = thinned.Count();
    return thinned.Start();
  }

  // Thinning: the last node that keeps the minimum from the end node, then every node that keeps it from the
  // node kept before it.
  const CCurvePoint& last = nodes[count - 1];
  int tail = -1;
  for (int i = count - 2; i >= 0; --i) {
    if (Distance(nodes[i], last) >= minStep) {
      tail = i;
      break;
    }
  }
  if (tail < 0) return thinned.Start();
  const CCurvePoint* kept = &nodes[0];
  for (int i = 1; i <= tail; ++i) {
    if (Distance(nodes[i], *kept) < minStep) continue;
    thinned.Append(nodes[i]);
    kept = &nodes[i];
  }
  thinned.Append(last);

  // Cutting the long pieces, into a second array behind the first.
  NodeRun result(pool);
  result.Append(thinned[0]);
  for (int l = 1; l < thinned.Count(); ++l) {
    const CCurvePoint& from = thinned[l - 1];
    const CCurvePoint& to = thinned[l];
    const double length = Distance(from, to);
    if (divides && length > maxStep) {
      const bool smooth = createdType || from.byType == NODE_SPLINE || to.byType == NODE_SPLINE;
      const BYTE type = smooth ? NODE_SPLINE : NODE_STRAIGHT;
      if (mode == RESAMPLE_RANDOM) {
        seed = BreakPieceRandomly(seed, length, minStep, maxStep, lo, hi, irregularity,
                                  [&](double s) { result.AppendBetween(from, to, s / length, type); });
      } else {
        const int n = EvenPieces(length, maxStep);
        for (int j = 1; j < n; ++j) result.AppendBetween(from, to, static_cast<double>(j) / n, type);
      }
    }
    result.Append(to);
  }
  outCount = result.Count();
  return result.Start();
}

}  // namespace plintor
