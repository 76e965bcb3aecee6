// The text object, made new for the drawing tools and for conversion between object classes.
// Each answers null when the object cannot be made; callers treat that as a failed allocation.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

CDrawObject* NewFontLine(tagDocEditState& state);

}  // namespace kuv
