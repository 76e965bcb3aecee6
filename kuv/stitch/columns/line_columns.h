// The E-stitch, straight-line, outline and running workers of the column entries, on one widened path (geometry
// kind 4) or on two rails (kinds 5 and 6), and the E-stitch and straight-line segments of a column cut into
// segments. Each appends to `out`; `columnInt` is the packed rail split of the line data (0: the rails come from
// the groups).
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/types.h"

namespace kuv {

void GenerateEStitchCentreColumn(tagEffectParamBlock& settings, DesignPointList& input, tagGroupParamBlock& kindRec,
                                 tagStitchParamBlock& parm, StitchPointList& out);
void GenerateEStitchRailColumn(INT columnInt, tagEffectParamBlock& settings, DesignPointList& input,
                               tagGroupParamBlock& kindRec, tagStitchParamBlock& parm, StitchPointList& out);
void GenerateEStitchRailSegment(tagEffectParamBlock& settings, tagStitchParamBlock& parm, tagGroupParamBlock& kindRec,
                                StitchPointList& out, DesignPointList& rail1, DesignPointList& rail2);

void GenerateStraightCentreColumn(DesignPointList& input, tagEffectParamBlock& settings, StitchPointList& out,
                                  tagGroupParamBlock& kindRec, tagStitchParamBlock& parm);
void GenerateStraightRailColumn(INT columnInt, StitchPointList& out, tagStitchParamBlock& parm,
                                DesignPointList& input, tagGroupParamBlock& kindRec);
void GenerateStraightRailSegment(StitchPointList& out, tagStitchParamBlock& parm, tagGroupParamBlock& kindRec,
                                 DesignPointList& rail1, DesignPointList& rail2);

// The outline of a two-rail column takes its rails from the groups alone; their positions lie in `input`.
void GenerateOutlineCentreColumn(tagGroupParamBlock& kindRec, tagEffectParamBlock& settings, DesignPointList& input,
                                 tagStitchParamBlock& parm, StitchPointList& out);
void GenerateOutlineRailColumn(tagGroupParamBlock& kindRec, tagEffectParamBlock& settings, tagStitchParamBlock& parm,
                               StitchPointList& out, const DesignPointList& input);

// The running stitch of a two-rail column: the first group, then the second group's points, sewn as one closed
// path.
void GenerateRunningOnRails(tagEffectParamBlock& settings, tagStitchParamBlock& parm, DesignPointList& input,
                            tagGroupParamBlock& kindRec, StitchPointList& out);

}  // namespace kuv
