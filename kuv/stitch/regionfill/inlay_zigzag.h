// The zigzag tack-down of the inlay fill: needle points alternating between a line inside and a line outside the
// contour, at half the zigzag spacing along it.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagGroupParamBlock;
}

namespace kuv::regionfill {

// The contour flattened and resampled every half spacing from its first point; every (count + 2)-th place, the
// first included, takes the inner line's point, every other place the outer line's. The line on side 1 lies at the
// inner share of the width, the one on side 0 at the rest; which of them is inside is tested. A spacing that is not
// positive and finite sews nothing.
void LayInlayZigzag(const DesignPointList& contour, const tagGroupParamBlock& region, StitchPointList& out);

// True when the point lies inside the polygon of the points or on its edge.
bool IsPointInOrOnPolygon(const DesignPointList& polygon, const tagsu_dPOINT& point);

}  // namespace kuv::regionfill
