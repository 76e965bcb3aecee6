// Walks along the contours of a region, from one point to another, and the two passes over the motif runs that use
// them: joining consecutive rows along the contour between them, and leading in from the fill's start and out to
// its end. Contour 0 is the outer contour, contour i the hole at position i - 1.
#pragma once

#include <span>

#include "kuv/stitch/regionfill/block_records.h"
#include "kuv/stitch/regionfill/calc_span.h"

namespace kuv::regionfill {

// Appends copies of the shorter way along the closed contour from its vertex nearest to `from` to its vertex
// nearest to `to` (the first in contour order on a tie). Nothing for a contour of fewer than two points.
void WalkAlongContour(const su_CalcList& contour, const su_CalcPoint& from, const su_CalcPoint& to,
                      su_CalcList& output);

// Appends the path along contour `contour` from `start` towards `target`: along a hole, WalkAlongContour; on the
// outer contour, only its vertex nearest to `start`. Nothing for an empty outer contour or a contour number
// outside 0 ... number of holes.
void WalkContour(const su_CalcPoint& start, INT contour, const su_CalcList& outer, std::span<const su_CalcList> holes,
                 const su_CalcPoint& target, su_CalcList& output);

// Runs each row of the run list (su_StitchRun) on along the contour on which it ends towards the next run that has
// nodes, when both are rows: the walk's points are put into the point list beyond the row's exit, which becomes the
// walk's last point. The contour after run k is the end hole of run k of `orderRuns` (the motif order's runs, at
// least as many).
void JoinRunsAlongContours(su_CalcList& runs, const su_CalcList& outer, std::span<const su_CalcList> holes,
                           const su_CalcList& orderRuns, su_CalcList& points);

// Puts a lead-in run (travel, edge run, block 0) at the head of the run list, along the outer contour from the
// start choice's point to the first run's entry, and appends a lead-out from the last run's exit to the end
// choice's point; their points go to the head and the tail of the point list. Either is left out when its path is
// empty; nothing at all for an empty outer contour, point list or run list.
void AddLeadRuns(su_CalcList& runs, const su_CalcList& outer, std::span<const su_CalcList> holes,
                 const su_RowEndChoice& start, const su_RowEndChoice& end, su_CalcList& points);

// The point at which the run is entered and the one at which it is left, by its direction; the run has nodes.
inline const su_CalcPoint& RunEntry(const su_StitchRun& run) { return *PointOf(run.forward ? run.first : run.last); }
inline const su_CalcPoint& RunExit(const su_StitchRun& run) { return *PointOf(run.forward ? run.last : run.first); }

}  // namespace kuv::regionfill
