// The region fill dispatcher: closed regions (geometry kinds 7, 8 and 11) routed to their fills by the tool subtype
// and the stitch type, the fills' output marked as the stitch type asks, and repeated stitches removed.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Fills the region of `input` (its contours the groups of `kindRec`) into `out`, which is empty on entry. A simple
// towel fill clears the editing state's region post-pass flag.
void GenerateRegionStitches(tagStitchParamBlock& parm, DesignPointList& input, tagDocEditState* editState,
                            tagGroupParamBlock& kindRec, tagEffectParamBlock& settings, StitchPointList& out);

// Running stitch round every contour of the region (the groups of kind 0 and 1), each closed on itself, the
// contours joined by connecting runs.
void FillRegionGeneral(const tagStitchParamBlock& parm, const DesignPointList& input, const tagGroupParamBlock& kindRec,
                       tagEffectParamBlock& settings, StitchPointList& out);

// The outline spiral (stitch type 16): the screw-thread fill of the outline without its last two points, by the
// block's outline-spiral record. Answers 0.
INT FillRegionOutlineSpiral(const DesignPointList& input, const tagGroupParamBlock& kindRec,
                            const tagStitchParamBlock& parm, StitchPointList& out);

}  // namespace kuv
