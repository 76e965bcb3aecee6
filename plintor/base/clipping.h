// Lines cut to a rectangle before they are drawn: guide lines of unbounded length and segments reaching outside
// the visible area. The rectangle is inclusive on all four edges; y points down.
#pragma once

#include "platform/base/geometry.h"

namespace plintor {

// Region code bits of a point against a rectangle.
enum : int { CLIP_LEFT = 1, CLIP_RIGHT = 2, CLIP_ABOVE = 4, CLIP_BELOW = 8 };

void GetClipOutcode(double x, double y, const RECT& rect, int& code);
// 1 with both points moved to the ends of the part inside the rectangle; 0, points untouched, when no part is.
int ClipSegmentToRect(POINT& p1, POINT& p2, const RECT& rect);
// The line through (x, y) at `angle` (radians; y decreases as x grows for 0 < angle < pi/2), clipped to the
// rectangle into p1 and p2: the result of ClipSegmentToRect.
int ClipLineAtAngleToRect(double x, double y, double angle, const RECT& rect, POINT& p1, POINT& p2);

}  // namespace plintor
