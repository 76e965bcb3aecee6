#include "kuv/cad/polyline_deviation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "kuv/cad/cad_constants.h"
#include "kuv/cad/point_math.h"
#include "kuv/cad/polyline_distance_grid.h"

namespace kuv {

namespace {

// Full measures against a target of this many segments and more go through a grid once they add up.
constexpr double kGridWorthwhile = 65536.0;

// P lies past B, seen from A: the segment after B may be nearer than AB.
bool Beyond(CPoint p, CPoint a, CPoint b) {
  return (double(p.x) - b.x) * (double(b.x) - a.x) + (double(p.y) - b.y) * (double(b.y) - a.y) > 0;
}

}  // namespace

double PolylineDeviation::To(std::span<const CPoint> target) {
  if (m_known && std::equal(target.begin(), target.end(), m_target.begin(), m_target.end())) return m_deviation;
  m_known = false;
  if (m_vertices.empty() || target.empty()) return kCadNoDistance;
  double worst = -1.0;
  if (target.size() == 1) {
    for (const CPoint& point : m_vertices) worst = std::max(worst, cadmath::Distance(point, target[0]));
    return worst;
  }

  // The distance of a vertex is the smallest over all segments, so that of any one segment bounds it from above.
  // Following the target from the segment nearest to the previous vertex, as far as the vertex lies past the
  // segment's end, gives a bound that is nearly always the distance itself; only vertices whose bound exceeds the
  // largest distance found so far are measured fully.
  const std::size_t segments = target.size() - 1;
  const auto distance = [&](CPoint p, std::size_t segment) {
    return DistanceToPolylineSegment(p, target[segment], target[segment + 1]);
  };
  // The walk compares squares; the root of the smallest is that segment's distance.
  const auto squared = [&](CPoint p, std::size_t segment) {
    return SquaredDistanceToPolylineSegment(p, target[segment], target[segment + 1]);
  };
  // A vertex whose nearest segment of the previous target is still a segment of this one, near where it was, keeps
  // its bound. The changes between fits move the points after them by a few places at most.
  const std::size_t oldCount = m_target.size();
  const bool reuse = oldCount >= 2 && m_bound.size() == m_vertices.size();
  const std::ptrdiff_t grown = std::ptrdiff_t(target.size()) - std::ptrdiff_t(oldCount);
  std::ptrdiff_t lastShift = 0;
  const auto kept = [&](std::size_t segment, std::size_t& now) {
    if (segment + 1 >= oldCount) return false;
    const CPoint a = m_target[segment], b = m_target[segment + 1];
    for (const std::ptrdiff_t shift : {lastShift, std::ptrdiff_t(0), grown, lastShift - 1, lastShift + 1}) {
      const std::ptrdiff_t at = std::ptrdiff_t(segment) + shift;
      if (at < 0 || std::size_t(at) + 1 >= target.size()) continue;
      if (target[std::size_t(at)] == a && target[std::size_t(at) + 1] == b) {
        now = std::size_t(at);
        lastShift = shift;
        return true;
      }
    }
    return false;
  };

  m_bound.resize(m_vertices.size());
  m_near.resize(m_vertices.size(), 0);
  std::size_t near = 0;
  for (std::size_t i = 0; i < m_vertices.size(); ++i) {
    if (reuse && kept(m_near[i], near)) {
      m_near[i] = near;
      continue;
    }
    const CPoint p = m_vertices[i];
    double bound = squared(p, near);
    bool moved = false;
    for (double d; near + 1 < segments && Beyond(p, target[near], target[near + 1]) &&
                   (d = squared(p, near + 1)) < bound;
         moved = true) {
      bound = d;
      ++near;
    }
    for (double d; !moved && near > 0 && Beyond(p, target[near + 1], target[near]) &&
                   (d = squared(p, near - 1)) < bound;) {
      bound = d;
      --near;
    }
    m_bound[i] = std::sqrt(bound);
    m_near[i] = near;
  }

  // Full measures, starting from the bound: a segment whose box lies farther than the distance found (less the
  // foot's rounding) cannot come nearer, so most are passed over at the cost of a box test.
  std::optional<PolylineDistanceGrid> grid;
  std::size_t measured = 0;
  const auto measure = [&](std::size_t i) {
    const CPoint p = m_vertices[i];
    if (!grid && double(++measured) * double(segments) > kGridWorthwhile) {
      grid.emplace(std::vector<CPoint>(target.begin(), target.end()));
    }
    if (grid) return grid->Distance(p);
    double best = m_bound[i];
    for (std::size_t segment = 0; segment < segments; ++segment) {
      const CPoint s = target[segment], e = target[segment + 1];
      const double outside = std::max({double(std::min(s.x, e.x)) - p.x, p.x - double(std::max(s.x, e.x)),
                                       double(std::min(s.y, e.y)) - p.y, p.y - double(std::max(s.y, e.y))});
      if (outside - 1.0 > best) continue;
      const double d = distance(p, segment);
      if (d < best) {
        best = d;
        m_near[i] = segment;
      }
    }
    m_bound[i] = best;
    return best;
  };
  std::vector<std::pair<double, std::size_t>> order;
  order.reserve(m_vertices.size());
  for (std::size_t i = 0; i < m_vertices.size(); ++i) order.emplace_back(m_bound[i], i);
  std::iter_swap(order.begin(), std::max_element(order.begin(), order.end()));
  worst = measure(order.front().second);
  // The rest in falling order of their bounds, until a bound cannot beat the largest distance found.
  const auto candidates =
      std::partition(order.begin() + 1, order.end(), [&](const auto& entry) { return entry.first > worst; });
  std::sort(order.begin() + 1, candidates, std::greater<>());
  for (auto at = order.begin() + 1; at != candidates && at->first > worst; ++at) {
    worst = std::max(worst, measure(at->second));
  }

  m_target.assign(target.begin(), target.end());
  m_deviation = worst;
  m_known = true;
  return worst;
}

}  // namespace kuv
