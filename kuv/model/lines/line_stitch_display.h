// Bringing what is derived from a line object's stitches up to date after the stitch list changed.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {

struct tagLineObjData;

// Makes `target` equal to `source`, overwriting the target's elements in place, appending copies when the target
// runs out and removing its surplus tail.
void MatchStitchList(StitchPointList& target, const StitchPointList& source);

// Copies the stitch list into the owner's reference stitch list (the raw stitch object has one) and recomputes
// the stitch extent. Every change of a stitch list ends here.
void RefreshLineStitchDisplay(tagLineObjData& data);

}  // namespace kuv
