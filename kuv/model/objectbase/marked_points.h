// Deleting the marked points of an outline so that no Bezier or arc is left incomplete.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// Removes every node with mark 1 in the range first..last (both included), by its kind: a plain point alone (the
// last one also takes the dangling control and arc points before it); a Bezier start with its control points, or,
// inside the range, merged into the piece before it; an arc start with its middle; an arc middle alone, its start
// becoming a plain point. `first` and `last` follow the surviving range (both null when none is left); with
// `wasClosed` a closed curve left with too few points goes entirely. True when a node was removed.
bool DeleteMarkedPoints(DesignPointList& list, POSITION& first, POSITION& last, BYTE wasClosed);

}  // namespace kuv
