// The clicks of the polyline, auto single stitch and adjust-line path tools, which the tool dispatch hands on.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// `adjustLine` 0 for the polyline, 1 for the adjust line (auto single stitch).
INT ClickPolylineOrAdjustLine(tagDocEditState& state, BYTE adjustLine);
INT SecondClickPolylineOrAdjustLine(tagDocEditState& state, BYTE adjustLine);
// The adjust line with its own point record (tool mode 52).
INT ClickAdjustLinePath(tagDocEditState& state);

}  // namespace kuv
