// Tatami columns that take the flexible split: the two satin parts of a two-rail column are sewn as tatami rows,
// each row recorded as a leg for the split, and afterwards the needle points crowding a leg's ends are trimmed.
#pragma once

#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine {

// Appends part 1 as tatami rows, then the second travel run, then part 2 walked from its end (inserted after the
// point that ended out before it, so it reads forwards), recording each row as a leg (phase 0 for part 1, 1 for
// part 2; the odd flag as the row toggle says). Nothing when both parts have fewer than two points, for an offset
// type other than 0 to 2, or a stitch length that is not positive and finite.
void FillTatamiColumnLegs(const StitchPointList& part2, GroupIndexList& legs, const StitchPointList& part1,
                          const StitchPointList& secondTravelRun, const tagStitchParamBlock& param,
                          StitchPointList& out);

// Removes the stitches inside each leg that lie within minLength of the leg's first or last stitch.
void TrimLegEnds(const GroupIndexList& legs, StitchPointList& list, double minLength);

}  // namespace kuv::columnengine
