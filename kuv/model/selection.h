// The object store's selection services used by the selection tool: picking the object under the cursor, the
// modifier selections, the selection filter, zooming to a band, and the rectangle, stitch and sequin selections.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Modes of SelectObjectsByFilter.
inline constexpr INT kFilterKeep = 0;   // leave only the given object selected
inline constexpr INT kFilterClear = 1;  // clear the selection (with a null object)

// Hit-tests the objects at the cursor for the current tool and mode; may move the cursor onto the point it found.
void HitTestObjectsAtPoint(tagDocEditState& state);
// Deselects every selected object other than `keep` (all of them when null); true when the selection changed.
bool SelectObjectsByFilter(tagDocEditState& state, CDrawObject* keep, INT mode, INT flag);
// Mirrors the selected objects about the axis through the two points, as one undo step.
void MirrorSelectedObjects(tagDocEditState& state, const tagsu_dPOINT& axisA, const tagsu_dPOINT& axisB, INT value);
// The first object in drawing order that is visible, not locked and whose bounds, widened by the pick tolerance
// in pixels divided by the zoom, hold the cursor; null for none.
CDrawObject* PickObjectAtCursor(tagDocEditState& state);
// Selects the object under the cursor alone, gives it the edit focus and refits the frame; false when there is
// none.
bool SelectSingleObjectAtCursor(tagDocEditState& state);
// Ctrl press: deselects the selected object under the cursor or adds an unselected one (giving it the edit focus
// when nothing else was selected). True when an object was under the cursor.
bool ToggleObjectAtCursor(tagDocEditState& state);
// Shift press: with nothing selected selects the object under the cursor with the edit focus; otherwise the
// selection becomes exactly the run of objects from the edit-focus object to the clicked one, in either order.
// True when an object was under the cursor.
bool SelectObjectRange(tagDocEditState& state);
// Zooms the view onto the normalised rectangle `rect`: the scale grows by the smaller of the client's width and
// height over the band's (clamped to 0.001 to 500), the old view is kept for the previous-view command and the
// band is centred.
void ZoomToRectangle(const tagsu_dBOX& rect, tagDocEditState& state);

// The rectangle selection of objects; `rightToLeft` selects every object the band touches, otherwise only those
// inside it.
void SelectObjectsInRectangle(tagDocEditState& state, const tagsu_dBOX& rect, BYTE rightToLeft);
// Marks the stitches (and with `sequins` the sequins) of the selected objects inside the rectangle.
void SelectStitchesInRectangle(tagDocEditState& state, const tagsu_dBOX& rect, BYTE sequins);

// --- The stitch editor ---
// The stitch under the cursor (near the current stitch with `nearCurrent`): -21 for a hit, -4 for none.
INT PickStitchAtCursor(tagDocEditState& state, BYTE nearCurrent);
// Prepares the selected objects' stitches for a stitch drag or a stitch band.
void PrepareStitchEdit(tagDocEditState& state);
// Clears the stitch marks of the selected objects.
void ClearSelectedStitchMarks(tagDocEditState& state);
// Whether a selected object needs its stitches recomputed after the stitch edit.
bool StitchEditNeedsRecompute(tagDocEditState& state);
// True when some stitched, visible object of the chain needs its stitches regenerated.
bool FindFirstUnstitchedSelection(tagDocEditState& state);
// Recounts the design's stitch total and lowers the current stitch index to it when it is larger.
void RecountStitchTotal(tagDocEditState& state);
// Clears the stitch marks of every object of the chain.
void ClearDesignStitchMarks(tagDocEditState& state);
// Commits a stitch edit: the edited objects are updated and their links recomputed.
void CommitStitchEdit(tagDocEditState& state);
// Finishes the stitch or sequin edit of sub-modes 10 and 20.
void FinishStitchEdit(tagDocEditState& state);
// Deletes the marked stitches of the selected objects with undo kind 63.
void DeleteMarkedStitches(tagDocEditState& state);
// The stitch editor's Space key on the selected objects.
void StitchEditorSpaceKey(tagDocEditState& state);
// Moves the stitch cursor to the neighbouring object the stitch editor's direction chooses.
void MoveStitchCursorToNeighbour(tagDocEditState& state);
// Hands a plain needle point search on to the objects sewn before (backward) or after the sewing unit, each through
// its FindPlainNeedle; true when one of them found a point (node, object and counter as there).
bool PassSearchToNeighbours(tagDocEditState& state, CDrawObject& unit, BYTE backward, INT& counter, POSITION& node,
                            CDrawObject*& found);

// --- Stretch copy, angle lines ---
// Arms the stretch copy: clones the copy buffer's objects as new selected objects (moving their stitches to the
// cursor when the buffer kept stitches); false when the buffer is empty.
bool ArmStretchCopy(tagDocEditState& state);
// Removes the floating copies of an armed stretch copy again.
void CancelStretchCopy(tagDocEditState& state);
// Ends the angle-line input of sub-mode 13.
void CancelAngleLine(tagDocEditState& state);

}  // namespace kuv
