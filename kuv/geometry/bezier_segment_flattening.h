// Four-point Bezier segments flattened into polylines.
#pragma once

#include <cstdint>
#include <span>

#include "kuv/geometry/design_point.h"

namespace kuv {

// Appends the flattened curve of a segment of exactly four points (any other count appends nothing); the appended
// points have mark and kind 0. The work is done in tenths of a unit from the segment's minimum corner.
void FlattenBezierSegment(const DesignPointList& segment, double tolerance, DesignPointList& out);

// Appends the flattened control points given in tenths from the origin, converted back to design units; mark 1
// when `mark` is set. The tolerance is in tenths.
void AppendFlattenedBezier(DesignPointList& out, double originX, double originY, BYTE mark,
                           std::span<const std::int32_t, 8> tenths, double tolerance);

}  // namespace kuv
