// Keeping the cursor inside the view while the mouse drags.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// With `confine` the cursor is clipped to the view's client area (screen coordinates), without it released; then
// the view hears message 220 with lParam 1 (`suspendKeys`: shortcuts off during the drag) or 0. Tools call it with
// both flags set when a drag starts and both clear when it ends. Nothing happens without a view.
void ConfineCursorToView(tagDocEditState& state, BYTE confine, BYTE suspendKeys);

}  // namespace kuv
