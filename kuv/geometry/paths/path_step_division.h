// Points spaced along a control-point path piece by piece, so that the path's vertices stay among them.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv {

// Appends the points of the path divided piece by piece at about `step`: each straight piece, Bezier piece, arc
// through three points or ellipse (which ends the path) is flattened and divided into round(L / step + 0.1667)
// equal parts (at least one). A piece's first point is left out when it repeats the point appended last. A step
// that is not positive and finite appends nothing.
void DividePathAtStep(const DesignPointList& path, DesignPointList& out, double step);

}  // namespace kuv
