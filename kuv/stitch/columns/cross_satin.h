// The cross satin of a three- or five-point figure (geometry kind 9): the outline divided into an odd number of
// equal steps, the needle going to and fro between a point and the point half-way round, both moving on one step
// at a time.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv {

// Three points are the ellipse they define; any other count a polyline. Every stitch has role 6. The satin
// spacing of the block divides the outline; a spacing or an outline length that is not positive and finite makes
// nothing.
void GenerateCrossSatinKind9(StitchPointList& out, const DesignPointList& input, const tagGroupParamBlock& kindRec,
                             const tagStitchParamBlock& parm);

}  // namespace kuv
