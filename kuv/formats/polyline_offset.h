// Moving a polyline sideways: on integer polylines in hundredths of a design unit, and on design polylines through
// that integer form.
#pragma once

#include "kuv/cad/int_point_list.h"
#include "kuv/geometry/points/design_point.h"

namespace kuv {

// Every segment moves sideways by `distance` (integer units): with `side` true to the right of its direction in a
// y-up frame (a polyline running towards +x moves to smaller y), with false to the left. Consecutive moved segments
// meet at the crossing of their lines; when that crossing lies outside both segments and farther than 5 times the
// distance from the nearer end of either, each segment is lengthened by 5 times the distance instead and the
// corner stays open. Loops where non-neighbouring segments cross are cut out, and repeated points removed.
// Repeated input points are dropped first (they have no direction); fewer than two distinct points give an empty
// output. `output` may be `input`.
void OffsetIntPolyline(const IntPointList& input, int distance, bool side, IntPointList& output);

// Replaces `output` (which may be `input`) by the polyline moved sideways by |distance| design units, to the side
// OffsetIntPolyline takes for true when the distance is positive and to the other side otherwise. Points go to the
// 0.01 grid (times 100, rounded half away from zero) and back; the output points carry x and y only.
void OffsetDesignPolyline(const DesignPointList& input, DesignPointList& output, double distance);

// Appends to `output` the outline at |distance| design units beside `outline`: outwards for a positive distance,
// inwards otherwise. The outline counts as closed with `closed` set or when its ends lie within 0.0001 of each
// other; a closed outline is closed once more by its first point unless `mode` is 1 (the ellipse's code: its
// polyline already returns to its start). Both sides are offset on the 0.01 grid (corners joined, loops cut, ends
// within 5 grid units closing the polyline); of the two, the one whose box encloses the other's is the outer one
// (without such a pair, as for most open polylines, the second side counts as outer). Points carry x and y only.
void OffsetClosedOutline(int mode, const DesignPointList& outline, DesignPointList& output, BYTE closed,
                         double distance);

}  // namespace kuv
