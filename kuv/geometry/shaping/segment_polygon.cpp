#include "kuv/geometry/shaping/segment_polygon.h"

#include "kuv/geometry/points/segment_tests.h"

namespace kuv {

int ClassifySegmentInPolygon(int n, tagxypoint* points, tagxypoint* crossings, int* edges, int& count, double x1,
                             double y1, double x2, double y2) {
  if (points == nullptr || n <= 0) return 0;
  points[n] = points[0];
  bool met = false;
  for (int i = 0; i < n; ++i) {
    tagxypoint meeting;
    if (!GetSegmentIntersection(x1, y1, x2, y2, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y,
                                meeting)) {
      continue;
    }
    met = true;
    if (crossings != nullptr) {
      crossings[count] = meeting;
      if (edges != nullptr) edges[count] = i;
      ++count;
    }
  }
  if (met) return -1;
  return IsPointInPolygon(points, n, (x1 + x2) / 2, (y1 + y2) / 2) >= 0 ? 1 : 0;
}

}  // namespace kuv
