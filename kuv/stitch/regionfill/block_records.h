// The small records of the block stages: a hole's contacts, the blocks of one scan line while blocks are built,
// the link between consecutive blocks of a fill order, and the row end chosen for the fill's start or end point.
// Their `blocks` and `path` lists hold cells naming block-list nodes (block_refs.h).
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

// The other blocks whose first row touches a hole.
struct su_HoleContact {
  INT hole = 0;  // the hole's contour index, 1 and up
  su_CalcList blocks;
};

// The blocks that took the pieces of one scan line, in piece order.
struct su_LineBlocks {
  INT line = 0;
  su_CalcList blocks;
};

// Two consecutive blocks of a fill order and the region tree path between them, both included.
struct su_BlockLink {
  su_CalcNode* from = nullptr;
  su_CalcNode* to = nullptr;
  su_CalcList path;
};

// The row end nearest to the fill's start or end point.
struct su_RowEndChoice {
  su_CalcNode* block = nullptr;  // in the block list
  su_CalcNode* row = nullptr;    // in that block's rows
  INT rowNumber = 0;             // the row's position, 0 at the first row
  BYTE atFirst = 0;              // 1 at the row's first point, 0 at its last
  su_CalcPoint point;
};

}  // namespace kuv::regionfill
