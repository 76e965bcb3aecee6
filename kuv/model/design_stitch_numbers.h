// The questions stitch editing asks about one stitch of an object within the design's sewing order: its
// design-wide number and the stitches sewn directly before and after it.
#pragma once

#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// The design-wide number of stitch `index` (from 0) of the object (or link) `object`; with no object the number of
// the design's current stitch. 0 without a design content.
INT GetDesignStitchNumber(tagDocEditState& state, CDrawObject* object, INT index);

// The stitch sewn directly before (after) the stitch at `node` of `object`, which may lie in a neighbouring object
// or link; the node's own stitch when there is none.
tagSTITCH_PT FindPreviousDesignStitch(tagDocEditState& state, CDrawObject& object, POSITION node);
tagSTITCH_PT FindNextDesignStitch(tagDocEditState& state, CDrawObject& object, POSITION node);

// The stitches sewn directly before and after the design's current stitch, which lies at `node` of `object`.
void GetCursorNeighbourStitches(tagDocEditState& state, CDrawObject& object, POSITION node, tagSTITCH_PT& before,
                                tagSTITCH_PT& after);

// Walking the sewing order back from the stitch before `node` of `object`, the nearest stitch that is a normal
// stitch (jump byte 0 or 2), a colour change or of stitch kind 5 or 6, with the number of jump stitches (jump byte
// 1 or 3) passed on the way; false when there is none.
bool FindPrecedingSewnStitch(tagDocEditState& state, CDrawObject& object, POSITION node, tagSTITCH_PT& stitch,
                             INT& jumps);

// Moves the current stitch by `delta` stitches and brings the content's position after it; true when the clamped
// index differs from the one before.
bool MoveStitchCursor(tagDocEditState& state, INT delta);

}  // namespace kuv
