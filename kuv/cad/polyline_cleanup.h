// Cleaning integer polylines: duplicate, closing and collinear points; reversal.
#pragma once

#include "kuv/cad/int_point_list.h"

namespace kuv {

// Removes every point equal to its predecessor.
void RemoveDuplicatePoints(IntPointList& list);
// RemoveDuplicatePoints, then drops a last point that repeats the first (when at least 2 points remain).
void RemoveDuplicateAndClosingPoint(IntPointList& list);
// `out` becomes the points of `in` in reverse order (the two may be one list); an empty `in` changes nothing.
void ReversePolyline(IntPointList& out, const IntPointList& in);
// Removes middle points that lie on the line through their neighbours (cross product below 1), that equal their
// predecessor, or whose neighbours are equal. The first and the last point always stay.
void RemoveCollinearPoints(IntPointList& list);

}  // namespace kuv
