// Questions asked of flattened outlines: the closest pair of points of two polylines, where a line meets a
// polyline, and the nearest point of a typed flattened array (lines and arcs).
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/curvepoint.h"

namespace plintor {

// The points of A and B that lie closest together, each on its polyline (a vertex or a point of a segment); a
// crossing gives its crossing point for both. A polyline of one point is that point. 1 when found, 0 when either
// array is empty.
int FindClosestPolylinePoints(const POINT* a, int countA, const POINT* b, int countB, POINT& onA, POINT& onB);

// Where the infinite line through L1 and L2 meets the polyline, segment by segment in order, up to `maximum`
// points: a meeting counts when it lies less than 0.01 from the segment. A polyline of one point gives that point
// when it lies on the line. Answers the number written; 0 for a maximum below 1 or a line of two equal points.
int IntersectLineWithPolyline(POINT l1, POINT l2, const POINT* points, int count, POINT* out, int maximum);

// The point of the line and arc segments of the typed array nearest to (x, y); nonzero when there is one.
int NearestPointOnTypedPoints(const CCurvePoint* nodes, int count, int x, int y, double& outX, double& outY);

}  // namespace plintor
