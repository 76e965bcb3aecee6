// Where two lines meet, or which way they lie when they do not: shared by the region kernel's column ends and
// the fill engine's plane geometry.
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/base/intersections.h"

namespace plintor {

namespace {

constexpr double kFar = 2e9;  // beyond this a meeting point counts as none

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

double Slope(POINT a, POINT b) { return (static_cast<double>(b.y) - a.y) / (static_cast<double>(b.x) - a.x); }

// The unit normal of a line of slope m.
void NormalOfSlope(double m, double& u, double& v) {
  double t = std::atan(-1.0 / m);
  if (t < 0) t += g_Pi;
  u = std::cos(t);
  v = std::sin(t);
}

void NormalOfLine(POINT a, POINT b, double& u, double& v) {
  if (a.x == b.x) {
    u = 1;
    v = 0;
    return;
  }
  NormalOfSlope(Slope(a, b), u, v);
}

// Both lines reduced to single points a and c.
int PointsRelation(POINT a, POINT c, double& u, double& v) {
  if (a.x == c.x) {
    u = 0;
    v = 1;
    return -2;
  }
  double t = std::atan((static_cast<double>(c.y) - a.y) / (static_cast<double>(c.x) - a.x));
  if (t < 0) t += g_Pi;
  u = std::cos(t);
  v = std::sin(t);
  return -3;
}

POINT HalfwayInt(POINT a, POINT b) {
  return POINT{static_cast<int>((static_cast<long long>(a.x) + b.x) / 2),
               static_cast<int>((static_cast<long long>(a.y) + b.y) / 2)};
}

// A degenerate line (the point p) against the line from s through t: does p stand off that line enough to give
// the line's direction?
bool StandsOff(POINT p, POINT s, POINT t) {
  const double angle = std::fabs(SignedTurnAbout(p, t, s.x, s.y, 0));
  return angle > g_Pi / 4 && angle < 1.25 * g_Pi;
}

bool IsFar(double x, double y) { return std::fabs(x) > kFar || std::fabs(y) > kFar; }

}  // namespace

int MeetLines(POINT a, POINT b, POINT c, POINT d, double& u, double& v, int& ok) {
  ok = 1;
  const bool point1 = Same(a, b), point2 = Same(c, d);
  if (point1 && point2) return PointsRelation(a, c, u, v);
  if (point1) {
    if (StandsOff(a, c, d)) {
      if (c.x == d.x) {
        u = 1;
        v = 0;
        return -4;
      }
      NormalOfLine(c, d, u, v);
      return -5;
    }
    return PointsRelation(a, HalfwayInt(c, d), u, v);
  }
  if (point2) {
    if (StandsOff(c, a, b)) {
      if (a.x == b.x) {
        u = 1;
        v = 0;
        return -6;
      }
      NormalOfLine(a, b, u, v);
      return -7;
    }
    return PointsRelation(HalfwayInt(a, b), c, u, v);
  }

  const bool vertical1 = a.x == b.x, vertical2 = c.x == d.x;
  if (vertical1 && vertical2) {
    u = 1;
    v = 0;
    return 0;
  }
  if (vertical1 || vertical2) {
    const double x = vertical1 ? a.x : c.x;
    const double y = vertical1 ? c.y + Slope(c, d) * (x - c.x) : a.y + Slope(a, b) * (x - a.x);
    if (IsFar(x, y)) {
      ok = 0;
      u = 1;
      v = 0;
      return 0;
    }
    u = x;
    v = y;
    return 1;
  }

  const double m1 = Slope(a, b), m2 = Slope(c, d);
  if (m1 == m2) {
    if (m1 == 0) {
      u = 0;
      v = 1;
      return -1;
    }
    NormalOfSlope(m1, u, v);
    return 0;
  }
  const double x = (m1 * a.x - m2 * c.x + c.y - a.y) / (m1 - m2);
  const double y = a.y + m1 * (x - a.x);
  if (IsFar(x, y)) {
    ok = 0;
    if (std::fabs(m1) < 1e-15) {
      u = 0;
      v = 1;
      return -1;
    }
    NormalOfSlope(m1, u, v);
    return 0;
  }
  u = x;
  v = y;
  return 1;
}

}  // namespace plintor
