// Angles in radians, counter-clockwise from +x with the y axis up, although design points have y pointing down:
// normalisation, sweeps between angles, arc directions and vector angles.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/geom.h"

namespace plintor {

// Computed once at start from 2*asin(1); every angle function uses these, never a literal.
extern const double g_Pi;
extern const double g_TwoPi;
extern const double g_RadPerDegree;

// Axis mode 3: the y values given are already y-up; any other mode negates y first (callers pass 1 for design
// and screen points).
constexpr int AXIS_Y_UP = 3;
// Direction codes of sweeps and arcs.
constexpr int DIR_DECREASING = 0;
constexpr int DIR_INCREASING = 1;

// Into [0, 2*pi) by whole turns.
void NormalizeRadians(double& a);
// Into [0, 360) by whole turns.
void NormalizeDegrees(double& a);
// The sweep from a to b in direction dir (1 increasing, 0 decreasing), in [0, 2*pi); 0 for any other dir.
double AngleSweep(double a, double b, int dir);
// a + t of the sweep from a to b (dir 0: from b towards a); not normalised.
double InterpolateAngle(double a, double b, int dir, double t);
// -1 when a = b; else 0 when t lies on the increasing sweep from a to b (both ends counted when b > a, neither
// when b < a), 1 otherwise. With an arc's start, middle and end angles it gives the arc's direction code.
int IsAngleInArc(double a, double b, double t);

// 1 (dx > 0, dy >= 0), 2 (dx <= 0, dy > 0), 3 (dx < 0, dy <= 0), 4 (dx >= 0, dy < 0); -1 for (0, 0).
int VectorQuadrant(int dx, int dy);
int VectorQuadrantD(double dx, double dy);
// Angle of a y-up vector in [0, 2*pi); -2*pi for the zero vector.
double VectorAngle(int dx, int dy);
double VectorAngleInMode(int dx, int dy, int mode);
double VectorAngleInModeD(double dx, double dy, int mode);
// Angle of a y-up vector in [0, 2*pi); 0 for the zero vector.
double GetDirectionAngle(int dx, int dy);
// The angle at vertex V from the direction V->P1 to V->P2 (y down; V->P2 to V->P1 with reverse set), brought into
// [-pi, pi].
double GetSignedAngleAbout(int x1, int y1, int x2, int y2, int vx, int vy, int reverse);
// Direction from P1 to P2 with y down, in (-pi, pi]; 0 for equal points.
double LineAngle(double x1, double y1, double x2, double y2);
// The y-down vector of length r at angle a.
void AngleToVector(tagDPOINT& out, double a, double r);
// The increasing turn in [0, 2*pi) from the ray V->P3 to the ray V->P1 (points with y down).
double VertexSweepAngle(double x1, double y1, double xv, double yv, double x3, double y3);
double VertexSweepAngleInt(POINT p1, POINT vertex, POINT p3);
// The signed turn about the centre (y down) from the direction of p to that of q (turning 1) or from q to p
// (turning 0), in (-pi, pi].
double SignedTurnAbout(POINT p, POINT q, double cx, double cy, int turning);

// Half the sum of a and b scaled to length 1000 each; out = b and 0 when either is the zero vector.
int BisectorVector(double ax, double ay, double bx, double by, tagDPOINT& out);
// A length-1000 vector halving the increasing sweep from a to b (y down), also beyond pi; out = b and 0 when
// either is the zero vector.
int BisectorVectorByAngle(double ax, double ay, double bx, double by, tagDPOINT& out);

}  // namespace plintor
