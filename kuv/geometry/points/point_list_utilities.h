// Design point lists made into needle points, ranges carried over to a parallel list, new coordinates written
// into a range, and repeated points taken out of point lists.
#pragma once

#include "kuv/cad/int_point_list.h"
#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/map.h"
#include "platform/base/types.h"

namespace kuv {

// Positions of a design point list that are marked; the values are not used.
using MarkedPositionMap = CMap<POSITION, POSITION, BYTE, BYTE>;

// Appends a new needle point (every attribute zero, the angle unset) at each design point, in order.
void PointListToStitchList(const DesignPointList& points, StitchPointList& stitches);
// A stitch whose jump byte is 1 and whose function code and stitch kind are both 0 gets jump byte 0.
void ClearPlainStitchJumps(StitchPointList& stitches);
// The same; a point whose position is in `marked` gets sub-code 1, unless machine stitches are being imported.
void PointListToStitchListMarked(const MarkedPositionMap& marked, const DesignPointList& points,
                                 StitchPointList& stitches);

// Walks A and B together from their heads: where A's position is `first` (or else `last`), that entry takes B's
// position at the same place. Stops after two replacements or at the end of either list, so a pair naming one
// position twice has only its first entry carried over.
void MapRangeToParallelList(const DesignPointList& a, POSITION& first, POSITION& last, const DesignPointList& b);

// Copies x and y of the source's points, from its head, into the points of the target's range first..last; the
// target's other bytes stay. Stops after `last` or at the end of either side.
void CopyCoordinatesIntoRange(const DesignPointList& source, DesignPointList& target, POSITION first,
                              POSITION last);

// Removes every point equal to the one before it; answers the position of the last point (null for none).
POSITION RemoveRepeatedIntPoints(IntPointList& points);
// Removes every point whose x and y both lie less than 1e-6 from those of the point that preceded it in the list
// as given (so a run of nearly equal points keeps its first).
void RemoveRepeatedDoublePoints(DesignPointList& points);

}  // namespace kuv
