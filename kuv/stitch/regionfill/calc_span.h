// A stretch of consecutive points of a shared point list, and the stitch run built on the same idea. Neither owns
// its points: the point list does.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

// Its producers give flag, index and extra their meaning (a scan line's number in index, for one).
struct su_CalcSpan {
  su_CalcNode* first = nullptr;
  su_CalcNode* last = nullptr;
  INT flag = 0;
  INT index = 0;
  INT extra = 0;
};

enum StitchRunKind : INT {
  kRunRow = 0,
  kRunTravel = 2,
  kRunRowLike = 5,  // written out like a row
};

// One stitch run of a fill, in stitching order in the run list.
struct su_StitchRun {
  su_CalcNode* first = nullptr;
  su_CalcNode* last = nullptr;
  INT kind = kRunRow;
  BYTE forward = 1;  // 1 from first to last, 0 from last back to first (rows only)
  INT blockId = -1;
  INT rowIndex = -1;  // the row's scan line; -1 for travel
  BYTE edgeRow = 0;
  // Motif rows only: the row's piece number on its scan line, and the contours (0 the outer one, 1 ... n the
  // holes) on which the run begins and ends as it is sewn.
  INT segment = 0;
  INT startHole = 0;
  INT endHole = 0;
};

// Rows and row-like runs: written out as rows.
inline bool IsRowRun(const su_StitchRun& run) { return run.kind == kRunRow || run.kind == kRunRowLike; }

}  // namespace kuv::regionfill
