#include "plintor/base/arcs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plintor/base/angles.h"
#include "plintor/base/distances.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

constexpr double kResultBound = 2e9;  // beyond this a coordinate counts as no result
constexpr double kOverflowBound = 2e11;

// Slope of the perpendicular bisector of a chord whose direction is d; a vertical bisector gets +-1e10.
double BisectorSlope(double d) {
  double e = 0.5 * g_Pi - d;
  if (e > 0.5 * g_Pi) e -= g_Pi;
  if (std::fabs(std::fabs(e) - 0.5 * g_Pi) < 1e-10) return e < 0 ? -1e10 : 1e10;
  return std::tan(e);
}

// The circle and the angles of the three points about it, with the arc's direction.
struct ArcFrame {
  double cx, cy, r;
  double a1, a2, a3;
  int dir;
};

double AngleAbout(double x, double y, double cx, double cy) { return VectorAngleInModeD(x - cx, y - cy, 1); }

// Only when CircleFrom3Points succeeds.
bool FrameOf(int x1, int y1, int x2, int y2, int x3, int y3, ArcFrame& f) {
  const double pts[6] = {double(x1), double(y1), double(x2), double(y2), double(x3), double(y3)};
  double centre[2] = {0, 0};
  if (CircleFrom3Points(pts, centre, f.r) != 1) return false;
  f.cx = centre[0];
  f.cy = centre[1];
  f.a1 = AngleAbout(x1, y1, f.cx, f.cy);
  f.a2 = AngleAbout(x2, y2, f.cx, f.cy);
  f.a3 = AngleAbout(x3, y3, f.cx, f.cy);
  f.dir = IsAngleInArc(f.a1, f.a2, f.a3);
  return true;
}

}  // namespace

int CircleFrom3Points(const double* pts, double* centre, double& radius) {
  radius = 0;
  const double x1 = pts[0], y1 = pts[1], x2 = pts[2], y2 = pts[3], x3 = pts[4], y3 = pts[5];
  if ((x1 == x2 && y1 == y2) || (x3 == x1 && y3 == y1) || (x3 == x2 && y3 == y2)) return 0;

  const double m1 = BisectorSlope(LineAngle(x1, y1, x2, y2));
  const double m2 = BisectorSlope(LineAngle(x2, y2, x3, y3));
  if (std::fabs(m1 - m2) < 1e-10) return 0;  // collinear

  const double u = (y1 + y2) / 2 - m1 * (x1 + x2) / 2;
  const double cx = (u - ((y2 + y3) / 2 - m2 * (x2 + x3) / 2)) / (m2 - m1);
  if (std::fabs(cx) > kOverflowBound) return 0;
  centre[0] = cx;
  const double cy = u + m1 * cx;
  if (std::fabs(cy) > kOverflowBound) return 0;
  centre[1] = cy;
  const double r = DPointDistance(x1, y1, cx, cy);
  if (r > kOverflowBound) return 0;
  radius = r;
  return std::fabs(r) < kResultBound && std::fabs(cx) < kResultBound && std::fabs(cy) < kResultBound ? 1 : 0;
}

int CircleFrom3PointsInt(int x1, int y1, int x2, int y2, int x3, int y3, double& cx, double& cy, double& radius) {
  const double pts[6] = {double(x1), double(y1), double(x2), double(y2), double(x3), double(y3)};
  double centre[2] = {cx, cy};
  CircleFrom3Points(pts, centre, radius);
  cx = centre[0];
  cy = centre[1];
  const bool inRange = std::fabs(radius) < kResultBound && std::fabs(cx) < kResultBound && std::fabs(cy) < kResultBound;
  return inRange && RoundToInt(radius) != 0 ? 1 : -1;
}

void FitCircleToPointTriple(const int xs[3], const int ys[3], int& roundedRadius, int& roundedCx, int& roundedCy,
                            double& radius, double& cx, double& cy, int& halfUpRadius) {
  roundedRadius = 0;
  radius = 0;
  halfUpRadius = 0;
  const double pts[6] = {double(xs[0]), double(ys[0]), double(xs[1]), double(ys[1]), double(xs[2]), double(ys[2])};
  double centre[2] = {cx, cy};
  double r = 0;
  CircleFrom3Points(pts, centre, r);
  if (r <= 0) return;  // no circle: the radius is only stored once the whole circle is
  radius = r;
  cx = centre[0];
  cy = centre[1];
  halfUpRadius = TruncToInt(r + 0.5);
  if (std::fabs(r) < kResultBound && std::fabs(cx) < kResultBound && std::fabs(cy) < kResultBound) {
    roundedRadius = RoundToInt(r);
    roundedCx = RoundToInt(cx);
    roundedCy = RoundToInt(cy);
  }
}

POINT PointOnCircleAtAngle(double cx, double cy, double r, double a) {
  return POINT{RoundToInt(cx + r * std::cos(a)), RoundToInt(cy - r * std::sin(a))};
}

int ArcDirection3Points(int x1, int y1, int x2, int y2, int x3, int y3) {
  ArcFrame f;
  return FrameOf(x1, y1, x2, y2, x3, y3, f) ? f.dir : -1;
}

POINT SegmentBulgePoint(int x1, int y1, int x2, int y2, double h, int side) {
  POINT mid;
  InterpolatePoint(mid, x1, y1, x2, y2, 0.5);
  if (h <= 0 || (x1 == x2 && y1 == y2)) return mid;
  const double b = VectorAngleInModeD(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1, 1);
  const double q = side ? b + 0.5 * g_Pi : b - 0.5 * g_Pi;
  return POINT{RoundToInt(mid.x + h * std::cos(q)), RoundToInt(mid.y - h * std::sin(q))};
}

