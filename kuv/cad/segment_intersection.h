// Where lines and segments on integer points meet. "Within a segment's box" allows one unit of slack on every side.
#pragma once

#include "platform/base/geometry.h"

namespace kuv {

// Lines P1P2 and P3P4: 1 with the rounded intersection, 0 parallel, 2 the same line.
int IntersectLinesInt(CPoint p1, CPoint p2, CPoint p3, CPoint p4, CPoint& crossing);

// How segment S = P1P2 meets segment T = P3P4:
//   0 no common point;
//   1 one crossing inside both boxes (reported);
//   2 the lines meet, or a point segment lies near the other line, outside a box (reported);
//   3 collinear and overlapping over a stretch (nothing reported);
//   4 collinear and touching end to end (the shared point reported);
//   5 identical (P1 reported), or collinear with the same first or the same last end along the axis (the other end
//     of the overlap reported).
int ClassifySegmentIntersection(CPoint p1, CPoint p2, CPoint p3, CPoint p4, CPoint& crossing);

// Segment P1P2 against the line a*x + b*y + c = 0: 1 crossing inside the segment's box, 2 outside it (both
// reported), 3 the segment lies on the line, 0 parallel.
int IntersectSegmentWithLine(CPoint p1, CPoint p2, double a, double b, double c, CPoint& crossing);
// Segment P3P4 against the infinite line through P1 and P2, with the codes above.
int IntersectSegmentWithSegmentLine(CPoint p1, CPoint p2, CPoint p3, CPoint p4, CPoint& crossing);

// The rounded intersection of the line through C with direction A - C and the line through D with direction
// B - D. Meant for lines that are not parallel; for parallel ones it answers A.
CPoint IntersectLinesThroughPointsInt(CPoint a, CPoint b, CPoint c, CPoint d);

}  // namespace kuv
