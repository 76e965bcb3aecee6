#include "kuv/formats/curve_bridges.h"

#include <algorithm>
#include <climits>

#include "kuv/cad/int_point_list.h"
#include "kuv/cad/polyline_intersection.h"
#include "kuv/cad/round.h"
#include "kuv/cad/spline.h"

namespace kuv {

namespace {

// The fitted curve in integer units relative to `origin`, the smallest integer x and y of the points.
IntPointList FitCurve(const DesignPointList& points, double tolerance, CPoint& origin) {
  IntPointList input;
  int minX = INT_MAX, minY = INT_MAX;
  for (const tagsu_dPOINT& p : points) {
    const CPoint q(RoundToInt(p.x * 100), RoundToInt(p.y * 100));
    minX = std::min(minX, int(q.x));
    minY = std::min(minY, int(q.y));
    input.AddTail(q);
  }
  origin = points.IsEmpty() ? CPoint(0, 0) : CPoint(minX, minY);
  for (CPoint& q : input) {
    q.x -= origin.x;
    q.y -= origin.y;
  }
  IntPointList curve;
  FitSplineThroughPoints(input, 0, curve, 1, tolerance);
  return curve;
}

tagsu_dPOINT BackToDesign(const CPoint& q, const CPoint& origin) {
  tagsu_dPOINT p;
  p.x = (double(q.x) + origin.x) / 100.0;
  p.y = (double(q.y) + origin.y) / 100.0;
  return p;
}

}  // namespace

void AppendFittedPoints(const DesignPointList& points, DesignPointList& out, double tolerance) {
  CPoint origin;
  const IntPointList curve = FitCurve(points, tolerance, origin);
  for (const CPoint& q : curve) out.AddTail(BackToDesign(q, origin));
}

int CountFittedPoints(const DesignPointList& points, double tolerance) {
  CPoint origin;
  return int(FitCurve(points, tolerance, origin).GetCount());
}

void FitPointsInPlace(const DesignPointList& points, DesignPointList& out, double tolerance) {
  CPoint origin;
  const IntPointList curve = FitCurve(points, tolerance, origin);
  auto target = out.begin();
  for (auto q = curve.begin(); q != curve.end() && target != out.end(); ++q, ++target) {
    const tagsu_dPOINT p = BackToDesign(*q, origin);
    target->x = p.x;
    target->y = p.y;
  }
}

void FirstPolylineIntersection(const IntPointList& a, CPoint& first, const IntPointList& b, int& count) {
  IntPointList crossings;
  count = IntersectPolylines(a, crossings, b);
  if (count > 0) first = crossings.GetHead();
}

}  // namespace kuv
