// The fill engine's plane geometry: rounding, distances, quadrants and angles, points between points, the circle
// through three points and the meeting of two lines. Most are the library's shared geometry under the engine's
// names; none keeps state or fails by exit.
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/distances.h"
#include "plintor/base/intersections.h"
#include "plintor/base/units.h"
#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr double kRoundedBound = 2e9;  // beyond this a centre or radius has no rounded value

}  // namespace

int CEED::RoundCoord(double v) { return RoundToInt(v); }

double CEED::Distance(int x1, int y1, int x2, int y2) { return IntPointDistanceXY(x1, y1, x2, y2); }

double CEED::PointDistance(int x1, int y1, int x2, int y2) { return IntPointDistanceXY(x1, y1, x2, y2); }

double CEED::RecordDistance(tagCEED_POINT a, tagCEED_POINT b) { return IntPointDistanceXY(a.x, a.y, b.x, b.y); }

int CEED::QuadrantOfInt(int dx, int dy) { return VectorQuadrant(dx, dy); }

int CEED::QuadrantOf(double dx, double dy) { return VectorQuadrantD(dx, dy); }

double CEED::AngleOfInt(int dx, int dy) { return VectorAngle(dx, dy); }

double CEED::AngleOf(double dx, double dy) { return VectorAngleInModeD(dx, dy, AXIS_Y_UP); }

double CEED::AngleBetween(int x1, int y1, int x2, int y2) {
  return AngleOf(static_cast<double>(x2) - x1, static_cast<double>(y1) - y2);
}

double CEED::LineAngle(int x1, int y1, int x2, int y2) { return plintor::LineAngle(x1, y1, x2, y2); }

double CEED::AngleAtVertex(POINT p, POINT q, POINT v, bool ccw) {
  return ccw ? VertexSweepAngleInt(q, v, p) : VertexSweepAngleInt(p, v, q);
}

double CEED::DirectionInAngle(POINT p, POINT q, POINT v, double f) {
  return AngleBetween(v.x, v.y, p.x, p.y) + f * AngleAtVertex(p, q, v, true);
}

double CEED::SignedAngleAt(POINT p, POINT q, POINT v, bool reverse) {
  return SignedTurnAbout(p, q, v.x, v.y, reverse ? 1 : 0);
}

POINT CEED::Midpoint(int x1, int y1, int x2, int y2) {
  return POINT{RoundCoord((static_cast<double>(x1) + x2) * 0.5), RoundCoord((static_cast<double>(y1) + y2) * 0.5)};
}

POINT CEED::PointAlong(int x1, int y1, int x2, int y2, double f) { return InterpolatePoint(x1, y1, x2, y2, f); }

POINT CEED::PointAtDistance(int x1, int y1, int x2, int y2, double d, bool extend) {
  if (d <= 0) return POINT{x1, y1};
  const double length = PointDistance(x1, y1, x2, y2);
  if ((!extend || length < 1) && d > length) return POINT{x2, y2};
  return PointAlong(x1, y1, x2, y2, d / length);
}

POINT CEED::PointAtAngle(int x, int y, double angle, double r) { return PointOnCircleAtAngle(x, y, r, angle); }

POINT CEED::QuadPoint(POINT p, POINT a, POINT b, POINT d, double s, double t) {
  const POINT q1 = PointAlong(d.x, d.y, a.x, a.y, s);
  const POINT q2 = PointAlong(b.x, b.y, p.x, p.y, s);
  return PointAlong(q2.x, q2.y, q1.x, q1.y, t);
}

tagCEED_POINT CEED::MakeCeedPoint(int x, int y, int kind) {
  return tagCEED_POINT{x, y, static_cast<BYTE>(kind), 0, 0, 0};
}

POINT CEED::MakeXY(int x, int y, int) { return POINT{x, y}; }

void CEED::SolveCircleThrough(POINT p1, POINT p2, POINT p3, tagCEED_CIRCLE& out) {
  out = tagCEED_CIRCLE{};
  const double pts[6] = {double(p1.x), double(p1.y), double(p2.x), double(p2.y), double(p3.x), double(p3.y)};
  double centre[2] = {0, 0};
  double radius = 0;
  CircleFrom3Points(pts, centre, radius);
  // The radius is only set once the points are distinct, not collinear and the circle within 2e11.
  if (!(radius > 0)) return;
  out.cx = centre[0];
  out.cy = centre[1];
  out.r = radius;
  if (std::fabs(radius) < kRoundedBound && std::fabs(out.cx) < kRoundedBound && std::fabs(out.cy) < kRoundedBound) {
    out.nR = RoundCoord(radius);
    out.nCx = RoundCoord(out.cx);
    out.nCy = RoundCoord(out.cy);
  }
}

int CEED::CircleThrough(POINT p1, POINT p2, POINT p3, double& cx, double& cy, double& r) {
  tagCEED_CIRCLE circle;
  SolveCircleThrough(p1, p2, p3, circle);
  cx = circle.cx;
  cy = circle.cy;
  r = circle.r;
  return circle.nR != 0 ? 1 : -1;
}

int CEED::IntersectLines(POINT p1, POINT p2, POINT p3, POINT p4, double& x, double& y, int& valid) {
  return MeetLines(p1, p2, p3, p4, x, y, valid);
}

}  // namespace plintor
