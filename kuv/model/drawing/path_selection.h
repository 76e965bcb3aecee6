// The display of a control-point path while it is edited: the segments, handles and marks around its selected
// points, the box they cover, and the marks of its unselected points.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Draws the highlight of the selected points of the path between `first` and `last` (the whole path when either
// is null): the straight segments that touch them with a mark on each, the stretch of an interpolated curve run
// between them, and the Bezier and arc groups they start or end. `closed` lets the last point lead back to the
// first; `mode` 5 (adjust lines) draws the marks with the current pen and marks unselected line points whose third
// byte is 5.
void DrawSelectedPathSegments(POSITION first, POSITION last, tagDocEditState& state, const DesignPointList& path,
                              BYTE closed, INT mode);

// The design box that DrawSelectedPathSegments covers on the whole path, widened by 4 on every side; the all-zero
// box when it covers nothing. Curve runs that follow a line point are included whether selected or not.
void GetSelectedPathSegmentsBox(tagsu_dBOX& box, const DesignPointList& path, BYTE closed);

// A mark on every unselected control point in the visible part of the view, by its kind.
void DrawUnselectedPointMarks(tagDocEditState& state, const DesignPointList& path);

// 1 when a point of the path belongs to an interpolated curve run (kind 12 or 16), else 0.
int PathHasCurvePoints(const DesignPointList& path);

}  // namespace kuv
