// Whether an integer point lies inside a polygon, with a boundary band of 3 units.
#pragma once

#include "kuv/cad/int_point_list.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

// 1 inside, 0 on the boundary (a vertex, or closer than 3 to an edge beside it), -1 outside. The polygon is
// cleaned of duplicate and collinear points first and closed implicitly; 2 or fewer points leave nothing inside.
int PointInPolygon(CPoint p, const IntPointList& polygon);
// The same on an array whose last point repeats the first (-1 below 3 points); no cleaning.
int PointInPolygonArray(INT_PTR count, CPoint p, const CPoint* closed);

}  // namespace kuv
