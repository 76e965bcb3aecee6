// The notch and square needle placements: each row's needles on a grid of stitch-length steps, shifted row by row
// by the parameter offset, by slanted split lines or by a repeated pattern. The notch tip leaves out needles near
// the row ends and then drops row ends, so that the stitch from one row to the next goes straight to a needle.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"
#include "kuv/stitch/regionfill/needle_values.h"

namespace kuv::regionfill {

// Places the needles of the values' offset type (0 to 2) with the notch or square tip on every row run and divides
// the travel runs. Nothing at all while the values suppress the grid.
void PlaceGridNeedles(const NeedleValues& values, su_CalcList& points, su_CalcList& runs);

}  // namespace kuv::regionfill
