// Constraints on a dragged point P2 about a fixed point P1 (design points, y down).
#pragma once

#include "platform/base/geometry.h"

namespace plintor {

// P2 moved onto the nearest multiple of 45 degrees about P1, at about the same distance; P2 itself when it is
// already on one (or equals P1).
POINT& SnapTo45Degrees(POINT& out, const POINT& p1, const POINT& p2);
// The same for multiples of `step` degrees; steps below 0.001 snap nothing.
POINT& SnapToAngleStep(POINT& out, const POINT& p1, const POINT& p2, double step);
// Makes the box P1-P2 square by changing the shorter side of P2.
void ConstrainToSquare(const POINT& p1, POINT& p2);

}  // namespace plintor
