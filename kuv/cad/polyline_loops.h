// Cutting out the loops of an integer polyline where two of its segments cross.
#pragma once

#include "kuv/cad/int_point_list.h"

namespace kuv {

// Repeatedly finds the first crossing of two segments that are not neighbours (from the front against the back)
// and cuts the polyline there: an open one keeps the part without the loop, a closed one whichever of loop and rest
// encloses the larger area. Repeated points go first; polylines of 3 points or fewer stay as they are.
void RemovePolylineLoops(IntPointList& polyline, int closed);

}  // namespace kuv
