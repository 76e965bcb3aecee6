// An outline path drawn into the view piece by piece while the user digitizes or edits it: straight pieces as
// lines, Bezier groups as Bezier curves, arcs flattened in pixels, ellipses as Bezier groups, and pen-up moves.
// A design value v goes to the pixel v * zoom rounded half away from zero, less the back-buffer offset while the
// view draws into its back buffer. Nothing is drawn without a current DC.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Walks the path from its head: kinds 0, 12, 16 draw a line to the next point (a curve run that follows is
// expanded and drawn); 1, 2 a Bezier group, with the control arms of selected ends in draw mode 3 while the
// editing state shows them; 4 an arc; 8 the ellipse of its three points, which ends the walk; 13 a Bezier from the
// pen's position; 14 moves the pen. Other kinds draw nothing. A piece that needs a point past the tail takes the
// head of a closed path; on an open one the walk stops there. With the editing state's closing-line option on,
// the line from the head to the last point follows.
void DrawOutlinePath(tagDocEditState& state, const DesignPointList& path, BYTE closed, INT mode);

// The segment from P to Q.
void DrawScaledSegment(const tagsu_dPOINT& q, const tagsu_dPOINT& p, tagDocEditState& state);

// The pieces of the editing state's piece points (m_PiecePoints):
// the line from the point before `last` (1, 2 or 3) to it;
void DrawPieceLine(tagDocEditState& state, int last);
// the Bezier of the four points;
void DrawPieceBezier(tagDocEditState& state);
// the Bezier from the pen's position with the three points as controls and end;
void DrawPieceBezierTo(tagDocEditState& state);
// the arc through the three points, flattened at half a pixel.
void DrawPieceArc(tagDocEditState& state);

// Appends the ellipse of the first three piece points (the first and third end a diameter, the second ends the
// conjugate half-diameter) as Bezier groups that start and end at the same point.
void BuildEllipsePath(const tagDocEditState& state, DesignPointList& path);

}  // namespace kuv
