// The preview of moving an object's marked stitches in stitch editing.
#pragma once

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Draws every run of marked stitches shifted by the object's move offset, joined to the unmoved stitches before and
// after it, and a mark on each shifted stitch; then keeps the offset as the pending stitch offset, so that drawing
// again in inverting mode erases this preview.
void DrawMovedMarkedStitches(tagDocEditState& state, CDrawObject& object);

}  // namespace kuv
