// The stitch cursor of the view's commands and keys: stepping through the design's needle points, jumping to
// object starts and colour changes, and the stitch total it runs over.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// The jumps of JumpStitchCursor, in the order of the current-stitch moves.
enum class StitchJump : INT {
  FirstStitch = 0,
  LastStitch = 1,
  NextObject = 2,
  PreviousObject = 3,
  NextColour = 4,
  PreviousColour = 5,
};

// Moves the cursor back (forward) by `count` stitches, clamped to the design; the stitched objects show whether
// they hold it, the view shows prompt 4, and the design is repainted when the index changed. True when it changed.
bool StepStitchCursorBack(tagDocEditState& state, INT count);
bool StepStitchCursorForward(tagDocEditState& state, INT count);

// Jumps the cursor; without a next or previous object start or colour change it goes to the last or first stitch.
// The colour jumps always repaint, the others only when the index changed. True when the index changed.
bool JumpStitchCursor(tagDocEditState& state, StitchJump jump);

}  // namespace kuv
