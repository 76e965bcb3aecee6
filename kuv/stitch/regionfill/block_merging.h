// Stacked blocks merged into one: a block with exactly one block above, which has exactly one block below, is the
// same stack of rows cut in two, and joins the block above. Walking from the last block up, a chain of such blocks
// collapses into its topmost block.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

// Merges only pairs whose first rows end on the same two contours (in either order).
void MergeStackedBlocks(su_CalcList& blocks);
// Merges every stacked pair.
void MergeStackedBlocksAny(su_CalcList& blocks);

}  // namespace kuv::regionfill
