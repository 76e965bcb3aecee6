// Small services of the editing state that drawing, print and library code call.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// The RGB value (red | green << 8 | blue << 16) of the design's colour whose number equals `number` modulo the
// number of colours; false, with `color` as it was, when there is no such colour (or no colours at all).
bool LookupColorByNumber(const tagDocEditState& state, INT number, COLORREF& color);

}  // namespace kuv
