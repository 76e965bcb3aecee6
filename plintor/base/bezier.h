// Bezier piece helpers shared by the curve code.
#pragma once

#include "platform/base/geometry.h"

namespace plintor {

// The cubic Bezier piece (four points into out) that traces the same curve as the quadratic piece in[0..2]:
// the ends stay, the controls are P0/3 + 2 P1/3 and 2 P1/3 + P2/3, each term an integer division truncating
// toward zero.
void QuadToCubicBezier(const POINT* in, POINT* out);

}  // namespace plintor
