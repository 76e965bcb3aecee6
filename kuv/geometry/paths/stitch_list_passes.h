// Passes over a needle-point list that change one field of every point.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {

// A plain stitch (no function code, stitch kind 0) marked by sub-code 1 gets sub-code 0; everything else stays.
void ClearSplitMarkOfPlainStitches(StitchPointList& stitches);

// Moves every point by (dx, dy), keeping its attributes; nothing for a null list.
void OffsetStitchList(StitchPointList* stitches, double dx, double dy);

}  // namespace kuv
