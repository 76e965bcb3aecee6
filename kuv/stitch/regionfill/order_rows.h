// The rows of the hole-aware fill order laid out as one point list and the stitch runs over it (su_StitchRun):
// each item's travel run, then its block's rows alternating in direction. An even block with two items is sewn in
// two parts: all rows but its exit row at the first visit, the exit row alone at the second.
#pragma once

#include <span>

#include "kuv/stitch/regionfill/block_records.h"

namespace kuv::regionfill {

// The grid form: rows of kind 0 with the item's blockId, travel runs of kind 2 (block -1) over copies of the
// items' travel points. Appends to the point list and the run list.
void LayOrderRows(const su_CalcList& order, su_CalcList& points, su_CalcList& runs);
// The motif form: each row run also carries its scan line, its piece number on the line and the contours on which
// it begins and ends as sewn: the first row laid from the item's arrivedBy to its leftBy (to the block's other hole
// when the two are the same), every further row swapping the two; the exit row of a second visit from the earlier
// item's leftBy to the block's other hole.
void LayOrderRowsMotif(const su_CalcList& order, su_CalcList& points, su_CalcList& runs);

// Appends the run from where the last run ends towards the end choice's point along the outer contour (WalkContour
// on contour 0): an edge run of kind 2, block 0. Nothing when the walk is empty or there is no run.
void RunToEndPoint(const su_CalcList& outline, su_CalcList& runs, std::span<const su_CalcList> holes,
                   const su_RowEndChoice& end, su_CalcList& points);

}  // namespace kuv::regionfill
