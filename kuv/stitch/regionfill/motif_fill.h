// The motif region fill (stitch type 10): the motif drawing flattened and fitted to the motif size, a copy of it at
// every anchor of the fill rows, the rows written out, then too short stitches removed.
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

// Stitches shorter than this are removed from the output of the motif fill.
inline constexpr double kMotifShortStitch = 2.0;

// Appends the fill for motif modes 0 and 1 (any other mode adds nothing); the short stitch clean-up runs over the
// output in every case. Answers 0.
int FillRegionMotif(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& context,
                    const tagStitchParamBlock& parm, StitchPointList& out);

// The motif driver over the region with the motif (a list of needle point copies) and the region's direction line;
// its runs are appended to the output.
void RunMotifDriver(const DesignPointList& outline, const tagGroupParamBlock& region,
                    const tagEffectParamBlock& context, const tagStitchParamBlock& parm, const su_CalcList& motif,
                    StitchPointList& out);

}  // namespace kuv::regionfill
