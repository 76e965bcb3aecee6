// A two-rail column entered and left at chosen rungs is sewn in four pieces: a travel run from the entry rung to
// one end, the first satin part from there back to the exit rung (carried a few stitches past it), a travel run on
// to the other end, and the second satin part from that end back to the exit rung. The travel runs follow the
// column's centre line, so the satin covers them.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/column_entry_exit.h"

namespace kuv::columnengine {

// The satin parts (leg stitches by EmitUnderlayStitches). With the split on: the part from the column end nearer
// the entry up to the exit rung, entry-side rail first on every rung, carried on by `overlap` stitches (none when
// entry and exit share an end rung), and the part from the other end back to the exit rung, other rail first; a
// second part of one stitch is dropped. With the split off the second part is the whole column from its last rung
// to its first, first rail first. Rails of different lengths, or empty, give nothing.
void BuildColumnSatinParts(const DesignPointList& firstRail, const DesignPointList& secondRail,
                           const tagStitchParamBlock& params, const RailEntryExit& entryExit, int overlap,
                           StitchPointList& firstPart, StitchPointList& secondPart, INT split);

// The two travel runs of the split (travel stitches, steps no longer than `travelLength`): from the entry rung
// along the rung midpoints to the column end the first part starts from, and from where the first part ends to the
// other end. Neither repeats the satin stitch at its far end, nor the second its start; a run shorter than one step
// keeps its start and its half-way point. Nothing with the split off, rails of different lengths or fewer than two
// rungs, or a travel length that is not positive and finite.
void BuildColumnTravelRuns(const DesignPointList& firstRail, const DesignPointList& secondRail,
                           const RailEntryExit& entryExit, int overlap, StitchPointList& firstRun,
                           StitchPointList& secondRun, INT split, double travelLength);

}  // namespace kuv::columnengine
