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

// The rows the texture is stamped on: parallel to the axis (its first and last point), at a = -textureHeight / 2,
// then every `rowSpacing` across the sweep from `sweepEnd` towards `sweepStart`, up to and including the first
// row at or beyond the sweep's far side. Each row is appended to `rowPoints` as the feet of the axis ends on it,
// with a record naming its first and last point in `rows`. Nothing when the sweep has no width or the spacing is
// not positive and finite.
void LayTextureRows(const tagsu_dPOINT& sweepStart, const tagsu_dPOINT& sweepEnd, const DesignPointList& axis,
                    double rowSpacing, double textureHeight, DesignPointList& rowPoints, GroupIndexList& rows);

// Each row loses its last point; points follow its first, every `step` towards it, the last at or up to one step
// beyond it. They mark where a texture copy goes: curve byte 255 on even rows, 1 on odd rows (counted from 0);
// the row's first point keeps its bytes. The records are updated to name the divided rows. Nothing for a step that
// is not positive and finite.
void DivideTextureRows(double step, DesignPointList& rowPoints, GroupIndexList& rows);

// Foot of the perpendicular from (x, y) on the line a*x + b*y + c = 0, written to `out`; answers as
// SolveLineIntersection: 1 a foot, 0 parallel, -1 the same line. (Not the point-pair form of kuv/cad.)
int ProjectPointOnLine(double a, double b, double c, double x, double y, tagxypoint& out);

// Appends a copy of every source point (x, y, mark and kind; other bytes zero) and sets `first` and `last` to the
// first and last copy. An empty source appends nothing and leaves both positions as they were.
void AppendPointListWithRange(const DesignPointList& source, DesignPointList& target, POSITION& first,
                              POSITION& last);

}  // namespace kuv
