// The contour links of the hole-aware fill order: runs along the contours that join consecutive items (the hole by
// which one is left and the next is reached, or the outer contour), and the first item's run from the fill's start.
#pragma once

#include <span>

#include "kuv/stitch/regionfill/block_records.h"

namespace kuv::regionfill {

// Fills the items' travel lists with the contour links; `start` gives the row end the fill starts from.
void LayHoleLinks(const su_RowEndChoice& start, su_CalcList& order, su_CalcList& outline,
                  std::span<su_CalcList> holes, su_CalcList& blocks);

}  // namespace kuv::regionfill
