// The travel runs of two-rail tatami and texture columns: laid half a millimetre inside a rail (the rows sewn over
// them cover them), from the entry rung to the end where the first run of rows begins, and from the exit rung to
// the other end, where the second run of rows begins.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/column_entry_exit.h"

namespace kuv::columnengine {

// Settles the entry and exit rungs as FindRailEntryExit does, writing only the fields it chooses, then appends
// both runs as travel stitches in steps of about `travelLength`. The first run goes from the entry rung away from
// the exit to the column end, inside the entry's rail; the second from the exit rung to the other end inside the
// exit's rail, and when entry and exit lie on the same rail on across to that end's rung point inside the other
// rail. Nothing for an empty first rail or rails of different lengths; a travel length that is not positive and
// finite settles the rungs and lays no runs.
void BuildTatamiTravelRuns(StitchPointList& firstRun, const DesignPointList& secondRail,
                           const DesignPointList& firstRail, const tagGroupParamBlock& geometry,
                           StitchPointList& secondRun, RailEntryExit& entryExit, double travelLength);

}  // namespace kuv::columnengine
