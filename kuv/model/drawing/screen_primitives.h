// Drawing into the view in screen coordinates: pixels of the whole scrollable design (design coordinate times zoom,
// rounded). The back-buffer offset is subtracted here, never by the callers; culling looks at the unshifted
// coordinates. Everything draws into the editing state's current DC with the pen and brush selected there, and
// nothing is drawn without a current DC.
#pragma once

#include "platform/base/geometry.h"

namespace kuv {

struct tagDocEditState;

// The scroll positions while the back buffer is set, else (0, 0).
POINT BackBufferOffset(const tagDocEditState& state);
// The visible part of the design: the visible origin times the zoom and the client size, each truncated.
RECT GetVisibleRect(const tagDocEditState& state);
// True unless the two rectangles (normalised first) are strictly disjoint: touching counts as visible.
bool IsRectVisible(const RECT& box, const RECT& visible);

// MoveTo (x1, y1), LineTo (x2, y2); the current position ends at the end point.
void ViewDrawLine(tagDocEditState& state, int x1, int y1, int x2, int y2);
// The same segment, drawn only when its box meets the visible rectangle; the position moves to the end either way.
void ViewDrawLineCulled(tagDocEditState& state, int x1, int y1, int x2, int y2);
// A cubic Bezier (start, two controls, end), drawn when its box meets the visible rectangle widened by 4 pixels
// (or the editing state's fixed rectangle during a full repaint); otherwise only a MoveTo to its end.
void ViewDrawBezier(const POINT points[4], tagDocEditState& state);
// The arc from (x1, y1) through (x2, y2) to (x3, y3) as a polyline at tolerance 0.5.
void ViewDrawArc(tagDocEditState& state, int x1, int y1, int x2, int y2, int x3, int y3);

}  // namespace kuv
