// Whether a point lies on a segment, whether two segments meet, and whether a point lies inside a polygon.
#pragma once

#include "kuv/geometry/points/planar_primitives.h"
#include "platform/base/types.h"

namespace kuv {

// 1 when P coincides with an end (within epsilon per coordinate) or lies on the segment: the cross product is at
// most epsilon (not divided by the length) and P lies strictly between the ends in x or in y.
BYTE IsPointOnSegment(double x1, double y1, double x2, double y2, double px, double py);

// 1 when the segments meet in one point (touching end to end or in a T counts); collinear segments never do.
BYTE DoSegmentsIntersect(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                         double by2);
// As DoSegmentsIntersect; `out` receives the meeting point of the two lines as soon as the lines meet in one point,
// even when that point then lies off a segment.
BYTE GetSegmentIntersection(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                            double by2, tagxypoint& out);

// Crossing-number test with a horizontal ray from P to the largest x of the polygon and P, plus 10: 1 inside,
// 0 on the boundary, -1 outside. The polygon is closed implicitly (its first point is not repeated); callers
// asking "inside" test for a result >= 0. An empty polygon has nothing inside.
int IsPointInPolygon(const tagxypoint* points, int count, double px, double py);

}  // namespace kuv
