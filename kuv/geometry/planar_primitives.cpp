#include "kuv/geometry/planar_primitives.h"

#include <cmath>

namespace kuv {

namespace {

LineEquation Normalised(LineEquation line) {
  if (line.b < 0) return {-line.a, -line.b, -line.c};
  return line;
}

// A component below epsilon counts as lying on the axis.
double Snapped(double v) { return std::fabs(v) < kPlanarEpsilon ? 0.0 : v; }

// Direction in (-pi, pi] of a vector already snapped; the zero vector points along -y.
double SnappedDirection(double dx, double dy) {
  if (dx == 0 && dy == 0) return -kHalfPi;
  return std::atan2(dy, dx);
}

}  // namespace

double GetDistance(double x1, double y1, double x2, double y2) {
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  return std::sqrt(dx * dx + dy * dy);
}

BYTE PointAlongSegment(double sx, double sy, double ex, double ey, double d, double& outX, double& outY) {
  const double length = GetDistance(sx, sy, ex, ey);
  if (std::fabs(length) < kPlanarEpsilon) {
    if (d < kPlanarEpsilon) {
      outX = sx;
      outY = sy;
    }
    return 0;
  }
  outX = sx + (ex - sx) * d / length;
  outY = sy + (ey - sy) * d / length;
  return 1;
}

LineEquation GetLineCoefficients(double x1, double y1, double x2, double y2) {
  return Normalised({y2 - y1, x1 - x2, (y1 - y2) * x1 + (x2 - x1) * y1});
}

LineEquation GetPerpendicularLineThroughPoint(double px, double py, double u, double v) {
  const double a = v;
  const double b = -u;
  return Normalised({a, b, -(a * px + b * py)});
}

LineEquation GetParallelLineThroughPoint(double px, double py, double u, double v) {
  return Normalised({u, v, -(u * px + v * py)});
}

LineEquation GetOffsetLine(const LineEquation& line, double d, double px, double py, BYTE side) {
  const double n = std::sqrt(line.a * line.a + line.b * line.b);
  LineEquation result = Normalised({line.a, line.b, line.c - d * n});
  const double s = result.a * px + result.b * py + result.c;
  const bool keep = side == 0 ? s <= 0 : (side == 1 && s > 0);
  if (!keep) {
    const double other = line.c + std::fabs(d) * n;
    result.c = line.b < 0 ? -other : other;
  }
  return Normalised(result);
}

int SolveLineIntersection(const LineEquation& first, const LineEquation& second, tagxypoint& out) {
  const double d1 = second.b * first.a;
  const double d2 = second.a * first.b;
  if (d1 != d2) {
    out.x = -(first.c * second.b - second.c * first.b) / (d1 - d2);
    out.y = -(first.c * second.a - second.c * first.a) / (d2 - d1);
    return 1;
  }
  if (second.c * first.a == first.c * second.a && second.c * first.b == first.c * second.b) return -1;
  return 0;
}

tagxypoint GetPerpendicularFoot(double px, double py, const LineEquation& line) {
  const LineEquation perpendicular = Normalised({line.b, -line.a, line.a * py - line.b * px});
  tagxypoint foot;
  if (SolveLineIntersection(perpendicular, line, foot) == 1) return foot;
  return {px, py};
}

CircleRecord GetCircleThroughThreePoints(double x1, double y1, double x2, double y2, double x3, double y3) {
  const bool sameAsSecond = x1 == x2 && y1 == y2;
  const bool sameAsThird = x1 == x3 && y1 == y3;
  const bool flat = y1 == y2 && y2 == y3;
  if (sameAsSecond || sameAsThird || flat ||
      std::fabs((x1 - x2) / (y1 - y2) - (x1 - x3) / (y1 - y3)) < kPlanarEpsilon) {
    return {0, 0, 1e100};
  }
  const auto bisector = [](double ax, double ay, double bx, double by) {
    const LineEquation chord = GetLineCoefficients(ax, ay, bx, by);
    const double mx = (ax + bx) / 2;
    const double my = (ay + by) / 2;
    return Normalised({chord.b, -chord.a, -(chord.b * mx) + chord.a * my});
  };
  tagxypoint centre;
  SolveLineIntersection(bisector(x1, y1, x2, y2), bisector(x1, y1, x3, y3), centre);
  return {centre.x, centre.y, GetDistance(centre.x, centre.y, x1, y1)};
}

double GetVectorAngleAcos(double x1, double y1, double x2, double y2) {
  const double length = GetDistance(x1, y1, x2, y2);
  if (length < kPlanarEpsilon) return 0;
  const double k = (x2 - x1) / length;
  const double s = (y2 - y1) / length;
  const double angle = std::acos(k);
  return s >= 0 ? angle : kTwoPi - angle;
}

int GetVectorQuadrant(double dx, double dy) {
  if (std::fabs(dx) < kPlanarEpsilon) return dy > kPlanarEpsilon ? 2 : 4;
  if (std::fabs(dy) < kPlanarEpsilon) return dx > kPlanarEpsilon ? 1 : 3;
  if (dx > kPlanarEpsilon && dy > kPlanarEpsilon) return 1;
  if (dx < 0 && dy > kPlanarEpsilon) return 2;
  if (dx < 0 && dy < 0) return 3;
  if (dx > kPlanarEpsilon && dy < 0) return 4;
  return -1;
}

double GetAngleBetweenRays(double ox, double oy, double ax, double ay, double bx, double by) {
  const double ux = ax - ox, uy = ay - oy;
  const double vx = bx - ox, vy = by - oy;
  if (GetVectorQuadrant(ux, uy) < 0 || GetVectorQuadrant(vx, vy) < 0) return 0;
  double angle = SnappedDirection(Snapped(vx), Snapped(vy)) - SnappedDirection(Snapped(ux), Snapped(uy));
  if (angle > kPi) angle -= kTwoPi;
  if (angle <= -kPi) angle += kTwoPi;
  return angle;
}

void RotatePointAboutCentre(double& x, double& y, double cx, double cy, double angle) {
  const double dx = x - cx;
  const double dy = y - cy;
  const double t = angle < 0 ? -angle : kTwoPi - angle;
  const double c = std::cos(t);
  const double s = std::sin(t);
  x = cx + dx * c - dy * s;
  y = cy + dx * s + dy * c;
}

double RoundNearestHalfUp(double value) { return std::floor(value + 0.5); }

}  // namespace kuv
