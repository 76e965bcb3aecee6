// Outlines made into GDI regions, for filling, hit testing and clipping. The pieces follow the point kinds of the
// outline walk: a line from kind 0 (and any kind not named), a cubic Bezier of four points from kinds 1 and 2, and a
// three-point arc (drawn as Beziers) from kind 4.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"

class CDC;
class CRgn;

namespace kuv {

struct tagDocEditState;

// The region of a closed outline in design coordinates, turned into pixels by the zoom; false (and the region left
// alone) for an empty outline, without a current DC, or when no region could be made.
bool OutlineToRegion(tagDocEditState& state, const DesignPointList& outline, CRgn& region);

// One region of several closed runs of a point list already in pixels; each run (ordinal form) names its first and
// last point, and a run naming a point outside the list gives nothing.
bool RunsToRegion(CDC* dc, const DesignPointList& points, const GroupIndexList& runs, CRgn& region);

}  // namespace kuv
