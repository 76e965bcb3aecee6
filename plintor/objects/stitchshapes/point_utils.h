// Point and angle helpers of the stitch shape objects, also used by the outline and fill geometry. Declarations
// only, so that any layer may include this header.
#pragma once

namespace plintor {

// The Euclidean distance of (x1, y1) and (x2, y2).
double PointDistanceXY(int x1, int y1, int x2, int y2);

// The direction from (x1, y1) to (x2, y2) as atan2(y2 - y1, x2 - x1) in stored coordinates, in [0, 2 pi); 0 for
// two equal points.
double SegmentDirection(int x1, int y1, int x2, int y2);

}  // namespace plintor
