// Branched paths (geometry kind 10): a main path with side branches, each branch sewn out and back.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::columnengine {

// Appends the stitches of the branched path given by the geometry's groups over `points`.
void GenerateStitchesKind10(tagGroupParamBlock& geometry, StitchPointList& stitches, const DesignPointList& points,
                            const tagStitchParamBlock& parameters);

}  // namespace kuv::columnengine
