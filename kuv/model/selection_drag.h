// The start and end of a mouse drag of the selected objects through the design frame.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Starts the drag at the press point with the press flags; nothing without a selection or while a drag runs.
void BeginSelectionDrag(tagDocEditState& state, POINT point, UINT flags);
// Ends the drag: the selected objects redraw and finish, the tool returns to plain selection, the cursor is free.
void EndSelectionDrag(tagDocEditState& state);

}  // namespace kuv
