#include "kuv/geometry/points/grid_intersections.h"

#include <algorithm>

#include "kuv/cad/int_point_list.h"
#include "kuv/cad/polyline_intersection.h"
#include "kuv/cad/round.h"
#include "kuv/cad/segment_intersection.h"

namespace kuv {

namespace {

constexpr double kGridScale = 100.0;

CPoint ToGrid(double x, double y, double mx, double my) {
  return CPoint(RoundToInt((x - mx) * kGridScale), RoundToInt((y - my) * kGridScale));
}

// Between the two bounds in either order, bounds included.
bool Between(int v, int a, int b) { return a <= b ? a <= v && v <= b : b <= v && v <= a; }

}  // namespace

int IntersectSegmentsCoded(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                           double& outX, double& outY) {
  const double mx = std::min({ax, bx, cx, dx});
  const double my = std::min({ay, by, cy, dy});
  const CPoint a = ToGrid(ax, ay, mx, my);
  CPoint crossing;
  const int code =
      ClassifySegmentIntersection(a, ToGrid(bx, by, mx, my), ToGrid(cx, cy, mx, my), ToGrid(dx, dy, mx, my), crossing);
  if (code == 0) return -1;
  if (code == 3) crossing = a;
  outX = crossing.x / kGridScale + mx;
  outY = crossing.y / kGridScale + my;
  return code;
}

int IntersectSegmentsAbs(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy,
                         double& outX, double& outY) {
  const CPoint a = ToGrid(ax, ay, 0, 0);
  CPoint crossing;
  const int code =
      ClassifySegmentIntersection(a, ToGrid(bx, by, 0, 0), ToGrid(cx, cy, 0, 0), ToGrid(dx, dy, 0, 0), crossing);
  if (code == 0) return 0;
  if (code == 3) crossing = a;
  outX = crossing.x / kGridScale;
  outY = crossing.y / kGridScale;
  return 1;
}

bool IntersectGridSegments(CPoint a, CPoint b, CPoint c, CPoint d, double& outX, double& outY) {
  CPoint x;
  if (IntersectLinesInt(a, b, c, d, x) != 1) return false;
  if (!Between(x.x, a.x, b.x) || !Between(x.x, c.x, d.x) || !Between(x.y, a.y, b.y) || !Between(x.y, c.y, d.y)) {
    return false;
  }
  outX = x.x / kGridScale;
  outY = x.y / kGridScale;
  return true;
}

bool IntersectSegmentsInside(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                             double dy, double& outX, double& outY) {
  return IntersectGridSegments(ToGrid(ax, ay, 0, 0), ToGrid(bx, by, 0, 0), ToGrid(cx, cy, 0, 0),
                               ToGrid(dx, dy, 0, 0), outX, outY);
}

bool FirstCrossingOfIntSegments(CPoint a, CPoint b, CPoint c, CPoint d, CPoint& out) {
  IntPointList first, second, crossings;
  first.AddTail(a);
  first.AddTail(b);
  second.AddTail(c);
  second.AddTail(d);
  if (IntersectPolylines(first, crossings, second) == 0) return false;
  out = crossings.GetHead();
  return true;
}

}  // namespace kuv
