// Marks on needle points and parameter points of the stitch display.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// The mark of one parameter point of a drawing object on the current DC, sized by `relativeZoom` (the zoom divided
// by the editing state's base zoom, 0 when that is too small); `offsetMode` adds the editing state's point offset.
void DrawParameterPointMark(BYTE offsetMode, const tagsu_dPOINT& point, tagDocEditState& state,
                            const tagSTITCH_PT& stitch, double relativeZoom);

}  // namespace kuv
