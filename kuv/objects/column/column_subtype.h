// The sub-type byte of the column parameter record that the opposite-edge, double-edge and centre-line objects keep.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;

// The byte inside the object's column parameter record; null for an object that keeps none.
BYTE* GetColumnSubtypeByte(CDrawObject& object);

}  // namespace kuv
