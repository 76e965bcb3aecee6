// A fill block: a stack of rows on consecutive scan lines, with the outline, spine and corner points that the fill
// order and travel stages read.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"
#include "kuv/stitch/regionfill/calc_span.h"

namespace kuv::regionfill {

struct su_FillBlock {
  INT id = 0;
  su_CalcList points;  // the row ends, start then end, row by row
  su_CalcList rows;    // su_CalcSpan per row in scan line order, over `points`
  su_CalcList outline;
  su_CalcList spine;  // row midpoints from the last row to the first
  su_CalcPoint midMiddle;
  su_CalcPoint midFirst;
  su_CalcPoint midLast;
  su_CalcPoint firstStart;
  su_CalcPoint firstEnd;
  su_CalcPoint lastStart;
  su_CalcPoint lastEnd;
  su_CalcList above;         // cells pointing at block-list nodes on the previous scan line
  su_CalcList below;         // the same for the next scan line
  su_CalcList holeContacts;  // the holes the first row touches
  BYTE visited = 0;
  INT visitCount = 0;
  BYTE touchesHole = 0;
};

// Empties the seven lists (nodes and index; the elements must have been handed on) and zeroes the coordinates and
// the two flag bytes of the seven points. The builder sets the other fields.
void InitFillBlock(su_FillBlock& block);
// Releases the nodes and index of the seven lists; their elements must have been deleted before.
void DestroyFillBlock(su_FillBlock& block);
// Destroys and frees every block of the list and every node; the list's index array is kept.
void DeleteFillBlocks(su_CalcList& blocks);

// For every block of the list (data su_FillBlock): the outline is emptied (points deleted) and rebuilt as a closed
// ring: the row starts from the first row to the last, the row ends back from the last row to the first, and the
// first start again. Walking the rows from the last to the first, each row's midpoint (a new point with default
// fields) is appended to the spine, which is not emptied first. The last row fills lastStart, lastEnd and midLast,
// the first row firstStart, firstEnd and midFirst, and the row count / 2 rows before the last row midMiddle.
void BuildPairOutlines(su_CalcList& blocks);

}  // namespace kuv::regionfill
