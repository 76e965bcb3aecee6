// Curve groups inside engine point lists flattened into polylines. A point of kind 1 or 2 starts a cubic Bezier
// group: that point, two handles and the end point, which also starts what follows.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

// Empties the destination and fills it with the source, its curve groups replaced by polylines: each group is
// halved until flat within 1.0 and then refined. Other points are copied as they are. A group whose end runs
// past the source's last point ends on its first point; a group missing a handle is copied as plain points.
void FlattenCurveGroups(const su_CalcList& source, su_CalcList& destination);

// Halves every piece of the chain (anchor, handle, handle, anchor, ...) longer than 60 that is longer than 200 or
// bends more than 4 from its chord at the middle, until none is; then drops the handles, leaving the anchors.
void RefineCurveGroups(su_CalcList& chain);

}  // namespace kuv::regionfill
