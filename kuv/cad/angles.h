// Direction angles and the orientation of three points about a centre, with the program's short pi.
#pragma once

#include "kuv/cad/dblpoint.h"
#include "platform/base/geometry.h"

namespace kuv {

// Direction of B - A in [0, 2 pi); 0 for a null vector. Differences are compared exactly.
double AngleOfVector(double ax, double ay, double bx, double by);
double AngleOfVectorInt(int ax, int ay, int bx, int by);

// Angle from direction A1->B1 to direction A2->B2, in [0, 2 pi).
double AngleBetweenVectorsInt(CPoint a1, CPoint b1, CPoint a2, CPoint b2);

// 1 when A -> B -> C runs clockwise about the centre in a y-up frame (sweeping counterclockwise from A one meets C
// no later than B), else 0.
int IsArcClockwise(const CDBLPoint& a, const CDBLPoint& b, const CDBLPoint& c, const CDBLPoint& centre);
int IsArcClockwiseInt(CPoint a, CPoint b, CPoint c, CPoint centre);

}  // namespace kuv
