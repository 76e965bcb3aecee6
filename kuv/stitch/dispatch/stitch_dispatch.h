// The single entry through which an object's outline becomes needle points, and the stitch-length regulation its
// callers run on the result.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagRailDivide;

// Generates the stitches of one object into `out` (which the caller has emptied): `settings` the effect records,
// `parm` the stitch parameters, `input` the object's points (may be absent), `kindRec` the geometry (byte 0 the
// geometry kind); `columnInt` and `columnRec` are the rail split and rail division of the line data for the
// two-rail columns; `refPoints` the per-point counts of the adjust and manual lines; `mode` 1 (adjust line) or 2
// (manual line) when `aux` is that line's auxiliary record. Answers 0.
INT GenerateObjectStitches(tagEffectParamBlock& settings, tagStitchParamBlock& parm, tagDocEditState* editState,
                           StitchPointList& out, DesignPointList* input, tagGroupParamBlock& kindRec, INT columnInt,
                           tagRailDivide* columnRec, CList<INT, INT>* refPoints, BYTE mode, void* aux);

// Removes stitches shorter than `minLength` (unless they end on a jump mark) and splits those longer than
// `maxLength` with jumps, in one walk. Answers 1.
INT RegulateStitchLengths(StitchPointList& list, double minLength, double maxLength);

}  // namespace kuv
