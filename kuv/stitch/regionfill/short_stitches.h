// The last step of the motif and grid fills: stitches that are too short lose one of their two needle points, the
// one of the less important point type.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv::regionfill {

// Walks the whole list (whatever it held before the fill) and drops a point of every stitch shorter than
// `length` - 0.01 from the last point kept. By type byte, 6 outranks 4, 4 outranks 5, and 5 every other type: the
// lower-ranked point goes, the later one on a tie. A kept type-6 point removes the close points after it in pairs.
void RemoveShortStitches(StitchPointList& stitches, double length);

}  // namespace kuv::regionfill
