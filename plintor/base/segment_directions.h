// Direction vectors of a curve at its nodes: along segments, along the interpolating spline of a polyline, along
// an arc, and the bisecting directions at corners.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/geom.h"

namespace plintor {

// (x2 - x1, y2 - y1) into both outputs.
void GetSegmentVector(int x1, int y1, int x2, int y2, tagDPOINT& out, tagDPOINT& copy);
// One vector per point (count of them): the derivative of the spline through the points, a repeated point
// repeating the vector before it. With two points, or when no spline can be fitted, the segment vectors (the
// last repeating the one before); one point gets (0, 0).
void GetPolylineTangents(const POINT* points, int count, tagDPOINT* out);
// Tangents of length 1000 at the three nodes of the arc P1 -> P2 -> P3, in the arc's direction; all three the
// chord P3 - P1 when there is no arc.
void GetArcTangents(POINT p1, POINT p2, POINT p3, tagDPOINT& t1, tagDPOINT& t2, tagDPOINT& t3);
// e1 = P2 - P1, e2 = P3 - P2 and d the bisecting direction at P2 (e2 when a vector is zero).
void GetCornerDirection(POINT p1, POINT p2, POINT p3, tagDPOINT& e1, tagDPOINT& d, tagDPOINT& e2);
// e1 = P2 - P1, e3 = P4 - P3, d1 bisecting e1 and P3 - P2, d2 bisecting d1 and e3 (each the second vector when
// one is zero).
void GetCornerDirections(POINT p1, POINT p2, POINT p3, POINT p4, tagDPOINT& e1, tagDPOINT& d1, tagDPOINT& d2,
                         tagDPOINT& e3);

}  // namespace plintor
