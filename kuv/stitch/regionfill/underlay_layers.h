// The underlay layers a region fill lays before its own stitches: a contour run, a tatami, a satin and a grid
// layer, each switched on in the effect block's underlay record and laid inside the contours at the underlay
// inset. The tatami drivers, the satin drivers and the remaining driver each call their own routine; every routine
// appends to the output list and answers 0.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

int LayUnderlayForTatami(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                         const tagStitchParamBlock& block, StitchPointList& output);
int LayUnderlayForSatin(tagGroupParamBlock& region, const tagStitchParamBlock& block, DesignPointList& outline,
                        tagEffectParamBlock& effects, StitchPointList& output);
int LayUnderlayForOther(const tagStitchParamBlock& block, tagGroupParamBlock& region, DesignPointList& outline,
                        tagEffectParamBlock& effects, StitchPointList& output);

}  // namespace kuv::regionfill
