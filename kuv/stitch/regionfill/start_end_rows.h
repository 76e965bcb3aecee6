// The row ends nearest to the fill's start point and to its end point: where the stitching of a region begins and
// where it must end.
#pragma once

#include "kuv/stitch/regionfill/block_records.h"

namespace kuv::regionfill {

// Over every row end of every block but the through blocks, the first nearest (blocks, rows and a row's first
// point before its last in order) to the start point and to the end point. Choices are left as they are when no
// row end is met.
void FindStartEndRows(const su_CalcList& blocks, const su_CalcPoint& startPoint, const su_CalcPoint& endPoint,
                      su_RowEndChoice& start, su_RowEndChoice& end);
// The same over all blocks.
void FindStartEndRowsAny(const su_CalcList& blocks, const su_CalcPoint& startPoint, const su_CalcPoint& endPoint,
                         su_RowEndChoice& start, su_RowEndChoice& end);

}  // namespace kuv::regionfill
