// Small routines of the design content: which object kinds take part under the two display switches, the object
// under the cursor for the selection tool's hover, and trimming the loops with which a stitch run returns to its
// own start or end.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObject;
struct tagDocEditState;

// 1 unless the object's type is governed by a display switch that is off.
void IsKindEnabledBySwitch(CDrawObject& object, BYTE& enabled);
// 0 for no object; the stitch-mark switch for the types it governs; 1 otherwise.
void IsObjectKindVisibleInMode(CDrawObject* object, BYTE& visible);
// Stores as the editing state's hover node the first shown object whose box, widened by the pick distance, holds
// the cursor; the hover node stays when there is none.
void FindObjectNodeUnderCursor(CDesignContent& canvas, tagDocEditState& state);
// Removes the stitches with which the run comes back to its end point (before the end) and to its start point
// (after the start), saving the object's undo copy before the first removal. True when a loop was found.
bool RemoveEndLoops(tagDocEditState& state, CDrawObject& object, StitchPointList& list);

}  // namespace kuv
