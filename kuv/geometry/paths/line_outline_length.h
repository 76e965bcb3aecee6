// Changing the length of a line object's outline at its start and end: a negative length shortens the outline
// along its path, a positive one moves the end point outwards along its last stretch. Lengths are in millimetres:
// a length L stands for 10 L design units.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Places `moved` on the ray from `fixed` through it at 10 x length from `fixed` (the length in single
// precision); points within 0.01 of one y (or x) move along the axis.
void PlaceDPointAtLength(const tagsu_dPOINT& fixed, tagsu_dPOINT& moved, double length);

// Applies endLength to the end of the outline, then startLength to its start; a length of magnitude at most 0.001
// leaves its end alone. Shortening rewrites the control points (the object's own control points come back on the
// stretches it does not touch); lengthening moves the end point through the editing state's edited point and
// index and the move-point operation of the object's class. Returns 1 when the outline changed, else 0.
int ChangeOutlineLength(tagDocEditState& state, DesignPointList& controlPoints, CDrawObject& object,
                        double startLength, double endLength);

}  // namespace kuv
