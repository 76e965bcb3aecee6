// The parallel contour of one control-point path at one distance on one side. The path holds straight vertices
// and cubic Bezier runs (arcs and ellipses are expanded first), or is a three-point ellipse.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv {

// Appends the offset contour of `path` to `out` (not cleared). Side 0 lies along (dy, -dx) of each segment, any
// other value is side 1; join styles as OffsetJoinStyle. A Bezier run is offset as its control polygon, corners
// convex on the offset side get the join of the style, the others their mitre point. The first and the last point
// of the contour carry kContourEndMark: open paths through their end offsets, closed paths through the outputs of
// the head and the tail. A path whose point has kind kPointEllipse is offset as the ellipse of that point and the
// two around it: outwards on side 0, inwards on side 1.
void OffsetPathContour(DesignPointList& out, const DesignPointList& path, int joinStyle, int side, BYTE closed,
                       double distance, double coefficient);

// The column engine's form: the path taken as closed, offset on side 0 with mitre joins.
void OffsetClosedContour(const DesignPointList& path, DesignPointList& out, double distance, double coefficient);

}  // namespace kuv
