// Four-point Bezier segments flattened into polylines.
#pragma once

#include "kuv/geometry/design_point.h"

namespace kuv {

// Appends the flattened curve of a segment of exactly four points (any other count appends nothing); the appended
// points have mark and kind 0.
void FlattenBezierSegment(const DesignPointList& segment, double tolerance, DesignPointList& out);

}  // namespace kuv
