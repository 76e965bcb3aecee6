// The entries of manual lines (geometry kind 2): every input point a needle point, a point entered as a jump
// (kind 7) a jump; stitches beyond the maximum length are divided by jumps; sequin or rhinestone effects turn the
// needle points into sequin drops or rhinestones.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// The manual line with the block's repeat count (each stitch sewn that many times) or, without repeats, its
// per-point division list.
void GenerateStitchesKind2(const DesignPointList& input, tagEffectParamBlock& settings, const tagStitchParamBlock& parm,
                           StitchPointList& out, const CList<INT, INT>* refPoints);
// The manual line whose per-point list tells into how many parts each stitch is divided (the value of a point
// governs the stitch that ends there). Answers 1, or 0 when the input or the list is empty and nothing was made.
INT GenerateStitchesKind2WithRef(const DesignPointList& input, tagEffectParamBlock& settings, StitchPointList& out,
                                 const CList<INT, INT>* refPoints);
// The manual line on the path made from its auxiliary record.
void GenerateStitchesKind2WithStart(const DesignPointList& input, tagEffectParamBlock& settings, StitchPointList& out,
                                    const void* aux);
// The rope-stitch tool: the line oriented from its stitch start point, sewn as rope by the editing state's rope
// settings.
void GenerateStitchesKind2Subtype5(const DesignPointList& input, tagDocEditState* editState,
                                   const tagGroupParamBlock& kindRec, const tagStitchParamBlock& parm,
                                   StitchPointList& out);

}  // namespace kuv
