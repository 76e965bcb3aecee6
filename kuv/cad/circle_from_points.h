// The circle through three points, its radius signed by the sense in which the points run.
#pragma once

#include "kuv/cad/dblpoint.h"
#include "platform/base/geometry.h"

namespace kuv {

// 1 with the centre and the radius, positive when A -> B -> C runs clockwise in a y-up frame and negative when it
// runs counterclockwise; 0 when two points are equal or the three are collinear. The integer form also answers 0
// for a radius below 1 or a centre or radius outside +-2147483646, and rounds both with RoundToInt.
int CircleFrom3Points(const CDBLPoint& a, const CDBLPoint& b, const CDBLPoint& c, CDBLPoint& centre, double& radius);
int CircleFrom3PointsInt(CPoint a, CPoint b, CPoint c, CPoint& centre, int& radius);

}  // namespace kuv
