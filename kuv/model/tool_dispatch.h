// The dispatchers of the input tools: each hands a mouse or key event to the tool of the editing state's tool
// mode and answers the event's result.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

INT OnToolButtonDown(tagDocEditState& state);
INT OnToolSecondButtonDown(tagDocEditState& state);
INT OnToolButtonUp(tagDocEditState& state);
INT OnToolSecondButtonUp(tagDocEditState& state);
// The edge-scroll code; -1 when the view should not scroll.
INT OnToolMouseMove(tagDocEditState& state);
// The key is in the editing state's key code.
INT OnToolKeyDown(tagDocEditState& state);

}  // namespace kuv
