#include "kuv/geometry/points/planar_primitives.h"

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

double GetSegmentAngle(double x1, double y1, double x2, double y2) {
  if (std::fabs(x1 - x2) < kPlanarEpsilon && std::fabs(y1 - y2) < kPlanarEpsilon) return -1;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (dx == 0) return dy > 0 ? kHalfPi : kThreeHalfPi;
  if (dx > 0) return dy >= 0 ? std::atan(dy / dx) : std::atan(dy / dx) + kTwoPi;
  return std::atan(dy / dx) + kPi;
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

double GetTriangleAngle(double a, double b, double c) {
  if (std::fabs(a) < kPlanarEpsilon || std::fabs(b) < kPlanarEpsilon) return 1e-6;
  double k = (a * a + b * b - c * c) / (2 * a * b);
  if (k > 1) k = 1;
  if (k < -1) k = -1;
  return std::acos(k);
}

double InterpolateAngle(double a1, double a2, double t, int direction) {
  if (direction == 0) {
    if (a1 < a2) a1 += kTwoPi;
    return a2 + (a1 - a2) * t;
  }
  if (direction == 1) {
    if (a2 < a1) a2 += kTwoPi;
    return a1 + (a2 - a1) * t;
  }
  return 0;
}

double GetAngleSweep(double a1, double a2, int direction) {
  double sweep = 0;
  if (direction == 0) {
    sweep = a1 - a2;
  } else if (direction == 1) {
    sweep = a2 - a1;
  } else {
    return 0;
  }
  return sweep < 0 ? sweep + kTwoPi : sweep;
}

namespace {

double ReducedAngle(double angle) {
  if (!std::isfinite(angle)) return angle;
  // Whole turns come off at once for angles so large that stepping would take too long.
  if (std::fabs(angle) > 1e4 * kTwoPi) angle = std::fmod(angle, kTwoPi);
  while (angle < 0) angle += kTwoPi;
  while (angle > kTwoPi) angle -= kTwoPi;
  return angle;
}

bool Near(double angle, double target) { return std::fabs(angle - target) < kPlanarEpsilon; }

}  // namespace

double SnappedCos(double angle) {
  const double a = ReducedAngle(angle);
  if (Near(a, 0)) return 1;
  if (Near(a, kHalfPi) || Near(a, kThreeHalfPi)) return 0;
  if (Near(a, kPi)) return -1;
  return std::cos(a);
}

double SnappedSin(double angle) {
  const double a = ReducedAngle(angle);
  if (Near(a, 0) || Near(a, kPi) || Near(a, kTwoPi)) return 0;
  if (Near(a, kHalfPi)) return 1;
  if (Near(a, kThreeHalfPi)) return -1;
  return std::sin(a);
}

int AreOnSameSideOfLine(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  const auto side = [&](double px, double py) { return (py - by) * (cx - bx) - (px - bx) * (cy - by); };
  return side(ax, ay) * side(dx, dy) > 0 ? 1 : 0;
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

void RotatePointAwayFromSide(const tagxypoint& point, const tagxypoint& centre, const tagxypoint& reference,
                             double angle, tagxypoint& out) {
  const double dx = point.x - centre.x;
  const double dy = point.y - centre.y;
  const auto turned = [&](double a) {
    return tagxypoint{centre.x + dx * std::cos(a) - dy * std::sin(a), centre.y + dx * std::sin(a) + dy * std::cos(a)};
  };
  const tagxypoint first = turned(angle);
  const bool onReferenceSide =
      AreOnSameSideOfLine(first.x, first.y, centre.x, centre.y, point.x, point.y, reference.x, reference.y) == 1;
  out = onReferenceSide ? turned(kTwoPi - angle) : first;
}

void MirrorPointAboutLine(double px, double py, double ax, double ay, double bx, double by, double& outX,
                          double& outY) {
  if (std::fabs(ax - bx) < kPlanarEpsilon) {
    outX = 2 * ax - px;
    outY = py;
    return;
  }
  const double theta = GetVectorAngleAcos(ax, ay, bx, by);
  const double intercept = (bx * ay - by * ax) / (bx - ax);
  const double c = std::cos(2 * theta);
  const double s = std::sin(2 * theta);
  outX = px * c + (py - intercept) * s;
  outY = px * s - (py - intercept) * c + intercept;
}

double RoundNearestHalfUp(double value) { return std::floor(value + 0.5); }

}  // namespace kuv
