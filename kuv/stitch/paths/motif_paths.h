// The motif running-stitch tool on an adjust line: the line's motif repeated along the path, drawn from the
// motif's objects or from its strokes.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {

struct tagDocEditState;
struct tagGroupParamBlock;
struct tagStitchParamBlock;

// The motif made of design objects.
void GenerateStitchesKind3Subtype4(tagStitchParamBlock& parm, StitchPointList& out, tagDocEditState* editState,
                                   DesignPointList& input, tagGroupParamBlock& kindRec);
// The motif drawn as strokes.
void GenerateStitchesKind3Subtype4Multi(tagStitchParamBlock& parm, StitchPointList& out, tagDocEditState* editState,
                                        DesignPointList& path, tagGroupParamBlock& kindRec);

}  // namespace kuv
