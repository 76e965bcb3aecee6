// Measuring control-point paths along their chords.
#pragma once

#include "kuv/geometry/design_point.h"

namespace kuv::columnengine {

// Writes 0, then for two points or more the sum of the distances between consecutive points. A Bezier control point
// (kind 3) is passed over: the distance runs from the point before it to the point after it. A path that ends in a
// control point is measured up to that point.
void GetPathLength(const DesignPointList& path, double& length);

}  // namespace kuv::columnengine
