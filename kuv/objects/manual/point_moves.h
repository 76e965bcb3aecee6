// Control-point moves of the manual line and the centre line.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Sets the control point whose index the editing state holds (when it exists) to the editing state's edited point.
void MoveManualLineControlPoint(CDrawObject& object, tagDocEditState& state, BYTE noRedraw);
// The same for the centre line.
void MoveMiddleLineControlPoint(CDrawObject& object, tagDocEditState& state, BYTE noRedraw);

}  // namespace kuv
