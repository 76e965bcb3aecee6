// Tatami needle placement over rows given directly: the legs of an underlay, alternately on one rail and the
// other, filled with needle points every stitch length at the row-to-row phase pattern of a tatami fill.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine {

// Walks the forward rows F into `result`, copies that much of `result` onto `first`, then walks the backward rows
// K from their last point, continuing the phase, and puts what they give after F's part so that it reads
// forwards. The tip type of the tatami record decides the rows: chisel (disjoint pairs, every other one a return
// row without its ends), square (every pair a row, phased from its shift against the previous row) or pointed
// (every consecutive pair). Points that are output keep all their fields; needle points are new. Nothing for two
// empty lists, an offset or tip type outside 0 to 2, or a stitch length or minimum that is not usable (a length
// of zero or less, or not finite, would otherwise never end a row).
void StitchTatamiRows(StitchPointList& first, const tagStitchParamBlock& param, const StitchPointList& forwardRows,
                      const StitchPointList& backwardRows, StitchPointList& result);

}  // namespace kuv::columnengine
