// The E-stitch region fill (stitch type 5).
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// Appends the fill's needle points.
int FillRegionEStitch(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& context,
                      const tagStitchParamBlock& parm, StitchPointList& out);

}  // namespace kuv::regionfill
