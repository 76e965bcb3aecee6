// The extreme coordinates of a point list, and the foot of a perpendicular on a segment in integer coordinates.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/geometry.h"

namespace kuv {

// The largest y, largest x, smallest x and smallest y of the points; all four 0 for an empty list.
void PointListBounds(const DesignPointList& list, double& maxY, double& maxX, double& minX, double& minY);

// The foot of the perpendicular from `point` on the segment, all in integer coordinates (hundredths of a design
// unit in the outline snap). 0 when the point lies outside the segment's extent in both axes or the foot lies
// outside the segment's extent; otherwise 1 with the foot (rounded) and the distance from the point to the foot
// divided by 100. A segment of one point has that point as its foot.
INT PerpendicularFootOnSegment(const POINT& start, const POINT& end, const POINT& point, POINT& foot,
                               double& distance);

}  // namespace kuv
