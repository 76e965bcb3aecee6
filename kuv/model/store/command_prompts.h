// The status texts the selection and stitch-cursor commands ask the view to show (message 216 with code 2 for a
// prompt, 3 for a tool state); nothing without a view.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

void SendCommandPrompt(tagDocEditState& state, INT prompt);
void SendCommandToolState(tagDocEditState& state, INT toolState);

}  // namespace kuv
