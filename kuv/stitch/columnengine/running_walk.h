// The fixed-length running walk on calculation points: a control-point path turned into needle positions, each
// carrying the direction of the stitch that ends at it where the division records one.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {
class CDrawObject;
}

namespace kuv::columnengine {

// One element per path point: the number of needle points wanted on the piece that ends at that point, both ends
// counted. The first element serves the closing piece of a closed path.
using PointCountList = CList<INT, INT>;

// Appends the running points of the path at stitch length `step` (design units). An adjust-line object whose run
// settings choose a division mode divides the whole flattened path: mode 1 in steps of exactly `step` from the
// start, mode 2 evenly, modes 3 to 9 not at all. Otherwise every piece is divided on its own, a piece replacing the
// output's last point: a straight piece evenly with the piece's direction on every point (or into the count its
// end point asks for), a Bezier piece (exactly four points) or a three-point curve evenly with directions turning
// along it (or into counted parts), a spline run or four-point curve evenly without directions. `closed` adds the
// piece from the last point back to the first. A step that is not positive and finite, or steps that would place
// millions of points, append nothing.
void StepPathToCalPoints(CalPointList& out, CDrawObject* adjustObject, const DesignPointList& path, BYTE closed,
                         const PointCountList* counts, double step);

}  // namespace kuv::columnengine
