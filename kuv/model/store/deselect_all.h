// Deselecting every object but one, with the tool and view refresh that follows, and the refresh of the objects
// for the editing mode.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Deselects every selected object except `keep` (null keeps none). When anything was selected the view's tool value
// follows the kept object and the view hears 219 (with `message`) or 222; with `refreshFrame` the frame is rebuilt
// from the selection. True when anything was selected.
bool DeselectAllExcept(tagDocEditState& state, CDrawObject* keep, BYTE refreshFrame, BYTE message);

// The selection frame takes the handle kind of the editing mode, and so do the selected objects.
void RefreshToolMode(tagDocEditState& state);

}  // namespace kuv
