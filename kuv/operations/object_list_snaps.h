// The object list's snapping walks and the object-list steps that the drawing tools end their input with. Each snap
// moves the editing state's cursor onto the target it finds within the pick tolerance (pixels / zoom) and answers
// non-zero, or answers 0 and leaves the cursor.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Control points and needle points of the objects together.
INT SnapToObjectPoints(tagDocEditState& state);
// Needle points; with `skipSelected` the selected objects are left out.
INT SnapToStitchPoints(tagDocEditState& state, BYTE skipSelected);
// The nearest point on an object's outline.
INT SnapToSegments(tagDocEditState& state);
// The key points the object list collected; `flag` is the caller's.
INT SnapCursorToKeyPoints(tagDocEditState& state, BYTE flag);

// Whether the cursor lies over a stitch of some object (editing mode 3 chooses the cursor shape by it).
bool ListIsCursorOverStitch(tagDocEditState& state);
// Moves the selected objects by the vector from `from` to `to`.
void MoveSelectionByDrag(tagDocEditState& state, const tagsu_dPOINT& from, const tagsu_dPOINT& to);
// The object-list refresh after an edit when no tool object is active.
void PostEditRefresh(tagDocEditState& state);

}  // namespace kuv
