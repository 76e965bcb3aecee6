// The adjust line in its special mode: a patch between four corners sewn along its outline, then across it on the
// rungs between its two pairs of rails.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {

struct tagDocEditState;

// Appends the patch of the editing state's special-mode record: the outline, side by side in the order of the
// rails' side codes; then, when the U rails and the V rails each have equal point counts, the U rungs and (when V
// rail one's side code is 1) the V rungs, each rung through its crossings with the other pair's rungs.
void GenerateStitchesKind3Special(StitchPointList& out, tagDocEditState* editState);

}  // namespace kuv
