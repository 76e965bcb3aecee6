// Measuring on integer polylines and crossing them with probes, for the direction lines between two rails.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "plintor/base/distances.h"
#include "plintor/base/spline_pieces.h"
#include "plintor/base/units.h"
#include "plintor/geometry/outline/spline_curve.h"

namespace plintor {

namespace {

double SegmentLength(POINT a, POINT b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y); }

}  // namespace

POINT SplineCurve::PointAtLength(const POINT* line, int count, double position) {
  if (count <= 0) return POINT{0, 0};
  if (position <= 0) return line[0];
  double reached = 0;
  for (int i = 1; i < count; ++i) {
    const double length = SegmentLength(line[i - 1], line[i]);
    if (reached + length > position) {
      const double d = position - reached;
      const double dx = double(line[i].x) - line[i - 1].x, dy = double(line[i].y) - line[i - 1].y;
      return POINT{RoundToInt(line[i - 1].x + dx * d / length), RoundToInt(line[i - 1].y + dy * d / length)};
    }
    reached += length;
  }
  // At or beyond the length: the last point rather than a read past the array.
  return line[count - 1];
}

double SplineCurve::LengthAtPoint(const POINT* line, int count, POINT p) {
  if (count <= 0) return 0;
  int nearest = 0;
  double best = count > 1 ? PointSegmentDistance(p, line[0], line[1]) : 0;
  for (int i = 1; i + 1 < count && best != 0; ++i) {
    const double d = PointSegmentDistance(p, line[i], line[i + 1]);
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  double length = 0;
  for (int i = 0; i < nearest; ++i) length += SegmentLength(line[i], line[i + 1]);
  return length + SegmentLength(line[nearest], p);
}

int SplineCurve::NearestSegment(const POINT* line, int count, POINT p, int first) {
  double best = 10;
  int result = -1;
  for (int i = std::max(first, 0); i + 1 < count; ++i) {
    const double d = PointSegmentDistance(p, line[i], line[i + 1]);
    if (d < best) {
      best = d;
      result = i;
    }
  }
  return result;
}

double SplineCurve::PointSegmentDistance(POINT p, POINT a, POINT b) {
  POINT foot{};
  if (a.y == b.y) {
    foot = POINT{std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x)), a.y};
  } else if (a.x == b.x) {
    foot = POINT{a.x, std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y))};
  } else {
    const double s = (double(b.y) - a.y) / (double(b.x) - a.x);
    const double q = -1 / s;
    const double c0 = a.y - s * a.x;
    foot.x = RoundToInt(((p.y - q * p.x) - c0) / (s - q));
    foot.y = RoundToInt(c0 + s * foot.x);
    const POINT& left = a.x < b.x ? a : b;
    const POINT& right = a.x < b.x ? b : a;
    if (foot.x < left.x) foot = left;
    if (foot.x > right.x) foot = right;
  }
  return IntPointDistanceXY(p.x, p.y, foot.x, foot.y);
}

int SplineCurve::NormalAngleAt(POINT p, const tagDPOINT& p0, const tagDPOINT& d1, const tagDPOINT& d2,
                               const tagDPOINT& d3, double chord, double& angle) {
  tagDPOINT tangent{};
  if (!CubicPieceTangentAt(p.x, p.y, p0, d1, d2, d3, tangent, chord)) return 0;
  angle = std::atan2(tangent.y, tangent.x) + std::numbers::pi / 2;
  return 1;
}

int SplineCurve::SegmentCrossing(POINT p1, POINT p2, POINT q1, POINT q2, POINT& crossing) {
  if ((p1.x == p2.x && p1.y == p2.y) || (q1.x == q2.x && q1.y == q2.y)) return 0;
  const double px = double(p2.x) - p1.x, py = double(p2.y) - p1.y;
  const double qx = double(q2.x) - q1.x, qy = double(q2.y) - q1.y;
  const double den = px * qy - py * qx;
  if (den == 0) return 0;
  const double wx = double(q1.x) - p1.x, wy = double(q1.y) - p1.y;
  const double t = (wx * qy - wy * qx) / den;
  const double u = (wx * py - wy * px) / den;
  if (!(t > 0 && t < 1) || u < 0 || u > 1) return 0;
  crossing = POINT{RoundToInt(p1.x + t * px), RoundToInt(p1.y + t * py)};
  return 1;
}

int SplineCurve::NearestCrossing(POINT p, POINT q, const POINT* line, int count, POINT& crossing, int first) {
  double best = SegmentLength(p, q);
  int result = -1;
  for (int i = std::max(first, 0); i + 1 < count; ++i) {
    POINT at{};
    if (!SegmentCrossing(p, q, line[i], line[i + 1], at)) continue;
    const double d = SegmentLength(p, at);
    if (d < best) {
      best = d;
      result = i;
      crossing = at;
    }
  }
  return result;
}

}  // namespace plintor
