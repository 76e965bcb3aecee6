// A clean-up pass over the fill records of one pass before they become stitches: ungrouped records trailing a
// grouped one go, and each qualifying group of records is turned to start at its first record without a line
// marker, or reversed.
#pragma once

#include "kuv/geometry/fills/line_fill_records.h"

namespace kuv {

// (1) After a record without line marker in a block (serial above 0), the directly following records without line
// marker and without block (-1) are removed. (2) For each block serial above 0, in order of first appearance, with
// its records p0 .. p(k-1) in list order and P the record before p0: a block of at least 3 records whose first
// record is a segment end or whose last record has no marker, whose first record without marker has index D >= 3
// with at least two records from D on, and whose first and last records share their link serial, is re-inserted
// after P as pD .. p(k-1), p0 .. p(D-1) when P exists, the serial is above 1 and a record from index 2 on carries a
// marker within 0.01 of P's y; otherwise reversed.
void ReorderFillPointGroups(StitchFillList& list);

}  // namespace kuv
