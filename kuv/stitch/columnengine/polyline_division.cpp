#include "kuv/stitch/columnengine/polyline_division.h"

#include <cmath>
#include <limits>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/rail_roles.h"
#include "kuv/stitch/columnengine/run_limits.h"

namespace kuv::columnengine {

namespace {

tagsu_dPOINT Placed(double x, double y, BYTE role) {
  tagsu_dPOINT point = PlainPoint(x, y);
  point.mark = role;
  return point;
}

// The number of steps, or -1 when the division cannot be made.
double StepCount(double length, int count, bool countMode, double step) {
  if (countMode) return count - 1;
  if (!IsUsableLength(step)) return -1;
  return std::floor(length / step + 0.5);
}

// Walks the polyline as GetPathLength measures it (a Bezier control point is passed over unless it ends the line)
// and places a point each time the running length reaches the target: the first distance, then e.
void PlaceSteps(const DesignPointList& polyline, DesignPointList& out, double firstDistance, double e) {
  bool placed = false;
  double running = 0;
  double target = firstDistance;
  ForEachMeasuredSegment(polyline, [&](const tagsu_dPOINT& from, const tagsu_dPOINT& to) {
    running += PointDistance(from, to);
    while (running >= target) {
      tagsu_dPOINT point = to;
      PointAtDistanceTowards(to, from, running - target, point);
      out.AddTail(Placed(point.x, point.y, placed ? kRailVertex : kRailInner));
      placed = true;
      running -= target;
      target = e;
    }
  });
}

}  // namespace

void DividePolylineEvenly(const DesignPointList& polyline, DesignPointList& out, int count, bool countMode, double step,
                          double firstDistance) {
  if (polyline.IsEmpty()) return;
  const tagsu_dPOINT& first = polyline.GetHead();
  if (countMode && count < 2) {
    out.AddTail(Placed(first.x, first.y, kRailInner));
    return;
  }
  double length = 0;
  GetPathLength(polyline, length);
  const double steps = StepCount(length, count, countMode, step);
  if (!(steps >= 0 && steps <= kMaxRunStitches)) return;

  const INT_PTR before = out.GetCount();
  // No steps: only the first distance is ever reached.
  const double e = steps > 0 ? length / steps : std::numeric_limits<double>::infinity();
  if (e <= 0) {
    out.AddTail(Placed(first.x, first.y, kRailInner));
  } else {
    PlaceSteps(polyline, out, firstDistance, e);
  }

  const tagsu_dPOINT& end = polyline.GetTail();
  if (out.GetCount() == before || PointDistance(out.GetTail(), end) > 1.0) {
    out.AddTail(Placed(end.x, end.y, kRailVertex));
  }
  if (countMode) {
    while (out.GetCount() - before < count) out.AddTail(Placed(end.x, end.y, kRailVertex));
    while (out.GetCount() - before > count) out.RemoveTail();
  }
  out.GetTail().mark = kRailInner;
}

}  // namespace kuv::columnengine
