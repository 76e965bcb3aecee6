// Rewriting arcs and ellipses of a path as cubic Bezier points, for the contour routines that handle only straight
// and Bezier pieces.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"

namespace kuv {

// Replaces, in place and group by group, every arc through three points (kind 4) and every three-point ellipse
// (kind 8) by its Bezier points. The first and last nodes of each group stay, so the groups remain valid; an arc
// or ellipse that cannot be completed within an open group becomes a straight piece. Closed groups close arcs on
// their first point and ellipses through their wrap.
void ExpandArcAndEllipsePoints(DesignPointList& path, const GroupIndexList& groups);

}  // namespace kuv
