// Drawing primitives of the design objects: outlines and marks drawn into the view through the editing state.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Draws the outline into the view, piece by piece by point kind, with the view's zoom and offset. `closed` lets
// the last piece wrap to the head; `mode` 3 also draws the control lines of selected Bezier ends; `marks` asks for
// the start and end marks.
void DrawObjectOutlineInView(tagDocEditState& state, const DesignPointList& outline, BYTE closed, INT mode,
                             BYTE marks);

// Draws the outline expanded from the control points together with the points themselves and their kind marks; a
// point with mark 1 is drawn as the one being dragged. `closed` and `mode` as for DrawObjectOutlineInView.
void DrawObjectOutlineAndPoints(tagDocEditState& state, const DesignPointList& points, BYTE closed, INT mode);

}  // namespace kuv
