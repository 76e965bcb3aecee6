// Connecting stitches: the runs that lead from the last stitch of one object, member or part to the first stitch
// of the next, as running stitches or jumps, with a trim and lock stitches where the connection leaves an object.
#pragma once

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv {

// The connection between the start and end stitch records of `kindRec` (geometry kind 0 between objects, 1 inside
// an object) by the connection blocks of `parm`, appended to `out`. In Quilting mode a jump connection shorter
// than the quilting minimum link length becomes one move of two jumps.
void GenerateStitchesDefaultKind(const tagGroupParamBlock& kindRec, const tagStitchParamBlock& parm,
                                 StitchPointList& out);
// The same without the Quilting hand-over, from `start` to `end`.
void GenerateStitchesBetweenPoints(const tagxypoint& start, const tagxypoint& end, StitchPointList& out,
                                   tagGroupParamBlock& kindRec, tagStitchParamBlock& parm);

}  // namespace kuv
