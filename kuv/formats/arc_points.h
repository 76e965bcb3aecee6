// Three-point arcs of outlines as design points, flattened by the arc routine of the CAD geometry.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/geometry.h"

namespace kuv {

// Appends the polyline of the arc from A through B to C (chord height within the tolerance, integer units) with
// zero flag bytes. Collinear points give A, B and C.
void ArcPointsFromThreeIntPoints(DesignPointArray& out, CPoint a, CPoint b, CPoint c, double tolerance);

// Appends the arc through the three design points, worked out in tenths of a design unit (tolerance 0.5 there)
// relative to the points' smallest corner. Every appended point takes its flag bytes from `pattern`.
void FlattenQuadraticBezier(const tagsu_dPOINT& a, const tagsu_dPOINT& b, const tagsu_dPOINT& c, DesignPointList& out,
                            const tagsu_dPOINT& pattern);

}  // namespace kuv
