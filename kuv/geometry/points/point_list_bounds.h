// The extreme coordinates of a point list, and the foot of a perpendicular on a segment in integer coordinates.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/geometry.h"

namespace kuv {

// The largest y, largest x, smallest x and smallest y of the points; all four 0 for an empty list.
void PointListBounds(const DesignPointList& list, double& maxY, double& maxX, double& minX, double& minY);

// The foot of the perpendicular from `point` to the line through the two segment ends, rounded to integers; the
// point itself when the ends coincide or the point lies on the line.
void PerpendicularFoot(const POINT& start, const POINT& point, const POINT& end, POINT& foot);
// In integer coordinates (hundredths of a design unit in the outline snaps): 0 when the point lies outside both
// the x and the y range of the segment, or its foot lies outside either range; otherwise 1 with the foot and the
// distance from the point to the foot divided by 100.
INT DistanceToSegment(const POINT& start, const POINT& end, const POINT& point, POINT& foot, double& distance);

}  // namespace kuv
