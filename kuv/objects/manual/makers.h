// The manual and centre line objects, made new for the drawing tools and for conversion between object classes.
// Each answers null when the object cannot be made; callers treat that as a failed allocation.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

CDrawObject* NewManualLine(tagDocEditState& state, BYTE flag);
CDrawObject* NewMiddleLine(tagDocEditState& state);

}  // namespace kuv
