#include "kuv/cad/polyline_locate.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "kuv/cad/point_math.h"
#include "kuv/cad/round.h"

namespace kuv {

namespace {

// A location by indices into a point array.
struct IndexLocation {
  CPoint point;
  double distance = 0;
  std::size_t vertex = SIZE_MAX;
  std::size_t segmentStart = 0;
  std::size_t segmentEnd = 0;
};

std::size_t FirstIndexOf(const std::vector<CPoint>& points, CPoint p) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i] == p) return i;
  }
  return SIZE_MAX;
}

bool LocateOnArray(const std::vector<CPoint>& points, CPoint p, double radius, IndexLocation& found) {
  if (points.size() < 2) return false;
  const std::size_t vertex = FirstIndexOf(points, p);
  if (vertex != SIZE_MAX) {
    found.point = p;
    found.distance = 0.0;
    found.vertex = vertex;
    const bool last = vertex + 1 == points.size();
    found.segmentStart = last ? vertex - 1 : vertex;
    found.segmentEnd = last ? vertex : vertex + 1;
    return true;
  }

  const long long reach = RoundToInt(radius);
  const cadmath::SegmentBox around{p.x - reach, p.y - reach, p.x + reach + 1, p.y + reach + 1};
  bool any = false;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    if (!cadmath::BoxesMeet(cadmath::BoxOf(points[i], points[i + 1]), around)) continue;
    CPoint candidate;
    double distance = 0.0;
    if (!NearestPointOnSegmentWithin(points[i], points[i + 1], p, radius, candidate, distance)) continue;
    if (!any || distance <= found.distance) {
      found.point = candidate;
      found.distance = distance;
      found.segmentStart = i;
      found.segmentEnd = i + 1;
      any = true;
    }
  }
  if (any) found.vertex = FirstIndexOf(points, found.point);
  return any;
}

// The points of the list and the position of each.
void ToArrays(const IntPointList& list, std::vector<CPoint>& points, std::vector<POSITION>& positions) {
  points.reserve(std::size_t(list.GetCount()) + 1);
  positions.reserve(std::size_t(list.GetCount()) + 1);
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    positions.push_back(pos);
    points.push_back(list.GetNext(pos));
  }
}

void ToPositions(const IndexLocation& found, const std::vector<POSITION>& positions, PolylineLocation& location) {
  location.point = found.point;
  location.distance = found.distance;
  location.vertex = found.vertex == SIZE_MAX ? nullptr : positions[found.vertex];
  location.segmentStart = positions[found.segmentStart];
  location.segmentEnd = positions[found.segmentEnd];
}

}  // namespace

POSITION FindVertex(const IntPointList& list, CPoint p) {
  for (POSITION pos = list.GetHeadPosition(); pos;) {
    const POSITION here = pos;
    if (list.GetNext(pos) == p) return here;
  }
  return nullptr;
}

int NearestPointOnSegmentWithin(CPoint a, CPoint b, CPoint p, double maxDistance, CPoint& nearest, double& distance) {
  CPoint candidate;
  double d = 0.0;
  if (p == a) {
    candidate = a;
  } else if (p == b) {
    candidate = b;
  } else if (a == b) {
    candidate = a;
    d = cadmath::Distance(p, a);
  } else {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double px = double(p.x) - a.x, py = double(p.y) - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t = (px * dx + py * dy) / length2;
    const CPoint foot(a.x == b.x ? a.x : RoundToInt(a.x + dx * t), a.y == b.y ? a.y : RoundToInt(a.y + dy * t));
    if (cadmath::WithinBox(foot, a, b, 0.0)) {
      candidate = foot;
      d = std::fabs(px * dy - py * dx) / std::sqrt(length2);
    } else {
      candidate = cadmath::DistanceSquared(p, a) > cadmath::DistanceSquared(p, b) ? b : a;
      d = cadmath::Distance(p, candidate);
    }
  }
  if (!(d <= maxDistance)) return 0;
  nearest = candidate;
  distance = d;
  return 1;
}

int LocatePointOnPolyline(const IntPointList& list, CPoint p, double radius, PolylineLocation& location) {
  if (list.GetCount() < 2) return 0;
  std::vector<CPoint> points;
  std::vector<POSITION> positions;
  ToArrays(list, points, positions);
  IndexLocation found;
  if (!LocateOnArray(points, p, radius, found)) return 0;
  ToPositions(found, positions, location);
  return 1;
}

int LocatePointOnClosedPolyline(const IntPointList& list, CPoint p, double radius, PolylineLocation& location) {
  if (list.GetCount() < 3) return 0;
  std::vector<CPoint> points;
  std::vector<POSITION> positions;
  ToArrays(list, points, positions);
  // The closing segment ends at a copy of the first point, which stands for the first node.
  points.push_back(points.front());
  positions.push_back(positions.front());
  IndexLocation found;
  if (!LocateOnArray(points, p, radius, found)) return 0;
  ToPositions(found, positions, location);
  return 1;
}

}  // namespace kuv
