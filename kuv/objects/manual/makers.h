// The manual and centre line objects, made new for the drawing tools and for conversion between object classes.
// Each answers null when the object cannot be made; callers treat that as a failed allocation.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

CDrawObject* NewManualLine(tagDocEditState& state, BYTE flag);
CDrawObject* NewMiddleLine(tagDocEditState& state);

// The manual-line set-up: subtype from the current stitch-type code, parameters, effects, the raw cursor taken.
void SetUpManualLineFromEditState(CDrawObject& manualLine, tagDocEditState& state);
// Continues the quick input of a centre line whose quick-input state is 2 or more.
void QuickInputMiddleLine(tagDocEditState& state, CDrawObject& middleLine);

}  // namespace kuv
