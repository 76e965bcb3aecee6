// The simulated display in Quilting mode on a multi-needle machine: every stitch is shown as the head sews it,
// once per needle of each needle row and once per copy down the machine.
#pragma once

#include "kuv/geometry/points/stitch_point.h"

namespace kuv {

struct tagDocEditState;
struct tagQuiltMachineParm;

// The document's machine set-up while the simulated display draws in Quilting mode for a multi-needle machine;
// null otherwise (the stitches are then drawn as sewn thread).
const tagQuiltMachineParm* QuiltingHeadInUse(const tagDocEditState& ctx);

// The segment p-c (design units) on the editing state's line DC: row by row (the first in the DC's pen, the second
// and third in the needle row colours), each row's letters shifting it right by their place times the needle
// spacing (R and T by the left-right spacing more), each shifted copy repeated `repeat` apart down the machine for
// every cycle; the rows lie their row spacing apart.
void DrawQuiltingHeadSegment(tagDocEditState& ctx, const tagQuiltMachineParm& head, double repeat,
                             const tagSTITCH_PT& p, const tagSTITCH_PT& c);

}  // namespace kuv
