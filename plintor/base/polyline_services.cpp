#include "plintor/base/polyline_services.h"

#include <cmath>

#include "plintor/base/curve_segments.h"
#include "plintor/base/distances.h"
#include "plintor/base/intersections.h"
#include "plintor/base/points.h"

namespace plintor {

namespace {

// The point of segment S1-S2 nearest to P, and its distance.
double NearestOnSegment(POINT p, POINT s1, POINT s2, POINT& at) {
  int nx = 0;
  int ny = 0;
  const double d = PointSegmentDistance(p.x, p.y, s1.x, s1.y, s2.x, s2.y, nx, ny);
  at = POINT{nx, ny};
  return d;
}

// Each vertex of `from` against every segment of `to` (a single point counts as a segment of no length).
void ScanVertices(const POINT* from, int nFrom, const POINT* to, int nTo, bool fromIsA, double& best, POINT& onA,
                  POINT& onB) {
  const int segments = nTo > 1 ? nTo - 1 : 1;
  for (int i = 0; i < nFrom; ++i) {
    for (int j = 0; j < segments; ++j) {
      POINT at;
      const double d = NearestOnSegment(from[i], to[j], to[nTo > 1 ? j + 1 : j], at);
      if (d < best) {
        best = d;
        onA = fromIsA ? from[i] : at;
        onB = fromIsA ? at : from[i];
      }
    }
  }
}

}  // namespace

// Two polylines that do not cross come closest at a vertex of one of them, so a crossing test of every segment
// pair and the vertex-to-segment distances both ways find the pair.
int FindClosestPolylinePoints(const POINT* a, int countA, const POINT* b, int countB, POINT& onA, POINT& onB) {
  if (!a || !b || countA < 1 || countB < 1) return 0;
  for (int i = 0; i + 1 < countA; ++i) {
    for (int j = 0; j + 1 < countB; ++j) {
      POINT crossing;
      if (SegmentIntersectionPoint(a[i], a[i + 1], b[j], b[j + 1], crossing)) {
        onA = onB = crossing;
        return 1;
      }
    }
  }
  double best = HUGE_VAL;
  ScanVertices(a, countA, b, countB, true, best, onA, onB);
  ScanVertices(b, countB, a, countA, false, best, onA, onB);
  return 1;
}

int IntersectLineWithPolyline(POINT l1, POINT l2, const POINT* points, int count, POINT* out, int maximum) {
  if (maximum < 1 || !points || count < 1 || (l1.x == l2.x && l1.y == l2.y)) return 0;
  constexpr double kOnTolerance = 0.01;
  if (count == 1) {
    if (PointLineDistance(points[0].x, points[0].y, l1.x, l1.y, l2.x, l2.y) >= kOnTolerance) return 0;
    out[0] = points[0];
    return 1;
  }
  // The line as a x + b y = c.
  const double la = double(l2.y) - l1.y;
  const double lb = double(l1.x) - l2.x;
  const double lc = la * l1.x + lb * l1.y;
  int written = 0;
  for (int i = 0; i + 1 < count && written < maximum; ++i) {
    const POINT s = points[i];
    const POINT e = points[i + 1];
    const double sa = double(e.y) - s.y;
    const double sb = double(s.x) - e.x;
    const double det = la * sb - lb * sa;
    if (std::fabs(det) < 1e-12) continue;  // parallel, or a segment of no length
    const double sc = sa * s.x + sb * s.y;
    const double mx = (lc * sb - lb * sc) / det;
    const double my = (la * sc - lc * sa) / det;
    // The meeting lies on the segment's line; it counts when it is also within the segment.
    const double dx = double(e.x) - s.x;
    const double dy = double(e.y) - s.y;
    const double t = ((mx - s.x) * dx + (my - s.y) * dy) / (dx * dx + dy * dy);
    const double toSegment = t < 0 ? DPointDistance(mx, my, s.x, s.y) : t > 1 ? DPointDistance(mx, my, e.x, e.y) : 0.0;
    if (toSegment < kOnTolerance) out[written++] = MakePointRounded(mx, my);
  }
  return written;
}

int NearestPointOnTypedPoints(const CCurvePoint* nodes, int count, int x, int y, double& outX, double& outY) {
  double nearestDistance = 0;
  double farthestDistance = 0;
  POINT nearest;
  POINT farthest;
  if (!PointToPathDistances(nodes, count, x, y, nearestDistance, farthestDistance, nearest, farthest)) return 0;
  outX = nearest.x;
  outY = nearest.y;
  return 1;
}

}  // namespace plintor
