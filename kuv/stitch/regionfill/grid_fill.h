// The grid fill (stitch type 7): two crossed layers of rows.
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
int FillRegionGrid(DesignPointList& outline, tagEffectParamBlock& context, tagGroupParamBlock& region,
                   const tagStitchParamBlock& parm, StitchPointList& out);

}  // namespace kuv::regionfill
