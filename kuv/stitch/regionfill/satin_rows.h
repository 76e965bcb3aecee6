// The rows of the region satin fill: every row of the ordered blocks is sewn in the same direction, from its first
// point to its last, so the needle comes back across the region between rows. In the block that holds the fill's
// end point the rows after the end row are crossed by a travel run and then sewn in reverse order, so the fill
// finishes at the end row. The pattern-sequence satin fill lays an explicit return run between the rows instead.
#pragma once

#include "kuv/stitch/regionfill/block_records.h"

namespace kuv::regionfill {

// Appends to `points` and `runs` (su_StitchRun) every item of the fill order (su_FillOrderItem): its travel run,
// then its block's rows as forward row runs, a block's first row reached by a two-point travel run from the point
// list's last point. Every run owns copies of its points; `end` names the end row and its block.
void LaySatinRows(const su_RowEndChoice& end, const su_CalcList& order, su_CalcList& points, su_CalcList& runs);

// As LaySatinRows without the travel run into a block's first row; after every row but a block's last a two-point
// return run (a row run of the block) leads from the row's last point to the next row's first point.
void LaySatinRowsWithReturns(const su_RowEndChoice& end, const su_CalcList& order, su_CalcList& points,
                             su_CalcList& runs);

}  // namespace kuv::regionfill
