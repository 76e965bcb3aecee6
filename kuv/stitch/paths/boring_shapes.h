// The boring shape tools (rectangle, rhombus, ellipse, polygon and irregular polygon): boring points along their
// outlines and over their areas.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {

struct tagDocEditState;
struct tagEffectParamBlock;
struct tagStitchParamBlock;

// Appends the boring points of the line by the editing state's boring settings and shape list.
void GenerateStitchesSubtype7To10(tagStitchParamBlock& parm, StitchPointList& out, tagDocEditState* editState,
                                  DesignPointList& input, tagEffectParamBlock& settings);

}  // namespace kuv
