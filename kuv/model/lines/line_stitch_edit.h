// The stitch-edit helpers of the line objects: marking stitches, dragging them, switching their jump state and
// codes, inserting a stitch at the current stitch, and renewing the jump runs to unmarked neighbours. The live
// stitches are kept in step with the paired list (paired_stitch_lists.h).
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagLineObjData;

// The selection tool's code of a hit stitch, and of no hit.
inline constexpr INT kStitchHit = -21;
inline constexpr INT kNothingHit = -4;

// Marks the stitches inside the box (bounds included): every stitch in sub-mode 10, counting them, only sequin
// stitches in sub-mode 20. Whether one was marked; false for another sub-mode or without a box.
bool MarkLineStitchesInBox(tagLineObjData& data, tagDocEditState& ctx, const tagsu_dPOINT* boxMin,
                           const tagsu_dPOINT* boxMax, INT& counter);
// The first stitch (optionally only a marked one) whose square mark holds the cursor: kStitchHit with its node and
// index (counted over all stitches), else kNothingHit.
INT FindLineStitchAtPoint(tagLineObjData& data, tagDocEditState& ctx, POSITION& node, INT& index, BYTE markedOnly);
// Clears every mark (live, base and reference list) while stitch editing or sequin editing is on.
void ClearLineStitchMarks(tagLineObjData& data, tagDocEditState& ctx);
// One step of a stitch drag: erases the last preview, moves the marked stitches by the owner's move offset and
// draws the new preview; while the flush flag is raised applies the pending offset instead.
bool DrawLineEditedStitches(tagLineObjData& data, tagDocEditState& ctx);
// The space key: marked stitches switch between jump and plain, with their base stitches.
bool ToggleMarkedStitchJumps(tagLineObjData& data, tagDocEditState& ctx);
// Writes the function code (functionCode set) or the stitch-kind code into the stitch at `node` and its paired
// stitch; nothing without a paired list or when the node is not found.
void SetLineStitchNodeCode(tagLineObjData& data, POSITION node, INT code, BYTE functionCode);
// Commits a stitch edit: jump runs to every unmarked neighbour of a marked stitch; the current stitch follows.
void EditLineStitchRange(tagLineObjData& data, tagDocEditState& ctx);
// The same for the one stitch at `node`, whatever its mark.
void RebuildJumpRunsAtNode(tagLineObjData& data, tagDocEditState& ctx, POSITION node);
// Inserts a stitch at the cursor point after the current stitch, with jump runs to both neighbours; it becomes the
// current stitch. False when the current stitch is not in this object.
bool InsertStitchAtCursor(tagLineObjData& data, tagDocEditState& ctx);
// Whether the stitches differ from the paired list; false without one.
bool IsLineStitchListModified(tagLineObjData& data);

}  // namespace kuv
