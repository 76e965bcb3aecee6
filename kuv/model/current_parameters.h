// The current input parameters and the selected objects: the panes' edited parameters go into the selection.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagStitchParmSet;

// Carries the edited parameters (`given`, or the current set when null) into the selected objects (any object when
// `selectedOnly` is false) as one undo step; mode 100 carries the edit into every selected object. 1 when a step
// was filed, else 0.
INT ApplyCurrentParameters(tagDocEditState& state, bool selectedOnly, BYTE mode, tagStitchParmSet* given);
// Carries the current line effect into the first selected manual or adjust object, as one undo step.
void ApplyLineEffect(tagDocEditState& state);

}  // namespace kuv
