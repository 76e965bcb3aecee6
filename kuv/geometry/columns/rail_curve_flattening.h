// Curve pieces of a column rail or centre path turned into polylines before the column geometry walks them.
#pragma once

#include "kuv/geometry/columns/column_vectors.h"

namespace kuv {

// Replaces the points of a curve piece by its polyline: its four-point Bezier groups (sharing their anchors)
// flattened in turn within `flatness`, then what is left behind the last group: one point as a straight step, two
// (or a three-point arc piece) as the arc through the three points. The piece keeps its exact first and last points,
// so neighbouring pieces still share their joints. A piece of fewer than three points is left as it is.
void FlattenCurvePiece(railgeom::tagPathPiece& piece, double flatness);

}  // namespace kuv
