// Crossing points of two integer polylines.
#pragma once

#include "kuv/cad/int_point_list.h"

namespace kuv {

// `out` becomes the points where segments of A meet segments of B (single crossings, end-to-end touches and the
// ends of shared stretches), in the order of A's segments and then B's, without consecutive repeats. Answers their
// count. `out` may be one of the inputs.
int IntersectPolylines(const IntPointList& a, IntPointList& out, const IntPointList& b);

}  // namespace kuv
