// The adjust and inlay line objects, made new for the drawing tools and for conversion between object classes.
// Each answers null when the object cannot be made; callers treat that as a failed allocation.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

CDrawObject* NewAdjustLine(tagDocEditState& state);
CDrawObject* NewInlayLine(tagDocEditState& state);

// The adjust-line set-up from the editing state's current line parameters (the boring settings of new objects
// among them).
void InitAdjustLineFromCurrentParams(CDrawObject& adjustLine, tagDocEditState& state);

}  // namespace kuv
