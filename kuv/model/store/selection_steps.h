// Steps of the selection and the stitch cursor that the tool dispatch ends its events with.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// The status texts of the selection: tool state and prompt for the first selected object, or none.
void UpdateSelectionStatus(tagDocEditState& state);
// Moves the stitch cursor back or forward by `count` needle points, clamped to the design's stitches.
void StepStitchCursorBack(tagDocEditState& state, INT count);
void StepStitchCursorForward(tagDocEditState& state, INT count);

}  // namespace kuv
