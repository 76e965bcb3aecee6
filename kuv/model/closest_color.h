// Matching a colour against the design's colour list.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// The colour number (list place) of the entry of the editing state's colour list that equals `color`, else of the
// entry nearest in hue, then saturation, then lightness (0 to 240 scales; the first wins full ties); 0 for no list.
BYTE FindClosestObjectColor(COLORREF color, const tagDocEditState& state);

}  // namespace kuv
