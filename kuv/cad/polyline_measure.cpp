#include "kuv/cad/polyline_measure.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "kuv/cad/cad_constants.h"
#include "kuv/cad/polyline_distance_grid.h"
#include "kuv/cad/point_math.h"
#include "kuv/cad/round.h"

namespace kuv {

namespace {

// Below this many vertex-segment pairs testing every pair is cheaper than building a grid.
constexpr double kGridWorthwhile = 4096.0;

std::vector<CPoint> ToArray(const IntPointList& list) {
  std::vector<CPoint> points;
  points.reserve(std::size_t(list.GetCount()));
  for (const CPoint& point : list) points.push_back(point);
  return points;
}

}  // namespace

CRect PolylineBoundingRect(const IntPointList& list) {
  if (list.IsEmpty()) return CRect();
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const CPoint& point : list) {
    left = std::min<int>(left, point.x);
    top = std::min<int>(top, point.y);
    right = std::max<int>(right, point.x);
    bottom = std::max<int>(bottom, point.y);
  }
  // One past the largest coordinate, held at the int limit.
  const auto onePast = [](int v) { return v == INT_MAX ? v : v + 1; };
  return CRect(left, top, onePast(right), onePast(bottom));
}

int PolylineLength(const IntPointList& list, double& length) {
  length = 0.0;
  POSITION pos = list.GetHeadPosition();
  if (pos) {
    CPoint previous = list.GetNext(pos);
    while (pos) {
      const CPoint point = list.GetNext(pos);
      length += cadmath::Distance(previous, point);
      previous = point;
    }
  }
  return RoundToInt(length);
}

CPoint NearestVertex(const IntPointList& list, CPoint p, int& distance) {
  CPoint nearest(0, 0);
  distance = INT_MAX;
  bool any = false;
  for (const CPoint& point : list) {
    const int d = RoundToInt(cadmath::Distance(p, point));
    if (!any || d < distance) {
      nearest = point;
      distance = d;
      any = true;
    }
  }
  return nearest;
}

double DistancePointToPolylineArray(CPoint p, INT_PTR count, const CPoint* points) {
  if (count <= 0 || !points) return kCadNoDistance;
  if (count == 1) return cadmath::Distance(p, points[0]);
  double best = kCadNoDistance;
  for (INT_PTR i = 0; i + 1 < count; ++i) best = std::min(best, DistanceToPolylineSegment(p, points[i], points[i + 1]));
  return best;
}

double DistancePointToPolyline(const IntPointList& polyline, CPoint p) {
  POSITION pos = polyline.GetHeadPosition();
  if (!pos) return kCadNoDistance;
  CPoint previous = polyline.GetNext(pos);
  if (!pos) return cadmath::Distance(p, previous);
  double best = kCadNoDistance;
  while (pos) {
    const CPoint point = polyline.GetNext(pos);
    best = std::min(best, DistanceToPolylineSegment(p, previous, point));
    previous = point;
  }
  return best;
}

double MaxDeviationFromPolyline(const IntPointList& a, const IntPointList& b) {
  const std::vector<CPoint> from = ToArray(a), to = ToArray(b);
  return MaxDeviationFromPolyline(std::span<const CPoint>(from), std::span<const CPoint>(to));
}

double MaxDeviationFromPolyline(std::span<const CPoint> a, std::span<const CPoint> b) {
  if (a.empty() || b.empty()) return kCadNoDistance;
  double worst = -1.0;
  if (b.size() == 1) {
    for (const CPoint& point : a) worst = std::max(worst, cadmath::Distance(point, b[0]));
    return worst;
  }
  // The distance of a vertex is the smallest over all segments, so that of any one segment bounds it from above.
  // Following the polyline from the segment nearest to the previous vertex gives a bound that is nearly always
  // the distance itself; only vertices whose bound exceeds the largest distance found so far are measured fully.
  const std::size_t segments = b.size() - 1;
  const auto distance = [&](CPoint p, std::size_t segment) {
    return DistanceToPolylineSegment(p, b[segment], b[segment + 1]);
  };
  std::vector<std::pair<double, std::size_t>> bounds(a.size());
  std::size_t near = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const CPoint p = a[i];
    double bound = distance(p, near);
    bool moved = false;
    for (double d; near + 1 < segments && (d = distance(p, near + 1)) < bound; moved = true) {
      bound = d;
      ++near;
    }
    for (double d; !moved && near > 0 && (d = distance(p, near - 1)) < bound;) {
      bound = d;
      --near;
    }
    bounds[i] = {bound, i};
  }

  // Full measures, starting from the bound: a segment whose box lies farther than the distance found (less the
  // foot's rounding) cannot come nearer, so most are passed over at the cost of a box test. Many measures against
  // a long polyline go through a grid instead.
  std::optional<PolylineDistanceGrid> grid;
  std::size_t measured = 0;
  const auto measure = [&](const std::pair<double, std::size_t>& entry) {
    const CPoint p = a[entry.second];
    if (!grid && double(++measured) * double(segments) > kGridWorthwhile * 16.0) {
      grid.emplace(std::vector<CPoint>(b.begin(), b.end()));
    }
    if (grid) return grid->Distance(p);
    double best = entry.first;
    for (std::size_t segment = 0; segment < segments; ++segment) {
      const CPoint s = b[segment], e = b[segment + 1];
      const double outside = std::max({double(std::min(s.x, e.x)) - p.x, p.x - double(std::max(s.x, e.x)),
                                       double(std::min(s.y, e.y)) - p.y, p.y - double(std::max(s.y, e.y))});
      if (outside - 1.0 > best) continue;
      best = std::min(best, distance(p, segment));
    }
    return best;
  };
  std::iter_swap(bounds.begin(), std::max_element(bounds.begin(), bounds.end()));
  worst = measure(bounds.front());
  // The rest in falling order of their bounds, until a bound cannot beat the largest distance found.
  const auto candidates =
      std::partition(bounds.begin() + 1, bounds.end(), [&](const auto& bound) { return bound.first > worst; });
  std::sort(bounds.begin() + 1, candidates, std::greater<>());
  for (auto at = bounds.begin() + 1; at != candidates && at->first > worst; ++at) {
    worst = std::max(worst, measure(*at));
  }
  return worst;
}

double PolygonSignedArea(const IntPointList& polygon) {
  const INT_PTR n = polygon.GetCount();
  if (n < 3) return 0.0;
  const std::vector<CPoint> points = ToArray(polygon);
  double sum = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const CPoint& next = points[(i + 1) % points.size()];
    const CPoint& previous = points[(i + points.size() - 1) % points.size()];
    sum += double(points[i].y) * (double(next.x) - previous.x);
  }
  return sum / 2.0;
}

}  // namespace kuv
