#include "kuv/cad/point_in_polygon.h"

#include <vector>

#include "kuv/cad/line_distance.h"
#include "kuv/cad/point_math.h"
#include "kuv/cad/polyline_cleanup.h"

namespace kuv {

int PointInPolygon(CPoint p, const IntPointList& polygon) {
  IntPointList cleaned(polygon);
  RemoveDuplicatePoints(cleaned);
  RemoveCollinearPoints(cleaned);
  if (cleaned.GetCount() <= 2) return -1;
  if (cleaned.GetTail() != cleaned.GetHead()) cleaned.AddTail(cleaned.GetHead());
  std::vector<CPoint> points;
  points.reserve(std::size_t(cleaned.GetCount()));
  for (const CPoint& point : cleaned) points.push_back(point);
  return PointInPolygonArray(INT_PTR(points.size()), p, points.data());
}

int PointInPolygonArray(INT_PTR count, CPoint p, const CPoint* closed) {
  if (count < 3 || !closed) return -1;
  for (INT_PTR i = 0; i + 1 < count; ++i) {
    const CPoint a = closed[i], b = closed[i + 1];
    if (p == a || p == b) return 0;
    const CPoint foot = ProjectPointOnLineInt(p, a, b);
    if (cadmath::Distance(p, foot) < 3.0) {
      const double t = ParamAlongSegmentInt(p, a, b);
      if (t > 0.0 && t < 1.0) return 0;
    }
  }
  // A ray towards +x half a unit above P never passes through a vertex.
  const double rayY = p.y + 0.5;
  int crossings = 0;
  for (INT_PTR i = 0; i + 1 < count; ++i) {
    const CPoint a = closed[i], b = closed[i + 1];
    if (a.y == b.y) continue;
    const double lo = a.y < b.y ? a.y : b.y, hi = a.y < b.y ? b.y : a.y;
    if (rayY < lo || rayY > hi) continue;
    const double x = a.x == b.x ? double(a.x) : a.x + (double(b.x) - a.x) * (rayY - a.y) / (double(b.y) - a.y);
    if (x > p.x) ++crossings;
  }
  return crossings % 2 == 1 ? 1 : -1;
}

}  // namespace kuv
