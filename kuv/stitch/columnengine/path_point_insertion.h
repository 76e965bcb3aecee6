// A point put into a control-point path on the segment that starts at a given node.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// Inserts (x, y), with every other byte 0, right after `position`, which then names the new point.
void InsertPointIntoPath(double x, double y, POSITION& position, DesignPointList& path);

}  // namespace kuv::columnengine
