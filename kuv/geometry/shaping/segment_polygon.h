// How a segment lies relative to a polygon: crossing its boundary, inside or outside.
#pragma once

#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

// Closes the ring first by copying point 0 into slot n, so `points` must hold n + 1 slots. Every edge i (point i to
// point i + 1) that meets the segment in one point is recorded at index `count`: the point in `crossings` and i in
// `edges` (each when given), and count goes up by one; the caller provides room for n more entries.
// Answers -1 when some edge met the segment, otherwise 1 when its midpoint lies inside or on the boundary, 0 outside.
int ClassifySegmentInPolygon(int n, tagxypoint* points, tagxypoint* crossings, int* edges, int& count, double x1,
                             double y1, double x2, double y2);

}  // namespace kuv
