// The sequin fill of a closed outline drawn with the sequin-fill tool: rows of sequins across the outline.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {

struct tagDocEditState;
struct tagEffectParamBlock;
struct tagGroupParamBlock;

// Appends the sequin rows of the oriented outline by the editing state's sequin-fill settings.
void FillOutlineWithSequins(StitchPointList& out, tagDocEditState* editState, const DesignPointList& outline,
                            tagGroupParamBlock& kindRec, tagEffectParamBlock& settings);

}  // namespace kuv
