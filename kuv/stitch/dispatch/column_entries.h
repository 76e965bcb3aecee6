// The entries through which the column-type geometry kinds reach their stitch workers.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagRailDivide;

// Appends the stitches of a centre line widened to a column (geometry kind 4) by the block's stitch type; true
// only when stitch type 19 ran.
bool GenerateStitchesKind4(tagStitchParamBlock& parm, tagEffectParamBlock& settings, DesignPointList& input,
                           tagDocEditState* editState, tagGroupParamBlock& kindRec, StitchPointList& out);
// The centre-line tool: no stitches.
void GenerateStitchesKind4Subtype36(DesignPointList& input, tagDocEditState* editState);

// Appends the stitches of a two-rail column (geometry kinds 5 and 6) by the block's stitch type; `columnRec` is the
// rail division of the line data and `columnInt` its packed rail split. True only when the type-19 rail worker ran.
bool GenerateStitchesKind5(DesignPointList& input, StitchPointList& out, tagRailDivide* columnRec,
                           tagDocEditState* editState, tagGroupParamBlock& kindRec, tagEffectParamBlock& settings,
                           tagStitchParamBlock& parm, INT columnInt);
// The opposite-edge and double-edge column tools: no stitches. An ellipse or rectangle boundary among the edit
// state's subtype data that has no polyline of its points gets one (flattened at 0.5).
void GenerateStitchesKind5Subtype34(tagDocEditState* editState, DesignPointList& input, tagGroupParamBlock& kindRec);
void GenerateStitchesKind6Subtype35(tagGroupParamBlock& kindRec, tagDocEditState* editState);

// The cross satin of a three- or five-point figure (geometry kind 9).
void GenerateStitchesKind9(DesignPointList& input, tagGroupParamBlock& kindRec, tagStitchParamBlock& parm,
                           StitchPointList& out);

}  // namespace kuv
