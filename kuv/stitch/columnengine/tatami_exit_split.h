// Where a single-path tatami or texture column is entered and left, and the row ends the flexible split cuts.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/columnengine/satin_entry_exit.h"

namespace kuv::columnengine {

// Splits the filled column at its exit stitch into the part sewn first and the part sewn last, by the rules of
// SplitSatinAtExit without an overlap. 0 when a part left with one stitch was emptied, else 1; an exit outside
// the column leaves both parts empty.
int SplitTatamiAtExit(const SatinEntryExit& pair, const StitchPointList& columnList, StitchPointList& firstPart,
                      StitchPointList& lastPart);

// The two ends of every row: a row end (role 6) and the next row end or travel stitch after it. A last row end
// without a partner is left out. The points keep only x and y.
void CollectRowEndPairs(const StitchPointList& columnList, DesignPointList& startsOut, DesignPointList& endsOut);

}  // namespace kuv::columnengine
