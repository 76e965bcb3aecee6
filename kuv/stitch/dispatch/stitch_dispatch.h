// The single entry through which an object's outline becomes needle points: it chooses the generator by the
// geometry kind, the tool subtype and the stitch type, then keeps the result within the lengths a machine sews.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/dispatch/long_stitch_passes.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagRailDivide;

// Generates the stitches of one object into `out` (which the caller has emptied): `settings` the effect records,
// `parm` the stitch parameters, `editState` the editing state with the object's hand-over (absent for the text and
// combined objects: tool subtype 0), `input` the object's points (may be absent for the connections), `kindRec`
// the geometry (byte 0 the geometry kind); `columnInt` and `columnRec` are the rail split and rail division of the
// line data for the two-rail columns; `refPoints` the per-point counts of the adjust and manual lines; `mode` 1
// (adjust line) or 2 (manual line) when `aux` is that line's auxiliary record. Afterwards: the block's split of
// long stitches when its switch is on, the split a generator asks for, the subdivision of stitches beyond the
// maximum into jumps, the first input point when nothing was generated (not for connections between objects),
// and the jump clean-up a generator asks for. Answers 0.
INT GenerateObjectStitches(tagEffectParamBlock& settings, tagStitchParamBlock& parm, tagDocEditState* editState,
                           StitchPointList& out, DesignPointList* input, tagGroupParamBlock& kindRec, INT columnInt,
                           tagRailDivide* columnRec, CList<INT, INT>* refPoints, BYTE mode, void* aux);

// The subdivision of stitches beyond the maximum length after a generator of geometry kind 2 or above: jumps,
// except in regions (kind 7) of tatami and satin, where they are ordinary stitches, and of towel, which are left
// whole.
void SubdivideGeneratedStitches(BYTE kind, const tagStitchParamBlock& parm, const tagEffectParamBlock& settings,
                                StitchPointList& out);

// True when there is nothing to generate: no points, or one point, which is appended to `out` as a stitch.
bool EmitSinglePointIfDegenerate(const DesignPointList& input, StitchPointList& out);

}  // namespace kuv
