// The random needle placement: each row walked from its stitching start in steps of random length between the
// shortest stitch and the stitch length, the last stitch of a row never shorter than the shortest stitch.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"
#include "kuv/stitch/regionfill/needle_values.h"

namespace kuv::regionfill {

// Reseeds the random generator from the clock, divides the travel runs and walks every row with fresh draws.
// `allForward` (the pointed tip) makes every row run forward and also divides the stitch from each row's last
// point to the point after it, whose new points join the row.
void PlaceRandomNeedles(const NeedleValues& values, su_CalcList& points, su_CalcList& runs, bool allForward);

}  // namespace kuv::regionfill
