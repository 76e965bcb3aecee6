#include "kuv/geometry/direction_angles.h"

#include <cmath>

namespace kuv {

double DirectionAngleDegrees(const tagxypoint& a, const tagxypoint& b) {
  double angle = std::atan2(a.y - b.y, a.x - b.x) * 180 / kPi;
  if (angle < 0) angle += 360;
  angle += 180;
  if (angle > 360) angle -= std::trunc(angle / 360) * 360;
  return angle;
}

double AngleStepBetween(double start, double end, double& step, double third, int count) {
  constexpr double kUnset = -1000.0;
  const int divisor = count < 3 ? count : count - 2;
  const auto per = [&](double span) { return divisor > 0 ? span / divisor : 0.0; };
  const bool hasThird = third != kUnset;
  if (start > 180 && start < 360 && end > 0 && end < 180 && hasThird && third > 180 && third < 360 &&
      start < third) {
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

}  // namespace kuv
