// Selection operations that the selection tool hands its steps to: the common end of an edit, the frame around
// the selection and the selected objects following it, the keyboard move, and the node, region, division and
// sequin operations of the tool's sub-modes.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CRgn;

namespace kuv {

struct tagDocEditState;

// Ends the pending step of the tool and refreshes the current object; `how` 0 in most calls.
void FinishToolAndRefresh(tagDocEditState& state, BYTE how);
// Recomputes the selection frame from the selected objects.
void RefreshCurrentObject(tagDocEditState& state);
// Rotates the selected objects by `degrees` around the selection's centre, as one undo step; angles below 1e-6 in
// magnitude rotate nothing.
void RotateSelectedObjects(tagDocEditState& state, double degrees);

// The frame's handle kind for the selection sub-mode: 1 for sub-mode 0, the sub-mode's number for 2 to 9 and 11,
// the frame's own for 15 to 17, 0 otherwise.
INT FrameHandleKindFromSubMode(const tagDocEditState& state);
// Tells every selected object that a drag starts (its StartShape with the editing state).
void StartDragSelectedObjects(tagDocEditState& state);
// The objects follow the frame: every selected object is offered the drag at the cursor (the drag step of the
// sub-mode and pick); true when any selected object took it.
bool ObjectsFollowFrame(tagDocEditState& state);
// The frame records its bounds anew: each selected object's box is added to them.
void RefitFrameToSelection(tagDocEditState& state);
// The frame rebuilt from the selection takes the selected objects' box widened by 500 on every side (nothing
// while that box is empty).
void FitFrameToObjects(tagDocEditState& state);

// The selection drag: every selected object, in chain order, starts the drag at the press point with the press
// flags and the two drag points the frame filled; then resets its own drag state; at the end finishes its drag.
void BeginDragSelected(tagDocEditState& state, POINT point, UINT flags, tagsu_dPOINT& first, tagsu_dPOINT& second);
void ResetDragSelected(tagDocEditState& state);
void EndDragSelected(tagDocEditState& state);

// Arrow-key directions of MoveSelectionByKey, in the order of the direction codes 200 to 203.
enum class KeyDirection : INT { Left = 0, Right = 1, Up = 2, Down = 3 };
// In sub-mode 0 with a selection the stored drag point moves by `step` and every selected object is offered the
// drag at it and added to the frame's bounds; otherwise the current stitch moves (left -1, right +1, up -10,
// down +10) and is re-clamped.
void MoveSelectionByKey(tagDocEditState& state, KeyDirection direction, double step);

// --- Reshape (node editing) ---
// The node pick on the selected objects (selected nodes tried first with `selectedFirst`): -4 nothing, -2 handled
// at once by the node operation; otherwise a node was hit.
INT PickReshapeNode(tagDocEditState& state, BYTE selectedFirst);
// Marks the nodes of the selected objects inside the rectangle; without `add` the old node marks go first.
void SelectNodesInRectangle(tagDocEditState& state, const tagsu_dBOX& rect, BYTE add);
// Moves the cursor onto another point within `tolerance` design units; false when there is none.
bool SnapCursorToNearbyPoint(tagDocEditState& state, double tolerance);

// The lasso's region selection: the selection becomes exactly the visible objects that accept the region.
void SelectObjectsInRegion(tagDocEditState& state, CRgn& region);
// The division of sub-mode 11: the object marked for it is cut at the cursor.
void DivideObjects(tagDocEditState& state);
// The sequin pick at the cursor (`shift`: its Shift variant); false when it found nothing.
bool PickSequinAtCursor(tagDocEditState& state, BYTE shift);

}  // namespace kuv
