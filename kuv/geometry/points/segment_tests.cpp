#include "kuv/geometry/points/segment_tests.h"

#include <cmath>

namespace kuv {

namespace {

// Both values of A lie strictly outside B's range on one side. Equal B values reject nothing.
bool OutsideRange(double a1, double a2, double b1, double b2) {
  if (b2 < b1) return (a1 < b2 && a2 < b2) || (a1 > b1 && a2 > b1);
  if (b1 < b2) return (a1 < b1 && a2 < b1) || (a1 > b2 && a2 > b2);
  return false;
}

}  // namespace

BYTE IsPointOnSegment(double x1, double y1, double x2, double y2, double px, double py) {
  if (std::fabs(px - x1) < kPlanarEpsilon && std::fabs(py - y1) < kPlanarEpsilon) return 1;
  if (std::fabs(px - x2) < kPlanarEpsilon && std::fabs(py - y2) < kPlanarEpsilon) return 1;
  const double cross = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
  if (std::fabs(cross) > kPlanarEpsilon) return 0;
  return ((px - x1) * (px - x2) < 0 || (py - y1) * (py - y2) < 0) ? 1 : 0;
}

BYTE DoSegmentsIntersect(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                         double by2) {
  tagxypoint meeting;
  return GetSegmentIntersection(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, meeting);
}

BYTE GetSegmentIntersection(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                            double by2, tagxypoint& meeting) {
  if (OutsideRange(ax1, ax2, bx1, bx2) || OutsideRange(ay1, ay2, by1, by2)) return 0;
  if (SolveLineIntersection(GetLineCoefficients(ax1, ay1, ax2, ay2), GetLineCoefficients(bx1, by1, bx2, by2),
                            meeting) != 1) {
    return 0;
  }
  return IsPointOnSegment(ax1, ay1, ax2, ay2, meeting.x, meeting.y) &&
                 IsPointOnSegment(bx1, by1, bx2, by2, meeting.x, meeting.y)
             ? 1
             : 0;
}

int IsPointInPolygon(const tagxypoint* points, int count, double px, double py) {
  if (!points || count <= 0) return -1;
  double xmax = px;
  for (int i = 0; i < count; ++i) xmax = std::fmax(xmax, points[i].x);
  const double rayEndX = xmax + 10;

  int crossings = 0;
  for (int i = 0; i < count; ++i) {
    const tagxypoint& start = points[i == 0 ? count - 1 : i - 1];
    const tagxypoint& end = points[i];
    if (start.x < px && end.x < px) continue;
    const bool betweenY = (start.y <= py && py <= end.y) || (end.y <= py && py <= start.y);
    if (!betweenY) continue;
    if (IsPointOnSegment(start.x, start.y, end.x, end.y, px, py)) return 0;
    if (start.y == py) continue;  // its end was handled with the edge before
    if (!DoSegmentsIntersect(start.x, start.y, end.x, end.y, px, py, rayEndX, py)) continue;

    double endY = end.y;
    if (endY == py) {
      // The ray passes through the end vertex: the edge counts when the polygon goes on to the other side.
      for (int j = i == count - 1 ? 0 : i + 1; j < count; ++j) {
        endY = points[j].y;
        if (endY != py) break;
      }
    }
    if ((start.y < py && py < endY) || (endY < py && py < start.y)) ++crossings;
  }
  return crossings % 2 == 1 ? 1 : -1;
}

}  // namespace kuv
