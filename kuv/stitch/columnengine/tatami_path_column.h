// The tatami fill of a column built from one path and a width: rows laid across the column as a skeleton of row
// ends, return rows put between them, then every row filled with needle points in place at the row-to-row phase
// pattern of the tatami record.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine {

// Builds the rows of the two prepared side rails into `list` (row ends role 6, travel runs into capped corners role
// 3) and fills them: chisel rows with return rows whose ends then go, square rows with return rows whose ends stay
// as needle points where they do not crowd the rows, pointed rows joined by needled diagonals. With a random share
// the steps are drawn from the process-wide generator (not seeded here). Nothing for an offset type outside 0 to
// 2, or a stitch length, minimum or row spacing that is not usable.
void FillTatamiPathColumn(const tagStitchParamBlock& param, StitchPointList& list, const DesignPointList& firstRail,
                          const DesignPointList& secondRail, const tagEffectParamBlock& effects);

// Puts a return row between every two consecutive rows a->b, a'->b' of a skeleton: the midpoint of b and b', then
// the midpoint of a and a' (role 6), in front of a'. Acts for tatami with the chisel or square tip and for
// texture; otherwise leaves the list alone.
void InsertTatamiTipPoints(const tagStitchParamBlock& param, StitchPointList& list);

}  // namespace kuv::columnengine
