// Control-point moves of the polyline and adjust-line objects.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Sets the control point whose index the editing state holds (when it exists) to the editing state's edited point.
void MovePolylineControlPoint(CDrawObject& object, tagDocEditState& state, BYTE noRedraw);

}  // namespace kuv
