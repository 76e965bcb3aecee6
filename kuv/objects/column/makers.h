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

}  // namespace kuv
