// Selection commands of the editing state beside the picks at the cursor (selection.h): select all, the drag
// rectangle, the status texts of the selection, the frame's hit test, the box of the finished stitched objects and
// the stitch drawing of the selection.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Selects every unselected object and gives `current` the edit focus. When anything changed the view refreshes
// its commands and hears 219, the design is repainted and the frame is rebuilt around the selection. True when
// anything changed.
bool SelectAllObjects(tagDocEditState& state, CDrawObject* current);

// The rectangle selection over the drag from `a` to `b` (right to left when b lies left of a); a drag whose
// corners lie within 1e-6 of each other selects nothing. True when the rectangle was used.
bool SelectObjectsInDragRect(tagDocEditState& state, const tagsu_dPOINT& a, const tagsu_dPOINT& b);

// In tool modes up to 0: with a selection the first selected object shows its status and the view shows tool
// state 1 with prompt 2; without one tool state 0 with prompt 0, or in editing mode 10 only prompt 4.
void UpdateSelectionStatus(tagDocEditState& state);

// Starts a rubber-band selection: the handles follow the editing mode, a new band replaces the old one and the
// status follows the selection.
void BeginRectangleSelection(tagDocEditState& state);

// Every selected object (every object in editing mode 10) takes the cursor as its input point; in editing mode 11
// a selected closed object becomes the only selected one.
void PassCursorToObjects(tagDocEditState& state);

// Whether an object edit may start at the cursor: not while the object list's pick reports something or the input
// step is -2, otherwise when some object agrees.
bool CanStartObjectEdit(tagDocEditState& state);

// The frame's hit code at the cursor; in editing mode 0 the frame body (-10) counts as a move (-5). -4 without
// a frame.
INT HitTestSelectionFrame(tagDocEditState& state);

// The box of the finished objects with stitches that are not outlines only, and its centre; false (the box
// untouched) when there is none.
bool GetSelectionBounds(tagDocEditState& state, tagsu_dBOX& box);

// Every selected object redraws its marked stitches, or takes the key release.
void DrawSelectionStitches(tagDocEditState& state);
void PassKeyUpToSelection(tagDocEditState& state);

}  // namespace kuv
