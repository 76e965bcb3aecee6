// The geometry of a corner between two rib chains of the centre-path satin column: which side is inner and where
// its rails meet, and the outer rail joined straight through a corner point or round along an arc. A tail rail runs
// toward the corner along the end of the chain before it; a head rail runs away from it along the next chain.
#pragma once

#include "kuv/geometry/columns/column_ribs.h"
#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// Decides the inner side (side 1 when its rails come closer four points from the corner than at their ends) and
// finds where its tail and head rails meet. With any rail under 8 points every output is left as it was.
void FindInnerCrossing(const ColumnRail& tailSide1, const ColumnRail& tailSide2, const ColumnRail& headSide1,
                       const ColumnRail& headSide2, int& tailIndex, int& headIndex, tagsu_dPOINT& innerPoint,
                       BYTE& innerIsSide1, double& smallestDistance);

// The closest pair of points of the two rails among runs sharing an integer x column (distance 100 when none is
// compared). When no pair comes within 0.5, the meeting is taken from the rails' end lines instead.
void FindClosestRailPoints(const ColumnRail& railA, const ColumnRail& railB, int& indexA, int& indexB,
                           double& smallestDistance, tagsu_dPOINT& meetingPoint);

// Joins tail and head through the crossing of their end lines, held within three half widths of both rail ends.
// `outerPoint` must be (0, 0) on entry and receives that corner point. The tail gets the joining points appended;
// rail 1 and rail 2 are replaced.
void BuildStraightCorner(tagsu_dPOINT& outerPoint, const ColumnRail& head, double halfWidth, ColumnRail& tail,
                         ColumnRail& rail1, ColumnRail& rail2);

// Joins tail and head along an arc bulging away from the inner point and splits the densified outer rail into
// rail 1 and rail 2 (both replaced) on the line from the inner point across the corner. Rails of fewer than 3
// points, or a tail end lying on the line from the reference point to the head, give no corner: both rails empty.
void BuildRoundCorner(const tagsu_dPOINT& referencePoint, const tagsu_dPOINT& innerPoint, const ColumnRail& tail,
                      const ColumnRail& head, ColumnRail& rail1, ColumnRail& rail2);

}  // namespace kuv
