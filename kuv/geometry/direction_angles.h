// Direction angles in degrees along divided paths, and the per-point step between two directions.
#pragma once

#include "kuv/geometry/planar_primitives.h"

namespace kuv {

// The direction from A to B in degrees, in (0, 360]: a direction along +x gives 360.
double DirectionAngleDegrees(const tagxypoint& a, const tagxypoint& b);

// The angular span from `start` to `end` over `count` points; `step` receives the span per point (divided by the
// count below 3, else by count - 2; 0 for no points), signed by the turn. `third`, when not -1000, is the direction
// after the end and lets the span run across the +x direction.
double AngleStepBetween(double start, double end, double& step, double third, int count);

}  // namespace kuv
