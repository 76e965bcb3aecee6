// Measuring control-point paths along their chords, and placing points along a direction.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// Writes 0, then for two points or more the sum of the distances between consecutive points. A Bezier control point
// (kind 3) is passed over: the distance runs from the point before it to the point after it. A path that ends in a
// control point is measured up to that point.
void GetPathLength(const DesignPointList& path, double& length);

// out = from + (towards - from) * distance / |towards - from|, not clamped to the segment; true. For points at most
// 1e-6 apart: false, with out = from only when the distance is below 1e-6 (otherwise out is left). Only x and y of
// out are written.
bool PointAtDistanceTowards(const tagsu_dPOINT& from, const tagsu_dPOINT& towards, double distance, tagsu_dPOINT& out);

}  // namespace kuv::columnengine
