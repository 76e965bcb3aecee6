// A densely sampled smooth curve through a run of points: parabolic pieces around each point sharing the tangents
// of a chord-length system.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

// Appends the curve through the `count` points (shifted by the offset) to `out`, with bytes 0. Points closer than
// 2 to the point kept before them are removed from the array first. With fewer than three points left the points
// themselves are appended.
void InterpolateSmoothCurve(int count, tagxypoint* points, DesignPointList& out, double offsetX, double offsetY);

}  // namespace kuv
