// Operations on the stitch runs of a fill and the shared point list they cover.
#pragma once

#include "kuv/stitch/regionfill/calc_span.h"

namespace kuv::regionfill {

class MidpointRegionTest;

// Brings the run's gaps to the step. A run of one point whose next point is farther than the step gets the
// points of that gap (ceil(d / step) equal pieces) and ends at the last of them. A longer run, walked from its
// first point: a longer gap is cut into equal pieces of at most the step; after a shorter one, the points closer
// than the step to the walk's point are removed and the gap to the next point left is cut the same way; the gap
// into the run's last point is never touched. New points have the defaults. A step that is not positive or not
// finite changes nothing. Answers 0.
int ResampleRun(double step, su_StitchRun& run, su_CalcList& points);
// The same; a point is removed only when the stitch that then joins its neighbours stays inside the region, so a
// run that follows the region round a hole is not cut short across it.
int ResampleRun(double step, su_StitchRun& run, su_CalcList& points, const MidpointRegionTest& region);
// The one or the other, by whether a region is given.
int ResampleRun(double step, su_StitchRun& run, su_CalcList& points, const MidpointRegionTest* region);

// Puts the runs from `from` through `last` (the run list's tail) at the end of the run list in reverse order, each
// run's points moved to the end of the point list in their own order. Runs before `from` stay where they are;
// nothing happens when `from` is `last`.
void ReverseTrailingRuns(su_CalcList& points, su_CalcList& runs, su_CalcNode* from, su_CalcNode* last);

}  // namespace kuv::regionfill
