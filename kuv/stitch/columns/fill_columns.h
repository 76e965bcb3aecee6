// The tatami and texture workers of the column entries: a column on one widened path or on two rails filled with
// tatami rows or with textured satin.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/types.h"

namespace kuv {

// Each appends the column's stitches to `out`.
void GenerateTatamiCentreColumn(tagEffectParamBlock& settings, DesignPointList& input, tagGroupParamBlock& kindRec,
                                tagStitchParamBlock& parm, StitchPointList& out);
void GenerateTextureCentreColumn(tagEffectParamBlock& settings, DesignPointList& input, tagGroupParamBlock& kindRec,
                                 tagStitchParamBlock& parm, StitchPointList& out);
// `columnInt` is the packed rail split of the line data (0: the rails come from the groups).
void GenerateTatamiRailColumn(tagStitchParamBlock& parm, StitchPointList& out, DesignPointList& input,
                              tagGroupParamBlock& kindRec, tagEffectParamBlock& settings, INT columnInt);
void GenerateTextureRailColumn(INT columnInt, tagEffectParamBlock& settings, DesignPointList& input,
                               tagGroupParamBlock& kindRec, tagStitchParamBlock& parm, StitchPointList& out);
// One segment of a two-rail column cut into segments, on the given rails.
void GenerateTatamiRailSegment(tagStitchParamBlock& parm, StitchPointList& out, tagGroupParamBlock& kindRec,
                               tagEffectParamBlock& settings, DesignPointList& rail1, DesignPointList& rail2);
void GenerateTextureRailSegment(tagEffectParamBlock& settings, DesignPointList& rail2, tagGroupParamBlock& kindRec,
                                tagStitchParamBlock& parm, StitchPointList& out, DesignPointList& rail1);

}  // namespace kuv
