// Drawing of a control-point path on the editing state's device context, piece by piece by point kind.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Draws the path through the view's drawing primitives; `closed` lets the pieces after the tail take the head,
// `mode` 3 also draws the control arms of selected Bezier anchors, and `closingLine` asks for the segment from the
// last point back to the head when the editing state's closing-line option is on.
void DrawControlPath(tagDocEditState& state, const DesignPointList& path, BYTE closed, INT mode, BYTE closingLine);

}  // namespace kuv
