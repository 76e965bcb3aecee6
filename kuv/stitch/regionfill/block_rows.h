// The ordered blocks laid out as one flat point list and the stitch runs over it: each block's rows, alternating
// in direction, with the travel runs between the blocks. In the block that holds the fill's end point the rows
// are sewn up to the end row, a travel run crosses the rows after it, and those rows are then sewn backwards, so
// the fill finishes at the end row.
#pragma once

#include "kuv/stitch/regionfill/block_records.h"

namespace kuv::regionfill {

// Appends to `points` and `runs` (su_StitchRun) the rows and travel runs of every item of the fill order (data
// su_FillOrderItem). Every run owns copies of its points; the blocks and the order are not changed. `end` names
// the end row and its block.
void LayBlockRows(const su_CalcList& blocks, const su_RowEndChoice& end, const su_CalcList& order, su_CalcList& points,
                  su_CalcList& runs);
// The form of the E-stitch and towel fills: the travel after the end row holds only the midpoints of the rows it
// crosses and the stitching start of the block's final row (none when the end row is the final row); in the end
// block only the first row of a one-block fill is an edge row.
void LayBlockRowsByMidpoints(const su_CalcList& blocks, const su_RowEndChoice& end, const su_CalcList& order,
                             su_CalcList& points, su_CalcList& runs);
// The texture form: the travel after the end row crosses the rows between at their midpoints, and every row run has
// edgeRow 0.
void LayTextureBlockRows(const su_RowEndChoice& end, const su_CalcList& order, su_CalcList& points,
                         su_CalcList& runs);

}  // namespace kuv::regionfill
