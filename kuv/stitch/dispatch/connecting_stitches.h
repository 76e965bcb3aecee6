// Connecting stitches: the runs that lead from one object, member or part to the next.
#pragma once

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv {

// The connecting run from `start` to `end` by the geometry kind of `kindRec` and the connection blocks of `parm`,
// appended to `out`.
void GenerateStitchesBetweenPoints(const tagxypoint& start, const tagxypoint& end, StitchPointList& out,
                                   tagGroupParamBlock& kindRec, tagStitchParamBlock& parm);

}  // namespace kuv
