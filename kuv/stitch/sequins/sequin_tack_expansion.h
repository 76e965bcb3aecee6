// The sequin tack expansion: every sequin drop of a finished stitch list becomes the needle path that holds the
// sequin, by the sequin schemes of the effect block.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv {

// Expands the sequin drops (stitch kind 3) of a non-empty list in place.
void PostProcessStitchList(StitchPointList& stitches, const tagEffectParamBlock& settings);

}  // namespace kuv
