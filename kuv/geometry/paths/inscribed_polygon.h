// The regular polygon whose corners lie on the ellipse inscribed in a box.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv {

// Empties `out` and fills it with the `sides` corners of the regular polygon on the ellipse inscribed in the box
// with corners A and B, starting at the middle of the box's side through A.y and going round once, then the first
// corner again to close it. Fewer than three sides give an empty list.
void BuildInscribedPolygon(const tagsu_dPOINT& a, DesignPointList& out, const tagsu_dPOINT& b, int sides);

}  // namespace kuv
