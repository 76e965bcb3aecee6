// Calculation points at an even spacing along a polyline.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// Appends the polyline's first point, then n points at equal arc-length steps of L / n along it, where
// n = floor(L / step + 0.1667 + 0.5), at least 1 (so the last point lands on the last vertex). Only x and y are
// read; the new points have zero bytes and the unset value. An empty polyline appends nothing, a length of 0 (or a
// step that is not positive) only the first point. With `angleMode` 1 and a polyline of exactly two points, every
// point appended here carries the direction of the line in degrees: a line drawn towards +x gives 180.
void DividePolylineToCalPoints(CalPointList& out, BYTE angleMode, const DesignPointList& polyline, double step);

}  // namespace kuv
