// An entry of a fill order: the block to stitch next, how it is entered, and the travel run that leads to it.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

struct su_FillOrderItem {
  su_CalcNode* block = nullptr;  // the block's node in the block list
  INT blockId = 0;
  INT arrivedBy = 0;  // hole contours of the hole-aware order
  INT leftBy = 0;
  BYTE enterAtStart = 1;  // entered at its entry row's first point; 1 until a link decides otherwise
  BYTE enterAtFirst = 1;  // entered at its first row, left at its last
  su_CalcList travel;     // points of the travel run laid before the block
};

// Frees every item with its travel list's nodes and index (the travel points have been deleted or handed on
// already) and every node; the header ends all zero.
void DeleteFillOrderItems(su_CalcList& items);

}  // namespace kuv::regionfill
