// The curve anchor before a point of a column edge: where a smooth curve entered the piece that the point starts,
// used as the incoming reference when the curve's control points are computed.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv {

// Walking back from the point before `node`: the first point of kind 1 or 2 (copied into `out`) and its position;
// null at a point of kind 0 or at the head of the list, with `out` left alone. Other kinds are passed over.
POSITION FindFirstMarkedPoint(const DesignPointList& list, POSITION node, tagsu_dPOINT& out);

}  // namespace kuv
