// The compound fill and combined objects, made new for the drawing tools and for conversion between object classes.
// Each answers null when the object cannot be made; callers treat that as a failed allocation.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

CDrawObject* NewSunkenLine(tagDocEditState& state);
CDrawObject* NewUniteLine(tagDocEditState& state);

// Continues the quick input of a compound fill whose quick-input state is 2 or more.
void QuickInputSunkenLine(tagDocEditState& state, CDrawObject& sunkenLine);

}  // namespace kuv
