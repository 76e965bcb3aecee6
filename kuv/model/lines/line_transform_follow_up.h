// How a line object follows a finished transform of the selection: a move or a rotation carries its stitches
// along, every other change marks them for regeneration.
#pragma once

namespace kuv {

struct tagDocEditState;
struct tagLineObjData;

// The follow-up of a mouse or key release of the selection tool, by its pick code and the owner's handle kind.
// Nothing without an owner, for a locked owner or one whose input is not finished.
void OnLineToolMouseEvent(tagDocEditState& ctx, tagLineObjData& record);
// Moves every stitch by (dx, dy) with the object: the extents, the owner's boxes and its link state follow.
void MoveLineStitches(tagLineObjData& record, tagDocEditState& ctx, double dx, double dy);
// The stitch part of a move: every stitch by the owner's move offset.
void ApplyLineMoveOffset(tagLineObjData& record, tagDocEditState& ctx);
// The stitch part of a rotation: every stitch turned about the selection frame's box centre by the angle at the
// centre from the frame's reference point to the cursor.
void RotateLineStitches(tagLineObjData& record, tagDocEditState& ctx);

}  // namespace kuv
