// The pointed tip: every other row is turned so that it starts where the row before it ends and ends where the row
// after it starts, giving the fill sharp turns at the region's edge; then the needles go in by the offset type.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"
#include "kuv/stitch/regionfill/needle_values.h"

namespace kuv::regionfill {

// For rows j, j + 1, j + 2 (j even) in a row, with rows j and j + 2 sewn the same way, row j + 1 takes row j's
// stitching end as its stitching start and row j + 2's stitching start as its stitching end. Answers 1.
int PairPointedRows(su_CalcList& runs);

// Places the needles of the pointed tip by the values' offset type. The split line and pattern offsets need the
// outer contour, the fill's direction line, the points and the runs, and answer -1 without placing anything when
// one of them is empty; otherwise the answer is 1.
int PlacePointedNeedles(const su_CalcList& directionLine, const su_CalcList& outerContour, su_CalcList& points,
                        su_CalcList& runs, const NeedleValues& values);

}  // namespace kuv::regionfill
