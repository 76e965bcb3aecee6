#include "plintor/base/angles.h"

#include <cmath>

namespace plintor {

const double g_Pi = 2.0 * std::asin(1.0);
const double g_TwoPi = 2.0 * g_Pi;
const double g_RadPerDegree = g_Pi / 180.0;

namespace {

// Whole turns off, then at most one more. The turn count is truncated as a double, not an int, so angles of
// more turns than an int counts still land in range.
void NormalizeTo(double& a, double turn) {
  if (a < 0) {
    a -= turn * std::trunc(a / turn);
    if (a < 0) a += turn;
  } else if (a >= turn) {
    a -= turn * std::trunc(a / turn);
    if (a >= turn) a -= turn;
  }
}

// The angle rule shared by the int and double vector angles (y up).
double AngleOfVector(double dx, double dy) {
  const int q = VectorQuadrantD(dx, dy);
  if (q < 0) return -g_TwoPi;
  if (dx == 0) return dy > 0 ? 0.5 * g_Pi : 1.5 * g_Pi;
  const double r = std::atan(dy / dx);
  switch (q) {
    case 1: return r;
    case 2: return g_Pi - std::fabs(r);
    case 3: return g_Pi + std::fabs(r);
    default: return g_TwoPi - std::fabs(r);
  }
}

double AngleOfVectorOrZero(double dx, double dy) { return dx == 0 && dy == 0 ? 0.0 : AngleOfVector(dx, dy); }

}  // namespace

void NormalizeRadians(double& a) { NormalizeTo(a, g_TwoPi); }

void NormalizeDegrees(double& a) { NormalizeTo(a, 360.0); }

double AngleSweep(double a, double b, int dir) {
  NormalizeRadians(a);
  NormalizeRadians(b);
  if (dir == DIR_INCREASING) {
    if (b < a) b += g_TwoPi;
    return b - a;
  }
  if (dir == DIR_DECREASING) {
    if (b > a) a += g_TwoPi;
    return a - b;
  }
  return 0;
}

double InterpolateAngle(double a, double b, int dir, double t) {
  NormalizeRadians(a);
  NormalizeRadians(b);
  if (dir == DIR_INCREASING) {
    if (b < a) b += g_TwoPi;
    return a + t * (b - a);
  }
  if (dir == DIR_DECREASING) {
    if (b > a) a += g_TwoPi;
    return b + t * (a - b);
  }
  return 0;
}

int IsAngleInArc(double a, double b, double t) {
  NormalizeRadians(a);
  NormalizeRadians(b);
  NormalizeRadians(t);
  if (a == b) return -1;
  if (b > a) return a <= t && t <= b ? 0 : 1;
  return b <= t && t <= a ? 1 : 0;
}

int VectorQuadrant(int dx, int dy) { return VectorQuadrantD(dx, dy); }

int VectorQuadrantD(double dx, double dy) {
  if (dx > 0 && dy >= 0) return 1;
  if (dx <= 0 && dy > 0) return 2;
  if (dx < 0 && dy <= 0) return 3;
  if (dx >= 0 && dy < 0) return 4;
  return -1;
}

double VectorAngle(int dx, int dy) { return AngleOfVector(dx, dy); }

double GetDirectionAngle(int dx, int dy) { return AngleOfVectorOrZero(dx, dy); }

double GetSignedAngleAbout(int x1, int y1, int x2, int y2, int vx, int vy, int reverse) {
  // In 64 bits: the differences of two ints may not fit an int.
  const double a1 = AngleOfVectorOrZero(static_cast<double>(x1) - vx, static_cast<double>(vy) - y1);
  const double a2 = AngleOfVectorOrZero(static_cast<double>(x2) - vx, static_cast<double>(vy) - y2);
  double d = reverse ? a2 - a1 : a1 - a2;
  if (d < -g_Pi) d += g_TwoPi;
  else if (d > g_Pi) d -= g_TwoPi;
  return d;
}

// Negated in double: -dy of INT_MIN would overflow as an int.
double VectorAngleInMode(int dx, int dy, int mode) {
  return AngleOfVector(dx, mode == AXIS_Y_UP ? static_cast<double>(dy) : -static_cast<double>(dy));
}

double VectorAngleInModeD(double dx, double dy, int mode) { return AngleOfVector(dx, mode == AXIS_Y_UP ? dy : -dy); }

double LineAngle(double x1, double y1, double x2, double y2) {
  if (x1 == x2) {
    if (y1 == y2) return 0;
    return y1 > y2 ? 0.5 * g_Pi : -0.5 * g_Pi;
  }
  const double m = std::atan(std::fabs((y1 - y2) / (x1 - x2)));
  if (x1 < x2) return y1 >= y2 ? m : -m;
  return y1 >= y2 ? g_Pi - m : m - g_Pi;
}

void AngleToVector(tagDPOINT& out, double a, double r) {
  out.x = r * std::cos(a);
  out.y = -r * std::sin(a);
}

double VertexSweepAngle(double x1, double y1, double xv, double yv, double x3, double y3) {
  const double g = VectorAngleInModeD(x1 - xv, yv - y1, AXIS_Y_UP);
  const double h = VectorAngleInModeD(x3 - xv, yv - y3, AXIS_Y_UP);
  return AngleSweep(h, g, DIR_INCREASING);
}

double SignedTurnAbout(POINT p, POINT q, double cx, double cy, int turning) {
  const double a = VectorAngleInModeD(p.x - cx, cy - p.y, AXIS_Y_UP);
  const double b = VectorAngleInModeD(q.x - cx, cy - q.y, AXIS_Y_UP);
  double d = turning ? b - a : a - b;
  if (d < -g_Pi) d += g_TwoPi;
  if (d > g_Pi) d -= g_TwoPi;
  return d;
}

double VertexSweepAngleInt(POINT p1, POINT vertex, POINT p3) {
  return VertexSweepAngle(p1.x, p1.y, vertex.x, vertex.y, p3.x, p3.y);
}

int BisectorVector(double ax, double ay, double bx, double by, tagDPOINT& out) {
  out = tagDPOINT{bx, by};
  if ((ax == 0 && ay == 0) || (bx == 0 && by == 0)) return 0;
  const double fa = 1000.0 / std::sqrt(ax * ax + ay * ay);
  const double fb = 1000.0 / std::sqrt(bx * bx + by * by);
  out.x = (ax * fa + bx * fb) / 2;
  out.y = (ay * fa + by * fb) / 2;
  return 1;
}

int BisectorVectorByAngle(double ax, double ay, double bx, double by, tagDPOINT& out) {
  out = tagDPOINT{bx, by};
  if ((ax == 0 && ay == 0) || (bx == 0 && by == 0)) return 0;
  const double a1 = VectorAngleInModeD(ax, ay, 2);
  const double a2 = VectorAngleInModeD(bx, by, 2);
  AngleToVector(out, a1 + AngleSweep(a1, a2, DIR_INCREASING) / 2, 1000.0);
  return 1;
}

}  // namespace plintor
