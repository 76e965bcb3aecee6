// Direction angles in degrees along divided paths, and the per-point step between two directions.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

// The direction of A seen from B, turned by 180 degrees (so the direction from A to B), in (0, 360]: a direction
// along +x gives 360.
double DirectionAngleDegrees(const tagxypoint& a, const tagxypoint& b);
// The same angle in [0, 360): a direction along +x gives 0.
double DirectionAngleDegreesB(const tagxypoint& a, const tagxypoint& b);

// The angular span from `start` to `end` over `count` points; `step` receives the span per point (divided by the
// count below 3, else by count - 2; 0 for no points), signed by the turn. `third`, when not -1000, is the direction
// after the end and lets the span run across the +x direction.
double AngleStepBetween(double start, double end, double& step, double third, int count);

// Appends the points of the polyline divided at `step` (the first point, then equal steps) to the list and gives
// them directions: the first new point the direction from the list's former last point (when there was one), the
// following points directions interpolated evenly, in single precision, from that of the first new step to that of
// the last step of the list.
void DivideWithDirectionAngles(CalPointList& points, const DesignPointList& polyline, double step);

}  // namespace kuv
