// The approach run of the inlay cover: from where the needle stands, along the placement ring to the ring's point
// nearest the fill's end point, moved sideways under the cover band; and the needle-list operations it uses.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagGroupParamBlock;
}

namespace kuv::regionfill {

// Walks the placement copy as a ring from `start`, forwards and backwards, to the first point at `target`; the
// shorter walk (a tie takes the backward one) without coincident neighbours is moved sideways by
// |outward share - 0.5| x cover width (to the same side of the contour whichever way it runs) and appended, every
// point keeping its attributes but its function code.
void LayInlayApproachRun(const StitchPointList& placement, POSITION start, StitchPointList& out,
                         const tagGroupParamBlock& region, const tagsu_dPOINT& target);

// Of each run of needle points within 1e-6 of each other in x and y only the last stays. Answers 1.
int DropCoincidentStitches(StitchPointList& stitches);
// Appends x and y of every needle point as a design point with zero bytes.
void StitchListToDesignPoints(const StitchPointList& stitches, DesignPointList& points);
// Appends, for as many points as both lists hold, the i-th needle point with the i-th design point's x and y.
void MergeStitchPositions(const StitchPointList& stitches, const DesignPointList& points, StitchPointList& out);

}  // namespace kuv::regionfill
