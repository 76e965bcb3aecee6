// The run list of a fill written out as needle points, each run in its stitching direction.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/regionfill/calc_span.h"

namespace kuv::regionfill {

// Appends the point as a fresh needle point (CalcPointToStitchPt).
void AppendStitchPoint(StitchPointList& out, const su_CalcPoint& point);

// Appends the points of every run (su_StitchRun) with a first node: rows (kinds 0 and 5) stitched backwards from
// last to first, every other run from first to last; a walk also ends at its end of the point list.
void WriteRunsToStitchList(StitchPointList& out, const su_CalcList& runs);
// The same, with every point of a travel run written as type 3.
void WriteSatinRunsToStitchList(StitchPointList& out, const su_CalcList& runs);

}  // namespace kuv::regionfill
