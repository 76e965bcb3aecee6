// A traced path refitted into a smooth curve run (kinds 0, 12 ... 12, 0) through a few of its points.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv {

// Divides the path into equal steps of about 5 (when its box is between 5 and 20 wide and high) or 20, and, when
// that gives at least 5 points, replaces `out` by the key points of a spline fit through them on an integer grid
// of 1/1000 (1/100 once the box reaches 20 in width or height). With fewer points `out` stays as it was.
void RefitCurvePath(const DesignPointList& in, DesignPointList& out);

}  // namespace kuv
