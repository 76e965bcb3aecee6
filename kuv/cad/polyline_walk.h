// Walking a given arc length along an integer polyline.
#pragma once

#include "kuv/cad/int_point_list.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

// From the node `start` of a polyline of at least 2 points, walks `length` along it (forward when positive,
// backward when negative). 1 with the point reached, interpolated inside the last segment walked; 0 with the last
// vertex reached when the polyline ends first. A length of (about) 0 answers the start point.
int PointAtArcLength(const IntPointList& list, POSITION start, double length, CPoint& point);

// Locates P on the polyline (within 5 units) and walks whole segments from there, forward for a positive length and
// backward for a negative one, while the distance walked is below |length|. 1 with the vertex where it reached
// |length|, 0 with the last vertex when the polyline ended first or P was not found (then `vertex` is untouched).
int VertexAtArcLengthFrom(const IntPointList& list, CPoint p, double length, CPoint& vertex);

}  // namespace kuv
