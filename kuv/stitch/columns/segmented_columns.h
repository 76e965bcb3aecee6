// Two-rail columns whose outline is cut into segments by the rail division of the line data: each segment sewn by
// its stitch type's segment worker, the corners between segments joined.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/types.h"

namespace kuv {

struct tagRailDivide;

// Appends the stitches of the column segment by segment, the rails cut at the division's index pairs.
void GenerateSegmentedRailColumn(BYTE stitchType, DesignPointList& input, tagGroupParamBlock& kindRec,
                                 tagEffectParamBlock& settings, tagStitchParamBlock& parm, StitchPointList& out,
                                 tagRailDivide& columnRec);

}  // namespace kuv
