// Control-point paths flattened into polylines.
#pragma once

#include "kuv/geometry/design_point.h"

namespace kuv {

// Appends the polyline of a chain of cubic Bezier pieces (anchor, control, control, anchor, control, control,
// anchor ...) flattened to within the tolerance; the chain is only read.
void FlattenBezierPath(const DesignPointList& chain, double tolerance, DesignPointList& out);

}  // namespace kuv
