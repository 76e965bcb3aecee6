// The circle geometry of the path stitcher's walk: arcs through three points measured and stepped along. Angles
// are taken of vectors with the y difference negated, so they run counter-clockwise on screen.
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/distances.h"
#include "plintor/geometry/outline/path_stitcher.h"

namespace plintor {

namespace {

// The arc's circle, the angles of its three points about the centre and its direction code (IsAngleInArc: 1
// counter-clockwise, 0 clockwise, -1 undecided); false when there is no circle.
struct ArcFrame {
  double cx = 0, cy = 0, r = 0;
  double a1 = 0, a3 = 0;
  int turn = -1;
};

bool FrameOf(const tagCEED_POINT& p1, const tagCEED_POINT& p2, const tagCEED_POINT& p3, ArcFrame& f) {
  if (CPathStitcher::CircleThrough(p1, p2, p3, f.cx, f.cy, f.r) != 1) return false;
  f.a1 = CPathStitcher::AngleOf(p1.x - f.cx, f.cy - p1.y);
  const double a2 = CPathStitcher::AngleOf(p2.x - f.cx, f.cy - p2.y);
  f.a3 = CPathStitcher::AngleOf(p3.x - f.cx, f.cy - p3.y);
  f.turn = IsAngleInArc(f.a1, a2, f.a3);
  return true;
}

double SweepOf(const ArcFrame& f) {
  if (f.turn < 0) return 0;
  double sweep = f.turn == 1 ? f.a3 - f.a1 : f.a1 - f.a3;
  if (sweep < 0) sweep += g_TwoPi;
  return sweep;
}

}  // namespace

double CPathStitcher::ArcSweep(const tagCEED_POINT& p1, const tagCEED_POINT& p2, const tagCEED_POINT& p3,
                               double& radius) {
  ArcFrame f;
  const bool circle = FrameOf(p1, p2, p3, f);
  radius = f.r;
  return circle ? SweepOf(f) : 0;
}

double CPathStitcher::ArcLength(const tagCEED_POINT& p1, const tagCEED_POINT& p2, const tagCEED_POINT& p3) {
  double radius = 0;
  const double sweep = ArcSweep(p1, p2, p3, radius);
  return sweep > 0 ? sweep * radius : IntPointDistanceXY(p1.x, p1.y, p3.x, p3.y);
}

POINT CPathStitcher::PointOnLine(const tagCEED_POINT& p1, const tagCEED_POINT& p2, double f) {
  return InterpolatePoint(p1.x, p1.y, p2.x, p2.y, f);
}

POINT CPathStitcher::PointOnArc(const tagCEED_POINT& p1, const tagCEED_POINT& p2, const tagCEED_POINT& p3, double f) {
  ArcFrame frame;
  if (!FrameOf(p1, p2, p3, frame)) return PointOnLine(p1, p3, f);
  if (frame.turn < 0) return POINT{p1.x, p1.y};
  const double sweep = SweepOf(frame);
  double angle = 0;
  if (frame.turn == 1) {
    angle = frame.a1 + f * sweep;
    if (angle >= g_TwoPi) angle -= g_TwoPi;
  } else {
    angle = frame.a1 - f * sweep;
    if (angle < 0) angle += g_TwoPi;
  }
  return PointOnCircleAtAngle(frame.cx, frame.cy, frame.r, angle);
}

int CPathStitcher::CircleThrough(const tagCEED_POINT& p1, const tagCEED_POINT& p2, const tagCEED_POINT& p3, double& cx,
                                 double& cy, double& radius) {
  cx = cy = radius = 0;
  return CircleFrom3PointsInt(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, cx, cy, radius);
}

tagDPOINT CPathStitcher::CirclePoint(double cx, double cy, double radius, double angle) {
  return tagDPOINT{cx + radius * std::cos(angle), cy - radius * std::sin(angle)};
}

double CPathStitcher::AngleOf(double dx, double dy) { return VectorAngleInModeD(dx, dy, AXIS_Y_UP); }

int CPathStitcher::QuadrantOf(double dx, double dy) { return VectorQuadrantD(dx, dy); }

double CPathStitcher::LineAngle(const tagCEED_POINT& p1, const tagCEED_POINT& p2) {
  return plintor::LineAngle(p1.x, p1.y, p2.x, p2.y);
}

}  // namespace plintor
