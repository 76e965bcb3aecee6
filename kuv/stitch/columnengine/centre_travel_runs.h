// The travel runs of a satin column split at its exit: along the column's centre line, from the entry leg to the
// end of the column where the first part starts, and from where the first part ends to the column's other end,
// where the last part starts. The satin sewn over them covers them.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/columnengine/satin_entry_exit.h"

namespace kuv::columnengine {

// Builds both runs as travel stitches (role 3) in steps of at most `step`, along the midpoints of the two rung
// lists: the entry run from the entry stitch to the column end the first part starts from, the exit run from the
// stitch the first part ends on (the exit walked on by `overlap` stitches, travel stitches passed over) to the
// other end. Neither run repeats the stitches at its ends; a run that would have no stitches between them stays
// empty, as do both for a step that is not positive and finite.
void BuildCentreTravelRuns(const DesignPointList& rungs1, StitchPointList& entryTravel, const StitchPointList& satin,
                           const SatinEntryExit& entryExit, int overlap, const DesignPointList& rungs2,
                           StitchPointList& exitTravel, double step);

}  // namespace kuv::columnengine
