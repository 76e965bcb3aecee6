// Three-point arcs and circles as polylines whose chords stay within a height tolerance of the curve.
#pragma once

#include "kuv/cad/dblpoint.h"
#include "kuv/cad/int_point_list.h"
#include "platform/base/geometry.h"

namespace kuv {

// The angular step of every flattening: the angle whose chord has the given height on a circle of the given
// radius, but never below 3 degrees (with the CAD geometry's short pi).
double ArcStepAngle(double radius, double tolerance);

// Each operation empties its output first. Result 1, or 0 when no circle passes through the points; the output
// of a failure is exactly A, B, C.
//
// The whole circle through A, B and C, starting at A and running through B and C; the first point is not repeated
// at the end. Each of the three sub-arcs between the points is divided into an even number of steps.
int CircleThrough3PointsToPolyline(IntPointList& out, CPoint a, CPoint b, CPoint c, double tolerance);
// The arc from A through B to C.
int ArcThrough3PointsToPolyline(IntPointList& out, CPoint a, CPoint b, CPoint c, double tolerance);
int ArcThrough3PointsToDblPolyline(const CDBLPoint& a, const CDBLPoint& b, const CDBLPoint& c, double tolerance,
                                   CDBLPointList& out);

// Removes every point after the first that lies within 1e-6 in x and in y of the point that preceded it in the
// list as it was before (a removed point still serves as the predecessor of the next).
void RemoveDuplicateDblPoints(CDBLPointList& list);

}  // namespace kuv
