// Joining the partial needle-point lists of the stitch type workers.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv::columnengine {

// Appends a copy of every needle point of the source, all fields, to the destination's tail in order. The source
// may be the destination itself: its points as they were are appended once.
void AppendStitchPtList(const StitchPointList& source, StitchPointList& destination);

}  // namespace kuv::columnengine
