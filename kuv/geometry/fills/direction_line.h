// The direction line of a column object (opposite-edge column, compound fill, two-rail column) whose rows follow a
// line the user draws across it: its default, the hit tests of its points and of its outline under the cursor,
// and the moving of a point while it is dragged. Hit tolerances are screen pixels, turned into design units by the
// editing state's zoom. The outline box of a line comes from PointListBounds.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/point_markers.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Empties `line`; when the outline flattens to more than one point, writes a curve from 50 units left of the
// outline's box to 50 units right of it at the box's middle height, through a spline point 50 units above the
// middle (towards smaller y).
void MakeDefaultDirectionLine(DesignPointList& line, const DesignPointList& outline);

// True when the cursor lies inside or on the mark of the given type around the point, both taken to screen
// pixels.
bool IsPointInControlMark(const tagsu_dPOINT& point, const tagDocEditState& state, const tagsu_dPOINT& cursor,
                          int markType);

// 1 when some point of the line lies under the cursor, else 0.
int IsDirectionPointHit(const tagDocEditState& state, const tagsu_dPOINT& cursor, const DesignPointList& line);

// At the first point whose mark the cursor hits: mark byte 1, its position into `selected`, answer 1; else 0.
int SelectDirectionPoint(DesignPointList& line, const tagsu_dPOINT& cursor, const tagDocEditState& state,
                         POSITION& selected);

// -2 when the path's outline passes within 4 screen pixels of the cursor, with the position of the hit piece's
// control point, the parameter and nearest point of the hit; on a spline run the position is the run point that
// ends the hit stretch and `splinePoint` becomes 1. -4 when nothing is hit or a piece is incomplete.
int HitTestControlPath(const tagDocEditState& state, const DesignPointList& path, const tagsu_dPOINT& cursor,
                       POSITION& position, double& parameter, tagsu_dPOINT& nearest, BYTE& splinePoint);

// Adds the drag to the point at the position (nothing for a null position).
void MoveDirectionPoint(DesignPointList& line, POSITION position, double dx, double dy);

// Draws the line with the point at the position moved by the drag and shown as the dragged point; the line itself
// does not change.
void DrawDirectionLineDragged(const DesignPointList& line, tagDocEditState& state, POSITION position, double dx,
                              double dy);

}  // namespace kuv
