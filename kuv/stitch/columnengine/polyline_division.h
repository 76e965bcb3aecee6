// A polyline divided into equal steps, the first placed at a chosen distance from its start.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// Appends points along the polyline (measured as GetPathLength measures it): the first at `firstDistance`, the
// others every e = length / steps. Count mode: steps = count - 1 and the points are padded with copies of the
// polyline's end (or cut from the tail) to exactly `count`; a count below 2 gives the first point alone. Step mode:
// steps = floor(length / step + 0.5), so a polyline shorter than half a step places no step after the first
// distance. The end is added when the last placed point lies more than 1.0 from it. Role bytes: the first placed
// point and the last appended 0, the others 1; kind bytes 0. Nothing is appended for an empty polyline, a step that
// is not positive and finite (step mode), or a division into more points than a line may hold.
void DividePolylineEvenly(const DesignPointList& polyline, DesignPointList& out, int count, bool countMode, double step,
                          double firstDistance);

}  // namespace kuv::columnengine
