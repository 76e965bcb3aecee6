// The texture pattern pressed into column stitches: wherever a long stitch of a column crosses a line of a
// stamped copy of the texture, a needle point is put on it.
#pragma once

#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv {

// Cuts the stitch groups (first and last stitch of each long stitch) of `stitches` in place by the texture of the
// parameter block.
void ApplyTextureToColumnStitches(const tagStitchParamBlock& params, StitchPointList& stitches,
                                  const GroupIndexList& groups);

}  // namespace kuv
