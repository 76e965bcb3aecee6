// The satin workers of the column entries (stitch types 3 and 19): two rails built, satin points laid on them, the
// rail effects applied, the column cut at its entry and exit with travel runs between, underlay added, and the
// lists emitted in sewing order, with sequins, rhinestones or stitch groups when the effects ask for them.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// A column on one widened path (geometry kind 4). With the width-path mode of the edge-angle settings on, the
// type-3 worker lays the centre-path satin instead. An empty input makes nothing.
void GenerateSatinCentreColumn(tagDocEditState* editState, DesignPointList& input, tagGroupParamBlock& kindRec,
                               tagEffectParamBlock& settings, tagStitchParamBlock& parm, StitchPointList& out);
void GenerateSatin19CentreColumn(tagEffectParamBlock& settings, tagDocEditState* editState, DesignPointList& input,
                                 tagGroupParamBlock& kindRec, tagStitchParamBlock& parm, StitchPointList& out);

// A two-rail column (geometry kinds 5 and 6); `columnInt` is the packed rail split of the line data (0: the rails
// come from the groups). With a rail split of 0 the type-3 worker writes the points of its two rail groups back
// into the input.
void GenerateSatinRailColumn(tagGroupParamBlock& kindRec, tagEffectParamBlock& settings, DesignPointList& input,
                             tagStitchParamBlock& parm, StitchPointList& out, INT columnInt);
void GenerateSatin19RailColumn(tagGroupParamBlock& kindRec, StitchPointList& out, tagStitchParamBlock& parm,
                               DesignPointList& input, tagEffectParamBlock& settings, INT columnInt);

// One segment of a column cut into segments, on its given rails, with the type-3 satin settings.
void GenerateSatinRailSegment(StitchPointList& out, DesignPointList& rail1, tagStitchParamBlock& parm,
                              tagGroupParamBlock& kindRec, tagEffectParamBlock& settings, DesignPointList& rail2);

}  // namespace kuv
