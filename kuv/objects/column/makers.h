// The opposite-edge and double-edge column objects (without a template), made new for the drawing tools and for
// conversion between object classes. Each answers null when the object cannot be made; callers treat that as a
// failed allocation.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

CDrawObject* NewOppositeLine(tagDocEditState& state);
CDrawObject* NewTwainLine(tagDocEditState& state);

// Continue the quick input of a column whose quick-input state is 2 or more (the opposite-edge line: state 2 takes
// the first point, 3 the second and finishes as with Enter).
void QuickInputOppositeLine(tagDocEditState& state, CDrawObject& oppositeLine);
void QuickInputTwainLine(tagDocEditState& state, CDrawObject& twainLine);

}  // namespace kuv
