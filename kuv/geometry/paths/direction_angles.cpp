#include "kuv/geometry/paths/direction_angles.h"

#include <cmath>

#include "kuv/geometry/paths/cal_point_division.h"

namespace kuv {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kUnset = -1000.0;

// The direction of A seen from B, plus 180, before it is brought into range.
double RawDirection(const tagxypoint& a, const tagxypoint& b) {
  double angle = GetAngleBetweenRays(b.x, b.y, b.x + 100, b.y, a.x, a.y) * kDegreesPerRadian;
  if (angle < 0) angle += 360;
  return angle + 180;
}

tagxypoint XY(const tagsu_dPOINT_Cal& p) { return {p.x, p.y}; }

}  // namespace

double DirectionAngleDegrees(const tagxypoint& a, const tagxypoint& b) {
  double angle = RawDirection(a, b);
  if (angle > 360) angle -= std::trunc(angle / 360) * 360;
  return angle;
}

double DirectionAngleDegreesB(const tagxypoint& a, const tagxypoint& b) {
  double angle = RawDirection(a, b);
  if (std::fabs(angle) >= 360) angle -= std::trunc(angle / 360) * 360;
  return angle;
}

double AngleStepBetween(double start, double end, double& step, double third, int count) {
  const int divisor = count < 3 ? count : count - 2;
  const auto per = [&](double span) { return divisor > 0 ? span / divisor : 0.0; };
  const bool hasThird = third != kUnset;
  if (start > 180 && start < 360 && end > 0 && end < 180 && hasThird && third > 180 && third < 360 && start < third) {
    const double span = end + 360 - start;
    step = per(span);
    return span;
  }
  if (start > 0 && start < 180 && end > 180 && end < 360 && hasThird && third > 0 && third < 180 && start > third) {
    const double span = start + 360 - end;
    step = per(span);
    return span;
  }
  const double span = std::fabs(end - start);
  step = end < start ? -per(span) : per(span);
  return span;
}

void DivideWithDirectionAngles(CalPointList& points, const DesignPointList& polyline, double step) {
  const POSITION formerLast = points.GetTailPosition();
  const INT_PTR formerCount = points.GetCount();
  DividePolylineToCalPoints(points, 0, polyline, step);
  const int added = int(points.GetCount() - formerCount);
  if (added == 0) return;

  POSITION first = points.GetHeadPosition();
  if (formerLast) {
    first = formerLast;
    points.GetNext(first);
    points.GetAt(first).value = DirectionAngleDegrees(XY(points.GetAt(first)), XY(points.GetAt(formerLast)));
  }
  POSITION second = first;
  points.GetNext(second);
  if (!second) return;
  POSITION third = second;
  points.GetNext(third);
  const double startAngle = DirectionAngleDegrees(XY(points.GetAt(second)), XY(points.GetAt(first)));
  const double thirdAngle = third ? DirectionAngleDegrees(XY(points.GetAt(third)), XY(points.GetAt(second))) : kUnset;
  POSITION beforeLast = points.GetTailPosition();
  points.GetPrev(beforeLast);
  const double endAngle = DirectionAngleDegrees(XY(points.GetTail()), XY(points.GetAt(beforeLast)));

  double angleStep = 0;
  AngleStepBetween(startAngle, endAngle, angleStep, thirdAngle, added);
  int i = 0;
  for (POSITION pos = second; pos; ++i) {
    float angle = float(startAngle + angleStep * i);
    if (angle > 360) angle -= std::trunc(angle / 360) * 360;
    points.GetNext(pos).value = angle;
  }
}

}  // namespace kuv
