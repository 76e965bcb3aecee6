// The point and segment geometry the column engine builds its rails with. Points are design points; only x and y
// of an output point are written. The rest lives with the geometry: the point at a distance along a segment
// (PointAtDistanceTowards, path_stepping.h), the nearest point of a segment (PointToSegmentDistance), the point on
// a segment test (IsPointOnSegmentAt) and the meeting of two lines (IntersectLinesThroughPoints).
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// The point X on Q-R with |P X| = r nearest to Q; false when the circle about P misses the segment.
bool PointOnSegmentAtRadius(const tagsu_dPOINT& p, const tagsu_dPOINT& q, const tagsu_dPOINT& r, double radius,
                            tagsu_dPOINT& out);

// True, with the crossing in `out`, when the segments meet in one point within both (ends within 1e-6 count).
// Parallel segments never cross, also when they overlap.
bool SegmentsCross(const tagsu_dPOINT& a1, const tagsu_dPOINT& a2, const tagsu_dPOINT& b1, const tagsu_dPOINT& b2,
                   tagsu_dPOINT& out);

// The point `distance` from `from` in the direction `angle` (radians); bytes 0.
tagsu_dPOINT PointInDirection(const tagsu_dPOINT& from, double angle, double distance);

// Coordinates within 1e-6 of each other in x and in y.
bool SamePlace(const tagsu_dPOINT& a, const tagsu_dPOINT& b);

// Appends the midpoints of a and b pairwise until either list ends (bytes 0).
void MidpointList(const DesignPointList& a, DesignPointList& out, const DesignPointList& b);

// The 0-based index of the list point nearest to `point`; the first of equally near points wins, and an empty list
// gives 0.
int IndexOfNearestPoint(const DesignPointList& list, const tagsu_dPOINT& point);

}  // namespace kuv::columnengine
