// Which blocks touch the same hole with their first row: the contacts that let the motif and grid fills run from
// block to block along a hole's contour.
#pragma once

#include "kuv/stitch/regionfill/block_records.h"
#include "kuv/stitch/regionfill/fill_block.h"

namespace kuv::regionfill {

// The holes at the ends of the block's first row: `start` and `end` take the contour index of the row's start and
// end point when that is a hole, else 0. Answers -1 for a block without rows (the outputs untouched), else 1 when
// only the start lies on a hole, 2 when only the end, 3 when both, 0 when neither.
int FirstRowHoleEnds(const su_FillBlock& block, INT& start, INT& end);

// For every block whose first row touches a hole: `touchesHole` 1 and one contact per hole end naming the other
// blocks whose first row touches that hole (a first row with both ends on one hole gets that contact twice).
// Other blocks get `touchesHole` 0.
void CollectHoleContacts(su_CalcList& blocks);
// Adds to the block's contacts for hole h (above 0) every other block whose first row touches h; when there is
// none, a contact for h that names no block.
void AddHoleContacts(su_CalcList& blocks, su_FillBlock& block, const su_CalcNode* blockNode, INT hole);

// A block joined to other blocks around two or more holes: two or more contacts, each naming a block.
bool IsThroughBlock(const su_FillBlock& block);

}  // namespace kuv::regionfill
