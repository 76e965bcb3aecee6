// The basic shape objects, made new for the drawing tools and for conversion between object classes.
// Each answers null when the object cannot be made; callers treat that as a failed allocation.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

CDrawObject* NewDrawEllipse(tagDocEditState& state, BYTE flag);
CDrawObject* NewDrawRect(tagDocEditState& state);
CDrawObject* NewDrawImage(tagDocEditState& state);
CDrawObject* NewDrawPolyline(tagDocEditState& state, BYTE flag);

// The polyline tool's set-up of a new polyline from the editing state's current settings.
void SetUpPolylineFromEditState(CDrawObject& polyline, tagDocEditState& state);

}  // namespace kuv
