// The last two underlay kinds: running lines along the column at fixed fractions of the way across each rung
// (cross lines), and the region grid fill laid over the column's outline.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/effect_records.h"

namespace kuv::columnengine {

// Lays the cross-line count of lines, each through one point per rung spread evenly across it (count 1: the
// rung midpoints, from the first point of rail A), alternately forwards and backwards and joined by cut corners,
// then returns to the column's start. A stitch length that is not usable lays nothing.
void AppendCrossLineUnderlay(const DesignPointList& railA, const DesignPointList& railB,
                             const tagUnderlayParm& underlay, StitchPointList& out);

// Fills the outline of rail A and rail B reversed with the grid fill, its direction line along rail B.
void AppendGridUnderlay(const DesignPointList& railA, const DesignPointList& railB, const tagUnderlayParm& underlay,
                        StitchPointList& out);

}  // namespace kuv::columnengine
