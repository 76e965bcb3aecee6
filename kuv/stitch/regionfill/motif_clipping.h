// A motif copy placed on a row cut to the region: the parts inside are kept with the points where the copy crosses
// a contour, and where the copy leaves the region and comes back through the same contour, the missing stretch is
// replaced by a walk along that contour. Contour 0 is the outer contour, contour i + 1 the hole at position i.
#pragma once

#include <span>

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

// 1 when the point lies inside the closed contour, -1 outside, 0 on an edge; -2 when the work array cannot be had.
int IsPointInCalcPolygon(const su_CalcList& contour, const su_CalcPoint& point);

// Puts the path's crossings with the outer contour, then with each hole, into the path (InsertCrossingsIntoPath):
// each carries its contour's number in contourIndex. Holes clear of the path's bounding box cannot be crossed and
// are not tried.
void InsertContourCrossings(su_CalcList& path, const su_CalcList& outer, std::span<const su_CalcList> holes);

// Appends to the output copies of the path's points that lie inside the region or on a contour, after putting the
// contour crossings into the path. Between two kept points on the same contour whose midpoint lies outside the
// region, the walk along that contour from the one to the other comes in between (WalkAlongContour). The contours
// are not changed.
void ClipPathToRegion(su_CalcList& path, const su_CalcList& outer, std::span<const su_CalcList> holes,
                      su_CalcList& output);

}  // namespace kuv::regionfill
