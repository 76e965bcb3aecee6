// The needle points of a tatami column between two rails. Along every row (and, for the chisel and square tips,
// every return row between two rows) a needle point falls every stitch length, starting at a phase that the
// offset sequence moves from row to row, so the needle holes of neighbouring rows form the chosen pattern.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/column_entry_exit.h"

namespace kuv::columnengine {

// Appends, after the first travel run the caller put in `out`: the rows from one end of the column to the exit
// rung, the second travel run, then the rows from the other end back to the exit rung. The outer rails are the
// rails before the rail effects moved them, at half the row spacing for the chisel and square tips. With a random
// share, steps are shortened at random (the process-wide generator, not seeded here), never below a hundredth of
// the stitch length. Nothing for rails of different lengths, an empty first rail, an offset type other than 0 to
// 2, or a stitch length (or, for the dividing line, a row spacing) that is not positive and finite.
void FillTatamiTwoRailColumn(const DesignPointList& firstRail, const DesignPointList& secondRail,
                             const DesignPointList& outerFirst, const DesignPointList& outerSecond,
                             const StitchPointList& secondTravelRun, const tagStitchParamBlock& param,
                             const RailEntryExit& entryExit, StitchPointList& out);

}  // namespace kuv::columnengine
