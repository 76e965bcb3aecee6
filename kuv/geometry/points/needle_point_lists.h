// Needle-point lists made from design points, and the jump clean-up of plain stitches.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {

// Appends one default needle point (attributes 0, angle unset) per design point, with its x and y, in order.
void PointListToStitchList(const DesignPointList& points, StitchPointList& stitches);

// A stitch whose jump byte is 1 and whose function code and stitch kind are both 0 gets jump byte 0.
void ClearPlainStitchJumps(StitchPointList& stitches);

}  // namespace kuv