double ArcLength3Points(int x1, int y1, int x2, int y2, int x3, int y3) {
  ArcFrame f;
  if (FrameOf(x1, y1, x2, y2, x3, y3, f) && f.dir != -1) return AngleSweep(f.a1, f.a3, f.dir) * f.r;
  return IntPointDistanceXY(x1, y1, x3, y3);
}

POINT& PointOnArc3Points(POINT& out, int x1, int y1, int x2, int y2, int x3, int y3, double t) {
  t = std::clamp(t, 0.0, 1.0);
  ArcFrame f;
  if (!FrameOf(x1, y1, x2, y2, x3, y3, f) || f.dir == -1) return InterpolatePoint(out, x1, y1, x3, y3, t);
  const double o = AngleSweep(f.a1, f.a3, f.dir) * t;
  const double s = IsAngleInArc(f.a1, f.a1 + o, f.a3) == f.dir ? f.a1 + o : f.a1 - o;
  return out = PointOnCircleAtAngle(f.cx, f.cy, f.r, s);
}

void PointToArcDistances(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, double& minDist,
                         double& maxDist, POINT& nearest, POINT& farthest) {
  ArcFrame f;
  if (!FrameOf(x1, y1, x2, y2, x3, y3, f)) {
    PointToSegmentDistances(px, py, x1, y1, x3, y3, minDist, maxDist, nearest, farthest);
    return;
  }
  const double ap = AngleAbout(px, py, f.cx, f.cy);
  const double d = DPointDistance(px, py, f.cx, f.cy);
  const double dS = IntPointDistanceXY(px, py, x1, y1);
  const double dE = IntPointDistanceXY(px, py, x3, y3);

  // 0: the nearest circle point lies on the arc; 1: the farthest does; 2: neither.
  int where;
  if (ap == f.a1 || ap == f.a3 || IsAngleInArc(f.a1, ap, f.a3) == f.dir)
    where = 0;
  else if (IsAngleInArc(f.a1 + g_Pi, ap, f.a3 + g_Pi) == f.dir)
    where = 1;
  else
    where = 2;

  if (where == 0) {
    minDist = std::fabs(f.r - d);
    nearest = PointOnCircleAtAngle(f.cx, f.cy, f.r, ap);
  } else if (dE < dS) {
    minDist = dE;
    nearest = POINT{x3, y3};
  } else {
    minDist = dS;
    nearest = POINT{x1, y1};
  }
  if (where == 1) {
    maxDist = f.r + d;
    farthest = PointOnCircleAtAngle(f.cx, f.cy, f.r, ap + g_Pi);
  } else if (dE > dS) {
    maxDist = dE;
    farthest = POINT{x3, y3};
  } else {
    maxDist = dS;
    farthest = POINT{x1, y1};
  }
}

void PointToArcDistances(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, double& minDist,
                         double& maxDist) {
  POINT nearest, farthest;
  PointToArcDistances(px, py, x1, y1, x2, y2, x3, y3, minDist, maxDist, nearest, farthest);
}

POINT* ArcToPolyline(int x1, int y1, int x2, int y2, int x3, int y3, double tol, int& count, CWorkMemPool& pool) {
  constexpr int kPointSize = static_cast<int>(sizeof(POINT));
  POINT* const start = reinterpret_cast<POINT*>(pool.AllocLow(0, kPointSize));
  auto chord = [&]() {
    POINT* pts = reinterpret_cast<POINT*>(pool.AllocLow(2, kPointSize));
    pts[0] = POINT{x1, y1};
    pts[1] = POINT{x3, y3};
    count = 2;
    return start;
  };

  double cx = 0, cy = 0, r = 0;
  if (CircleFrom3PointsInt(x1, y1, x2, y2, x3, y3, cx, cy, r) != 1) return chord();
  const double a1 = AngleAbout(x1, y1, cx, cy);
  const int dir = IsAngleInArc(a1, AngleAbout(x2, y2, cx, cy), AngleAbout(x3, y3, cx, cy));
  if (dir < 0) return nullptr;

  // The central angle whose chord stays within tol of the arc. A tolerance outside (0, 2r) has no such angle
  // (or a zero one): the chord is the only answer that stays finite.
  if (!(tol > 0 && tol < 2 * r)) return chord();
  double step = 2 * std::acos(1 - tol / r);
  if (!(step > 0)) return chord();

  double sweep;
  if (dir == DIR_INCREASING) {
    sweep = VertexSweepAngle(x3, y3, cx, cy, x1, y1);
  } else {
    sweep = VertexSweepAngle(x1, y1, cx, cy, x3, y3);
    step = -step;
  }
  const long long n = static_cast<long long>(RoundToInt(sweep / std::fabs(step))) + 1;
  // More points than an int counts cannot fit any block: the pool's own low-end exit.
  if (n > std::numeric_limits<int>::max()) throw plat::EngineAbort(WORKMEM_LOW_FULL);

  POINT* pts = reinterpret_cast<POINT*>(pool.AllocLow(static_cast<int>(n), kPointSize));
  pts[0] = POINT{x1, y1};
  double angle = a1;
  for (long long i = 1; i + 1 < n; ++i) {
    angle += step;
    pts[i] = PointOnCircleAtAngle(cx, cy, r, angle);
  }
  pts[n - 1] = POINT{x3, y3};
  count = static_cast<int>(n);
  return start;
}

}  // namespace plintor
