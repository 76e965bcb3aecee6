// The display filter of the editing state: per-kind display flags, the colour show list and the layer table decide
// whether an object is shown.
#pragma once

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// True when the filter keeps the object out of the display.
bool IsFilteredFromDisplay(const tagDocEditState& state, CDrawObject& object);

}  // namespace kuv
