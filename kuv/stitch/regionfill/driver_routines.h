// Small routines the region fill drivers share: counting the holes, preparing contours for contour runs, the final
// pass over the needle points near travel, and the release of the drivers' record lists.
#pragma once

#include <span>

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv {
struct tagGroupParamBlock;
}

namespace kuv::regionfill {

// Step at which contours are densified before they are stitched as runs.
inline constexpr double kContourRunStep = 40;

// The number of hole groups of the region.
int CountHoleGroups(const tagGroupParamBlock& region);

// Walks the needle points in pairs. Points of type 6 (from crossings, the row ends on the contours) count as
// travel: a plain point at most `minLength` - 0.01 after one is removed (the walk goes on after it), and so is a
// plain point that close before one (the walk goes on at the travel point).
void DropStitchesNearTravelEnds(StitchPointList& stitches, double minLength);

// Deletes the crossing vertices (point kind 6) from the list.
void RemovePointsOfKind6(su_CalcList& points);
// Unless the outer contour is empty: its crossing vertices removed and its edges densified at step 40, then the
// same for every hole.
void DensifyContoursForRuns(su_CalcList& outer, std::span<su_CalcList> holes);

// Deletes every item's travel points, then the items.
void DeleteFillOrder(su_CalcList& order);
// Deletes every block with everything it owns, its hole contacts included.
void DeleteFillBlocksWithContacts(su_CalcList& blocks);
// The drivers without hole contacts use the same release: a contact left by any stage is freed too.
inline void DeleteFillBlocksPlain(su_CalcList& blocks) { DeleteFillBlocksWithContacts(blocks); }
// Deletes the points of each hole list.
void DeleteHoleLists(std::span<su_CalcList> holes);

}  // namespace kuv::regionfill
