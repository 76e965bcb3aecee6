// Runs of spline points (kinds 12 and 16) expanded into smooth curves through the points.
#pragma once

#include "kuv/geometry/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// Expands the run of spline points that starts at `position` (the point after `start`) in the output form `form`;
// form 0 appends the curve from `start` through the run to `out`. On return `position` is the first point the
// caller's walk must still take (null when the path is used up). `target` is what forms other than 0 deliver into;
// `stop` ends the gathering once examined; `closingPoint` is the point appended after the run of a closed path;
// `secondFamily` says the run is made of kind-16 points; `length` is the step of the calculation-point form.
void ExpandPathToPoints(POSITION& position, const DesignPointList& path, DesignPointList& out,
                        const tagsu_dPOINT& start, void* target, BYTE form, BYTE closed, int drawingValue,
                        POSITION stop, POSITION closingPoint, BYTE secondFamily, double length);

}  // namespace kuv
