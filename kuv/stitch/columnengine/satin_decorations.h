// Sequins and rhinestones dropped along the legs of a finished satin column while its ordered parts are copied to
// the output: the satin counterpart of the decorated E-stitch, with the same extents and spacing modes.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
}  // namespace kuv

namespace kuv::columnengine {

// Appends the first part, the exit travel run and the last part (in that list order) to the output, which holds
// the entry travel run and the underlay; every leg (a pair of consecutive stitches of a part of which one is a leg
// point) with room gets sequins by the effect's sequin schemes and fill mode. The last part's legs are measured in
// the column's direction (from its end), so the cycle of schemes runs on without a break. Sequin points carry kind
// code 3. Without schemes nothing is appended. A non-empty output then goes through PostProcessStitchList.
void DecorateSatinWithSequins(const StitchPointList& exitTravel, const StitchPointList& lastPart,
                              const StitchPointList& firstPart, const tagGroupParamBlock& geometry,
                              const tagEffectParamBlock& effects, StitchPointList& out);

// The same with the rhinestone entries and fill mode: rhinestone points carry kind code 2 and sub-code 1, and
// every other stitch of the output (those already there and the copied ones) gets sub-code 1. No final pass.
void DecorateSatinWithRhinestones(const StitchPointList& exitTravel, const StitchPointList& lastPart,
                                  const StitchPointList& firstPart, const tagGroupParamBlock& geometry,
                                  const tagEffectParamBlock& effects, StitchPointList& out);

}  // namespace kuv::columnengine
