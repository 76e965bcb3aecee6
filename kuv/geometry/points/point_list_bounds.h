// The extreme coordinates of a point list.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv {

// The largest y, largest x, smallest x and smallest y of the points; all four 0 for an empty list.
void PointListBounds(const DesignPointList& list, double& maxY, double& maxX, double& minX, double& minY);

}  // namespace kuv
