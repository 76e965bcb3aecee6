// What the region fill dispatcher does to the fills' output: rhinestone codes on tatami points, the section
// values of the towel fills, and the gap runs of the simple towel.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv {

// With the settings' rhinestone switch on, every stitch becomes a jump, and every one but the turning and travel
// stitches (roles 6 and 3) a rhinestone carrying the next scheme's code in turn.
void MarkTatamiRhinestones(const tagEffectParamBlock& settings, StitchPointList& stitches);

// Every stitch strictly between a section start (function code 22) and the next section end (23) gets section
// value 150.
void MarkTowelSections(StitchPointList& stitches);

// Between a gap start (function code 23) and the next gap end (22) the stitches give way to a straight run of
// ordinary stitches at about `step` design units. A step that is not positive and finite leaves the gaps alone.
void LayTowelGapRuns(StitchPointList& stitches, double step);

}  // namespace kuv
