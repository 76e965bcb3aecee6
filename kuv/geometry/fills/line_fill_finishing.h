// The last stage of the region line fill: the fill records of each pass are cleaned up, their scan segments filled
// with run stitches and written as needle points; then long jumps are broken into steps that stay inside the region.
#pragma once

#include "kuv/geometry/fills/line_fill_records.h"
#include "kuv/geometry/fills/line_fill_region.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {

// Repairs the ends of one pass's records (`pass` from 0), drops connection points outside the region and fills
// each scan segment with points at the run step (not in mode 10; mode 12 marks segment starts 13 and ends 14 in
// attribute byte 3), clears the segment markers and pass marks, and appends one needle point per record to `out`:
// x, y and attribute bytes 3 to 5. The records are consumed: `records` is left empty.
void FinishFillPass(StitchFillList& records, int pass, BYTE mode, double spacing, double runStep,
                    const LineFillRegion& region, StitchPointList& out);

// Between consecutive needle points more than 1.2 jumps apart, inserts a point at every whole jump from the first;
// a point outside the region is moved in whole design units along x or y towards one of the two ends until its
// cell is inside, the smaller move winning. The jump must be positive.
void SplitLongJumps(StitchPointList& out, double jump, const LineFillRegion& region);

}  // namespace kuv
