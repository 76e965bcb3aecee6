// Crossings of integer segments and lines, and where a value or point lies relative to an interval or segment.
#pragma once

#include "platform/base/geometry.h"

namespace plintor {

// Answers of IntervalPosition and ProjectionPosition.
constexpr int POS_INSIDE = 0;
constexpr int POS_BEFORE_FIRST = 1;  // outside, nearer the first end
constexpr int POS_AFTER_SECOND = 2;  // outside, nearer the second end

// Answers of LineIntersectionKind.
constexpr int LINES_CROSS = 0;
constexpr int LINES_COLLINEAR_APART = 1;
constexpr int LINES_COLLINEAR_OVERLAP = 2;
constexpr int LINES_PARALLEL = 3;
constexpr int LINES_CROSS_OUT_OF_RANGE = -1;

// The common part [lo, hi] of [a, b] and [c, d] (either order); nonzero when there is one.
int IntervalOverlap(double a, double b, double c, double d, double& lo, double& hi);
int IntervalPosition(double v, double a, double b);
// Where P projects onto the segment S1-S2.
int ProjectionPosition(int px, int py, int x1, int y1, int x2, int y2);

// 1 with the crossing point of the two segments in out, else 0 (collinear slanted segments give 0).
int SegmentIntersectionPoint(POINT a1, POINT a2, POINT b1, POINT b2, POINT& out);
// 1 when the segments cross or touch. Collinear segments count when an end of A lies in B's box, taken in B's
// order of ends.
int SegmentsIntersect(POINT a1, POINT a2, POINT b1, POINT b2);
// How the infinite lines through the segments meet (LINES_ kinds); the meeting point in out for LINES_CROSS.
int LineIntersectionKind(POINT a1, POINT a2, POINT b1, POINT b2, POINT& out);

// The line through a and b against the line through c and d. 1: they meet within 2e9 units, at (u, v).
// Otherwise (u, v) is a unit direction and the code says why: 0 parallel lines or a meeting too far off (ok = 0
// for the latter; the direction is the normal of the first line, or (1, 0) when a line is vertical), -1 both
// horizontal (0, 1), -2 / -3 both lines single points (vertical / the direction between them), -4 / -5 the first
// line a point standing off the second (vertical second / its normal), -6 / -7 the same with the roles exchanged.
// A point line that does not stand off the other line is taken against that line's integer midpoint.
int MeetLines(POINT a, POINT b, POINT c, POINT d, double& u, double& v, int& ok);

}  // namespace plintor
