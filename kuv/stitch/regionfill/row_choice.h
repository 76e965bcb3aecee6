// The motif fill lays two interleaved sets of rows over the region, the second shifted by the motif's row offset,
// and keeps, line by line, the row of the set that covers the region better.
#pragma once

#include <span>

#include "kuv/stitch/regionfill/calc_span.h"

namespace kuv::regionfill {

// The sum of the distances between crossings 1-2, 3-4, ...; a single crossing at the end adds nothing.
double PairedLength(const su_CalcList& crossings);

// For each line i that both row sets (su_CalcSpan runs over their point lists) have: cuts both rows against the
// region (CrossPolylineRow with number i, which marks the crossings into the contours) and keeps the row of B when
// it has more crossings, or as many with a strictly greater paired length, else the row of A. The kept crossings
// and a copy of the kept row's points are appended to the two point lists, each with a run {first, last, flag,
// i, 0}: flag 1 for A, 0 for B. A line that neither row crosses gives nothing.
void ChooseRowSet(const su_CalcList& runsA, const su_CalcList& runsB, su_CalcList& outer, std::span<su_CalcList> holes,
                  su_CalcList& crossings, su_CalcList& crossingRuns, su_CalcList& rowPoints, su_CalcList& rowRuns);

}  // namespace kuv::regionfill
