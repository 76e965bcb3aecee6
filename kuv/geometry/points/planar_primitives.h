// The bottom layer of the geometry: distances, lines in coefficient form, their intersections, direction angles,
// rotation about a centre and rounding. Points are x and y doubles; the record forms accept any record whose
// first members are `double x, y` (design points, needle points, plain pairs).
#pragma once

#include <type_traits>

#include "platform/base/types.h"

namespace kuv {

// Coordinate differences and lengths below this count as zero.
inline constexpr double kPlanarEpsilon = 1e-6;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kThreeHalfPi = 4.71238898038469;
inline constexpr double kTwoPi = 6.283185307179586;

template <class P>
concept XYRecord = std::is_same_v<decltype(P::x), double> && std::is_same_v<decltype(P::y), double>;

// A plain point (the layout of polygon arrays).
struct tagxypoint {
  double x = 0;
  double y = 0;
};

// a*x + b*y + c = 0. Lines returned here are normalised: all three negated when b < 0, so b >= 0.
struct LineEquation {
  double a = 0;
  double b = 0;
  double c = 0;
};

struct CircleRecord {
  double cx = 0;
  double cy = 0;
  double radius = 0;
};

double GetDistance(double x1, double y1, double x2, double y2);

// out = S + (E - S) d / |E - S|, answer 1. A segment shorter than epsilon answers 0 and sets out to S only when
// d < epsilon (otherwise out is left as it was). d may lie outside [0, |E - S|].
BYTE PointAlongSegment(double sx, double sy, double ex, double ey, double d, double& outX, double& outY);
template <XYRecord S, XYRecord E, XYRecord O>
BYTE PointAlongSegment(const S& start, const E& end, double d, O& out) {
  return PointAlongSegment(start.x, start.y, end.x, end.y, d, out.x, out.y);
}

// The line through two points (a = y2 - y1, b = x1 - x2); coincident points give (0, 0, 0).
LineEquation GetLineCoefficients(double x1, double y1, double x2, double y2);
// The line through (px, py) with normal (v, -u): with a line's (a, b) as (u, v), the perpendicular through P.
LineEquation GetPerpendicularLineThroughPoint(double px, double py, double u, double v);
// The line through (px, py) with normal (u, v): with a line's (a, b), the parallel through P.
LineEquation GetParallelLineThroughPoint(double px, double py, double u, double v);
// The parallel at distance d >= 0. With P on the line, side 0 moves towards increasing a*x + b*y and side 1 the
// other way; with P farther than d, side 1 gives the parallel on P's side and side 0 the far one.
LineEquation GetOffsetLine(const LineEquation& line, double d, double px, double py, BYTE side);
// 1 with the meeting point written; 0 parallel, -1 the same line (exact compares; out untouched).
int SolveLineIntersection(const LineEquation& first, const LineEquation& second, tagxypoint& out);
// Foot of the perpendicular from P on the line; P itself when the line is degenerate (a = b = 0).
tagxypoint GetPerpendicularFoot(double px, double py, const LineEquation& line);
// Centre and radius; collinear points (or P1 equal to P2 or P3) give centre (0, 0) and radius 1e100.
CircleRecord GetCircleThroughThreePoints(double x1, double y1, double x2, double y2, double x3, double y3);

// Direction of P2 seen from P1 in [0, 2 pi) through the arc tangent; -1 for points closer than epsilon.
double GetSegmentAngle(double x1, double y1, double x2, double y2);
// Direction of P2 seen from P1 in [0, 2 pi] through the arc cosine; 0 for points closer than epsilon.
double GetVectorAngleAcos(double x1, double y1, double x2, double y2);
// 1 to 4 by the quadrant that starts (counter-clockwise) at the vector's axis; components below epsilon count as
// zero and the zero vector is quadrant 4; a component of exactly epsilon gives -1.
int GetVectorQuadrant(double dx, double dy);
// dir(B - O) - dir(A - O) brought into (-pi, pi]; exactly opposite rays give +pi. Components below epsilon count as
// zero, a zero ray points along -y, and a quadrant of -1 gives 0.
double GetAngleBetweenRays(double ox, double oy, double ax, double ay, double bx, double by);
template <XYRecord O, XYRecord A, XYRecord B>
double GetAngleBetweenRays(const O& vertex, const A& a, const B& b) {
  return GetAngleBetweenRays(vertex.x, vertex.y, a.x, a.y, b.x, b.y);
}

// The angle between sides a and b of a triangle whose third side is c (law of cosines, cosine clamped to [-1, 1]);
// 1e-6 when a or b is shorter than epsilon.
double GetTriangleAngle(double a, double b, double c);
// Direction 1 runs counter-clockwise from a1 to a2 (a2 raised by 2 pi when below a1): a1 + (a2 - a1) t; direction
// 0 runs counter-clockwise from a2 to a1: a2 + (a1 - a2) t. Any other direction gives 0.
double InterpolateAngle(double a1, double a2, double t, int direction);
// The counter-clockwise sweep in [0, 2 pi): from a1 to a2 for direction 1, from a2 to a1 for direction 0; else 0.
double GetAngleSweep(double a1, double a2, int direction);
// cos and sin that are exact within epsilon of the quarter turns (the angle is first brought into [0, 2 pi]).
double SnappedCos(double angle);
double SnappedSin(double angle);

// 1 when A and D lie strictly on the same side of the line through B and C (a point on the line is on neither).
int AreOnSameSideOfLine(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);

// Turns the point about the centre by minus the angle (a positive angle lowers its direction angle).
void RotatePointAboutCentre(double& x, double& y, double cx, double cy, double angle);
template <XYRecord P, XYRecord C>
void RotatePointAboutCentre(P& point, const C& centre, double angle) {
  RotatePointAboutCentre(point.x, point.y, centre.x, centre.y, angle);
}

// P turned about C by +angle or by -angle: the one that does not lie on R's side of the line from C through P.
void RotatePointAwayFromSide(const tagxypoint& point, const tagxypoint& centre, const tagxypoint& reference,
                             double angle, tagxypoint& out);
template <XYRecord P, XYRecord C, XYRecord R, XYRecord O>
void RotatePointAwayFromSide(const P& point, const C& centre, const R& reference, double angle, O& out) {
  tagxypoint result;
  RotatePointAwayFromSide({point.x, point.y}, {centre.x, centre.y}, {reference.x, reference.y}, angle, result);
  out.x = result.x;
  out.y = result.y;
}

// The mirror image of P in the line through A and B; `out` must be a record other than P.
void MirrorPointAboutLine(double px, double py, double ax, double ay, double bx, double by, double& outX,
                          double& outY);
template <XYRecord P, XYRecord A, XYRecord B, XYRecord O>
void MirrorPointAboutLine(const P& point, const A& a, const B& b, O& out) {
  MirrorPointAboutLine(point.x, point.y, a.x, a.y, b.x, b.y, out.x, out.y);
}

// floor(value + 0.5): 2.5 gives 3, -2.5 gives -2.
double RoundNearestHalfUp(double value);

}  // namespace kuv
