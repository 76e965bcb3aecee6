// Where the cursor of the drawing tools lands: pulled onto the grid, onto a control point or the outline of an
// object, onto a point of the lettering outlines, or, with a modifier key, onto a fixed direction from the last
// point entered. Every routine works in place on the editing state's cursor.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/font_records.h"
#include "kuv/geometry/points/group_info.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Tries the snap sources in their fixed order; non-zero when the cursor moved. `noLetteringOutline` keeps the
// lettering snap off the outlines (mouse moves set it), `skipSelected` keeps the needle-point snap off the
// selected objects.
INT SnapCursorPoint(tagDocEditState& state, BYTE noLetteringOutline, BYTE skipSelected);
// Rounds x and y to the nearest grid line; exactly halfway goes up.
void SnapCursorToGrid(tagDocEditState& state);
// The first object in drawing order with a control point near the cursor decides, even when a later object has a
// nearer one; non-zero when a point was taken.
INT SnapCursorToObjectPoints(tagDocEditState& state);
// Points of the lettering outlines, shown 150 units above their stored y.
INT SnapCursorToLetteringPoints(tagDocEditState& state, BYTE noOutline);
// The nearest point on the flattened outline when it lies closer than `tolerance`: the cursor is set to it and the
// answer is non-zero.
INT FindNearestOutlinePoint(const DesignPointList& path, tagDocEditState& state, double tolerance);
// The same on a lettering outline, its points taken 150 units above their stored y.
INT FindNearestLetteringOutlinePoint(const FontPointList& outline, tagDocEditState& state, double tolerance);
// The same on the runs of a path; `chosen` gets the group record of the run the point lies on.
INT FindNearestGroupedOutlinePoint(const DesignPointList& path, const GroupIndexList& groups,
                                   tagDocEditState& state, double tolerance, tagGROUP_INFO& chosen);
// The key-point snap of the object list, unless the stitch editing mode keeps snapping off.
INT SnapCursorToKeyPointsChecked(tagDocEditState& state, BYTE flag);

// Shift: the cursor goes onto the diagonal of its quadrant from the last input point.
void ConstrainCursorToDiagonal(tagDocEditState& state);
// Ctrl while the frame is dragged: the cursor goes onto the nearest 15-degree direction from the frame's
// reference point.
void ConstrainFrameDragAngle(tagDocEditState& state);
// Ctrl while an object is entered: the raw cursor goes onto the nearest 15-degree direction from the last input
// point; cursor and raw cursor take the result.
void ConstrainInputAngle(tagDocEditState& state);

}  // namespace kuv
