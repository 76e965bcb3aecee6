// The rails of one segment of a two-rail column cut out of its closed outline: index ranges copied whole, and the
// curved corner between two cuts shared out between the two rails.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// Appends the points of `source` from index `start` to index `end` (0-based; an end beyond the list is taken as
// its last point) to `target`, in reverse order when `reverse` is set. A range ending inside a curve group (a
// point of kind 1 or 2 and the three after it) is widened to the group's last point so the curve stays whole.
// A negative index, or an end before the start, appends nothing.
void CopyPointIndexRange(INT start, const DesignPointList& source, INT end, DesignPointList& target, BYTE reverse);

// When the four points of `source` from `index` form one curve group (kind 1 or 2, then 3 and 3), flattens the
// curve to whole units and gives its first half to `listA` in order and its second half to `listB` reversed: in
// front of each list's first point when `front` is set, else after its last. Otherwise nothing.
void JoinRailCorner(INT index, DesignPointList& listA, const DesignPointList& source, DesignPointList& listB,
                    BYTE front);

}  // namespace kuv
