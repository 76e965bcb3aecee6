// Bezier, arc and ellipse construction as control points.
#pragma once

#include "kuv/geometry/design_point.h"

namespace kuv {

// Empties the list and fills it with the closed ellipse given by A and C (the ends of one diameter) and B (the end
// of the conjugate half-diameter) as four cubic pieces, 13 points; answers the position of the last node.
POSITION EllipseToBezierPath(DesignPointList& list, const tagsu_dPOINT& a, const tagsu_dPOINT& b,
                             const tagsu_dPOINT& c);

}  // namespace kuv
