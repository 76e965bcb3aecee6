// Small edits and tests of control-point paths while they are edited: the point at a parameter of a piece (for
// inserting a point there), dropping straight points that repeat their predecessor, and whether a segment crosses
// the outline of an object's box.
//
// The marker hit test of the editing tools (a point inside the square, circle, triangle or diamond marker drawn at
// a control point) is IsPointInControlMark (kuv/geometry/fills/direction_line.h).
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// The point at t (0 to 1) of the piece that starts at `start` in the range `first`..`last` of the path; the piece
// that runs past `last` ends on `first` (the closing piece of a closed outline). By the kind of the start S:
// - 0, 12, 16: S + t (E - S); the new point takes E's kind when that is 12 or 16, else 0;
// - 1, 2: the Bezier point at t, a run start (kind 1); S of kind 1 becomes a line point (kind 0);
// - 4: the point of the arc at the fraction t of its sweep (on the chord when the three points lie in a line), an
//   arc start (kind 4); S becomes a line point.
// The new point has mark 0. Answers 1, or 0 with nothing changed for any other kind or a piece whose inner points
// run past `last`. Nothing is inserted into the path.
int SplitPathPieceAt(tagsu_dPOINT& out, DesignPointList& path, POSITION last, double t, POSITION first,
                     POSITION start);

// Walking from the head, a line point (kind 0) within 1e-6 in x and y of the point before it, also of kind 0, goes.
// Each point is compared with its predecessor as the list stood, so a chain of points each within 1e-6 of the one
// before goes down to its first point.
void RemoveDuplicateStraightPoints(DesignPointList& path);

// Tests the segment A-B, taken to the grid of 0.001 design units, against the edges of the box (its first two
// points, the corners, in the same grid) in the order top, right, bottom, left. At the first edge crossed `out`
// receives the box's third point (its reference point) and the answer is 1; otherwise 0 with `out` untouched.
int SegmentCrossesBoxOutline(const tagsu_dPOINT& a, const tagsu_dBOX& box, const tagsu_dPOINT& b, tagsu_dPOINT& out);

}  // namespace kuv
