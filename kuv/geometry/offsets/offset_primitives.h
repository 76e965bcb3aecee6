// The small constructions behind path offsets: the offset of a segment's end, the meeting point of two offset
// lines, and the first crossing of two path pieces of which at least one is a cubic Bezier.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/planar_primitives.h"

namespace kuv {

// Offset contours carry this mark on the first and the last point they deliver, so that contours appended to one
// list can be told apart again.
inline constexpr BYTE kContourEndMark = 10;

// For a segment from A to B with (dx, dy) = B - A, side 0 lies along (dy, -dx) and side 1 along (-dy, dx).
// Writes A moved by d towards the side (any non-zero flag is side 1); A itself when B coincides with A.
void PerpendicularOffsetPoint(tagxypoint& out, int side, double ax, double ay, double bx, double by, double d);
template <XYRecord A, XYRecord B>
void PerpendicularOffsetPoint(tagxypoint& out, int side, const A& a, const B& b, double d) {
  PerpendicularOffsetPoint(out, side, a.x, a.y, b.x, b.y, d);
}

// The meeting point of the line P1-P2 with the line P3-P4. Lines closer to parallel than the determinant 1e-6
// (it scales with both segment lengths) give the midpoint of P2 and P3. Answers 0.
int IntersectOffsetLines(tagxypoint& out, const tagxypoint& p1, const tagxypoint& p2, const tagxypoint& p3,
                         const tagxypoint& p4);

// How IntersectCurveSegments reads its two pieces: four points for a cubic Bezier, two for a straight segment.
enum CurveCrossingMode : int {
  kCubicAgainstSegment = 0,
  kSegmentAgainstCubic = 1,
  kCubicAgainstCubic = 2,
};

// The first crossing of the two pieces, the cubics walked as their control polygon refined to legs of length 1
// from the first piece's start. 1 with the crossing written; 0 when they do not cross (out untouched), also for
// a piece shorter than the mode needs and for a cubic whose control polygon is non-finite or longer than 1e5.
int IntersectCurveSegments(int mode, tagxypoint& out, std::span<const tagsu_dPOINT> first,
                           std::span<const tagsu_dPOINT> second);

}  // namespace kuv
