// The current stitch: held as the editing state's 1-based global index and as the content's position (object,
// part, index in the part); these routines keep the two in step.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
struct tagDocEditState;

// Clamps the current index to the design's stitches, moves the content's position onto it, repaints the stitches
// between the previous and the new current stitch and moves the current-stitch mark.
void UpdateCurrentStitchPosition(CDesignContent& canvas, tagDocEditState& state);

// The colour index in effect just before the object numbered `number` is sewn, and where sewing continues after
// it; -1 when the object has no such neighbour.
INT GetColorBeforeObject(CDesignContent& canvas, tagDocEditState& state, INT number);
INT GetColorAfterObject(CDesignContent& canvas, tagDocEditState& state, INT number);

}  // namespace kuv
