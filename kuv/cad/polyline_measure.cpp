#include "kuv/cad/polyline_measure.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "kuv/cad/cad_constants.h"
#include "kuv/cad/polyline_deviation.h"
#include "kuv/cad/polyline_distance_grid.h"
#include "kuv/cad/point_math.h"
#include "kuv/cad/round.h"

namespace kuv {

namespace {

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
  return PolylineDeviation(a).To(b);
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
