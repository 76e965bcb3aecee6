// The placement rectangle of the embroidery frame drawn over the design, with the marker at its anchoring corner.
#pragma once

namespace kuv {

struct tagDocEditState;

// Places the rectangle on the design extent by the placement mode, stores which edges it is anchored at, and draws
// it (red, 2 pixels) with a green cross at the marker on the editing state's current DC. The marker's pixel point
// becomes the placement's anchor unless the alternate marker is in use.
void DrawFramePlacement(tagDocEditState* state);

}  // namespace kuv
