// Whether a segment crosses the edges of a box.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// All coordinates times 1000, rounded half away from zero; the segment start-end is tested against the box's four
// edges in turn. At the first edge it crosses the box centre goes into `centre` and the answer is 1; else 0 and
// `centre` stays.
INT SegmentCrossesBoxEdges(const tagsu_dPOINT& start, const tagsu_dBOX& box, const tagsu_dPOINT& end,
                           tagsu_dPOINT& centre);

}  // namespace kuv
