// The towel (chenille) region fill (stitch type 14): vertical lines at the towel spacing cut into rows, ordered and
// joined as the E-stitch rows are, and every row sewn as a towel run: a chain of stitches along the row at the
// stitch length, then loops back along it at the towel length, the loop stretch between a start and an end code.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// Appends the fill's needle points. With the new-towel flag the region line fill (towel mode) lays the whole fill
// and its answer is handed back; otherwise answers 0. A stitch length or towel length that is not positive and
// finite lays nothing.
int FillRegionTowel(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& context,
                    const tagStitchParamBlock& parm, StitchPointList& out);

// Vertical lines at x0, x0 + s, ... while below x1, each from 10 below the box to 10 above it; none for a box of no
// width or a spacing that is not positive and finite.
void LayTowelLines(const su_CalcBox& box, su_CalcList& points, su_CalcList& spans, double spacing);

// Writes the runs: every row (kind 0 or 5) from B (its first point) to C (its last) as B, the chain points cutting
// BC into ceil(|BC| / L) equal stitches, C, C with the start code of a towel stretch, the loop points T, 2T, ...
// back from C that stay short of B by at least 1, then B and B with the end code (L and T the stitch and towel
// lengths x 10); every other run point by point.
void OutputTowelRuns(const tagStitchParamBlock& parm, StitchPointList& output, const su_CalcList& runs);

}  // namespace kuv::regionfill
