// The texture pattern pressed into column stitches: wherever a long stitch of a column crosses a line of a
// stamped copy of the texture, a needle point is put on it.
#pragma once

#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv {

// Cuts the stitch groups (first and last stitch of each long stitch) of `stitches` in place by the texture of the
// parameter block.
void ApplyTextureToColumnStitches(const tagStitchParamBlock& params, StitchPointList& stitches,
                                  const GroupIndexList& groups);

// Foot of the perpendicular from (x, y) on the line a*x + b*y + c = 0, written to `out`; answers as
// SolveLineIntersection: 1 a foot, 0 parallel, -1 the same line. (Not the point-pair form of kuv/cad.)
int ProjectPointOnLine(double a, double b, double c, double x, double y, tagxypoint& out);

// Appends a copy of every source point (x, y, mark and kind; other bytes zero) and sets `first` and `last` to the
// first and last copy. An empty source appends nothing and leaves both positions as they were.
void AppendPointListWithRange(const DesignPointList& source, DesignPointList& target, POSITION& first,
                              POSITION& last);

}  // namespace kuv
