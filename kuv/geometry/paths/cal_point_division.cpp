#include "kuv/geometry/paths/cal_point_division.h"

#include <cmath>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/paths/even_division.h"

namespace kuv {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

tagsu_dPOINT_Cal CalPoint(double x, double y) {
  tagsu_dPOINT_Cal p;
  p.x = x;
  p.y = y;
  return p;
}

// The direction of the line from `first` to `last` in degrees, turned by 180 and brought into (0, 360].
double LineDirection(const tagsu_dPOINT& first, const tagsu_dPOINT& last) {
  double a = GetAngleBetweenRays(first.x, first.y, first.x + 100, first.y, last.x, last.y) * kDegreesPerRadian;
  if (a < 0) a += 360;
  a += 180;
  if (a > 360) a -= 360 * std::trunc(a / 360);
  return a;
}

}  // namespace

void DividePolylineToCalPoints(CalPointList& out, BYTE angleMode, const DesignPointList& polyline, double step) {
  if (polyline.IsEmpty()) return;
  const tagsu_dPOINT& first = polyline.GetHead();
  const POSITION firstAdded = out.AddTail(CalPoint(first.x, first.y));

  const double total = PolylineLength(polyline);
  if (total > 0) {
    POSITION second = polyline.GetHeadPosition();
    polyline.GetNext(second);
    WalkEvenDivision(polyline, second, {first.x, first.y}, total, step, false,
                     [&](double x, double y) { out.AddTail(CalPoint(x, y)); });
  }

  if (angleMode == 1 && polyline.GetCount() == 2) {
    const float direction = float(LineDirection(first, polyline.GetTail()));
    for (POSITION pos = firstAdded; pos != nullptr;) out.GetNext(pos).value = direction;
  }
}

}  // namespace kuv
