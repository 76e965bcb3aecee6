// Passes over a finished satin zigzag (legs end on role-6 points, travel runs are role 3): chosen legs sewn several
// times, and the two rails recovered from the legs actually made.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv::columnengine {

// Sews legs `repeat` times (an even count is raised by one, so the needle ends at the leg's far end; below 2 nothing
// changes): from the stitch `start` on (a negative start counts from 0), each leg A-B gets (repeat - 1) / 2 pairs
// (B, A) inserted before B; the next leg starts `interval` stitches on, travel runs passed over. A leg between two
// travel stitches is never repeated; a copied travel stitch becomes a leg point.
void RepeatSatinLegs(int start, int repeat, StitchPointList& stitches, int interval);

// Appends, for every pair of consecutive stitches at least one of which is a leg point, the first to `firstRail`
// and the second to `secondRail` (x and y only); stitches before a leg point that pair with none are passed over.
// The two rails always end with the same count.
void RecoverRailsFromLegs(const StitchPointList& stitches, DesignPointList& firstRail, DesignPointList& secondRail);

}  // namespace kuv::columnengine
