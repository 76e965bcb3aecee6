// Measures of integer polylines: extent, length, nearest vertex, distances and deviation, signed area.
#pragma once

#include <span>

#include "kuv/cad/int_point_list.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

// left/top = smallest x/y, right/bottom = largest x/y plus one; the all-zero rectangle for an empty list.
CRect PolylineBoundingRect(const IntPointList& list);

// Writes the sum of the segment lengths to `length` and answers it rounded with RoundToInt.
int PolylineLength(const IntPointList& list, double& length);

// The vertex with the smallest rounded distance to P (the first on ties), that distance in `distance`; (0, 0) and
// 2147483647 for an empty list.
CPoint NearestVertex(const IntPointList& list, CPoint p, int& distance);

// Smallest distance from P to the polyline's segments (to the point itself for a single point); the largest double
// for an empty polyline. A segment's distance is taken to the rounded foot of the perpendicular when that foot
// falls on the segment, else to the nearer end.
double DistancePointToPolyline(const IntPointList& polyline, CPoint p);
double DistancePointToPolylineArray(CPoint p, INT_PTR count, const CPoint* points);

// Largest distance from a vertex of `a` to the polyline `b`; the largest double when either is empty.
double MaxDeviationFromPolyline(const IntPointList& a, const IntPointList& b);
double MaxDeviationFromPolyline(std::span<const CPoint> a, std::span<const CPoint> b);

// Half the sum of y_i * (x_(i+1) - x_(i-1)) over the closed polygon (0 below 3 points). Counterclockwise in a
// y-up frame gives a negative value: callers use its sign or its magnitude.
double PolygonSignedArea(const IntPointList& polygon);

}  // namespace kuv
