// The entries through which the column-type geometry kinds reach their stitch workers.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv {

struct tagDocEditState;

// Appends the stitches of a centre line widened to a column (geometry kind 4) by the block's stitch type; true
// only when stitch type 19 ran.
bool GenerateStitchesKind4(tagStitchParamBlock& parm, tagEffectParamBlock& settings, DesignPointList& input,
                           tagDocEditState* editState, tagGroupParamBlock& kindRec, StitchPointList& out);

}  // namespace kuv
