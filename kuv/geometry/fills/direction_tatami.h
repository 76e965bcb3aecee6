// The direction-line tatami fill (stitch type 20): rows that follow a line the user drew across the object, each
// row a copy of that line moved sideways by a whole number of half row spacings and cut to the outline.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {

struct tagStitchParmSet;

// Region geometry: every group of kind 0 or 1 over `path` is a contour of its own. Without such a group, or
// without the tatami record that `parameters` use for their stitch type, nothing happens (and no wait cursor shows);
// otherwise the fill's needle points replace the content of `stitches`. Row spacing and stitch length come from the
// record in millimetres.
void FillRegionTatamiAlongLine(const DesignPointList& path, const GroupIndexList& groups,
                               const tagStitchParmSet& parameters, StitchPointList& stitches,
                               const DesignPointList& directionLine);

// Two-rail column: the first two groups of kind 0 are the rails, joined at the column's ends into one outline;
// row pieces that run outside the column are dropped. Nothing happens without a group of kind 0.
void FillColumnTatamiAlongLine(const DesignPointList& path, const GroupIndexList& groups,
                               const tagStitchParmSet& parameters, StitchPointList& stitches,
                               const DesignPointList& directionLine);

}  // namespace kuv
