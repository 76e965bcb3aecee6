// The point of an integer segment nearest to a point, and the segment's end farthest from it.
#pragma once

#include "platform/base/geometry.h"

namespace kuv {

// `farDistance` and `farEnd`: the end farther from P (A when both are as far). `distance` and `nearest`: the foot
// of the perpendicular from P when it falls within the segment (rounded half away from zero), else the nearer end
// (A when both are as near).
void NearestPointOnIntSegment(const POINT& p, const POINT& a, const POINT& b, double& distance, double& farDistance,
                              POINT& nearest, POINT& farEnd);

}  // namespace kuv
