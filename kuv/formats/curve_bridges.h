// Smooth curves through design points by the spline of the CAD geometry: the points go to integers in hundredths
// of a design unit relative to their smallest integer x and y, the open curve with natural ends is fitted there
// with the given tolerance, and the curve points come back in design units with zero flag bytes.
#pragma once

#include "kuv/cad/int_point_list.h"
#include "kuv/geometry/points/design_point.h"

namespace kuv {

// Appends the curve points to `out`.
void AppendFittedPoints(const DesignPointList& points, DesignPointList& out, double tolerance);
// The number of curve points.
int CountFittedPoints(const DesignPointList& points, double tolerance);
// Overwrites x and y of the first points of `out` with the curve points, as far as both reach; the other fields of
// `out` stay.
void FitPointsInPlace(const DesignPointList& points, DesignPointList& out, double tolerance);

// `count` becomes the number of points where polyline A meets polyline B; when there is one, `first` becomes the
// first of them (in the order of A's segments) and is otherwise left as it was.
void FirstPolylineIntersection(const IntPointList& a, CPoint& first, const IntPointList& b, int& count);

}  // namespace kuv
