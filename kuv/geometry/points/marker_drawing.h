// Outlined point markers in the design view: squares and diamonds around pixel points (the content container's
// point marks) and circles around design points (the control points of the line objects). They are drawn with
// ViewDrawLine, so the back-buffer offset is taken into account, in the pen selected in the current DC.
#pragma once

#include "platform/base/geometry.h"

namespace kuv {

struct tagDocEditState;

// The square of size 4 (corners floor(v -/+ 0.707 * 4): 3 pixels left and above an integer point, 2 right and
// below it).
void DrawSquareMarker(const POINT& point, tagDocEditState& state);
void DrawSquareMarkerSized(const POINT& point, tagDocEditState& state, double size);
// The four lines joining the midpoints of neighbouring sides of the square of `size` (left to bottom, bottom to
// right, right to top, top to left); a midpoint is the smaller coordinate plus half the difference, in integers.
void DrawDiamondMarker(const POINT& point, tagDocEditState& state, double size);
// The 16-gon of radius 4 pixels around the zoomed design point.
void DrawCircleMarker(tagDocEditState& state, double x, double y);

}  // namespace kuv
