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

// Turns the point about the centre by minus the angle (a positive angle lowers its direction angle).
void RotatePointAboutCentre(double& x, double& y, double cx, double cy, double angle);
template <XYRecord P, XYRecord C>
void RotatePointAboutCentre(P& point, const C& centre, double angle) {
  RotatePointAboutCentre(point.x, point.y, centre.x, centre.y, angle);
}

// floor(value + 0.5): 2.5 gives 3, -2.5 gives -2.
double RoundNearestHalfUp(double value);

}  // namespace kuv
