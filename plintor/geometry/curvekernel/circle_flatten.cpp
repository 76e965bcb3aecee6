// Circle fit, angles and the flatteners of arc, quadratic and cubic pieces. The geometry rules are the
// library's own (rounding, vector angles, the circle through three points); the flatteners write their points
// at the low end of the block, each claimed as it is written.
#include <cmath>
#include <cstdint>

#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/quad_sampling.h"
#include "plintor/base/units.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/outline/cube_bezier.h"

namespace plintor {

int CCurveKernel::RoundToInt(double x) { return plintor::RoundToInt(x); }

int CCurveKernel::VectorQuadrant(int x, int y) { return plintor::VectorQuadrant(x, y); }

int CCurveKernel::VectorQuadrantD(double x, double y) { return plintor::VectorQuadrantD(x, y); }

int CCurveKernel::CircleThrough3Points(int x1, int y1, int x2, int y2, int x3, int y3, double& cx, double& cy,
                                       double& radius) {
  return CircleFrom3PointsInt(x1, y1, x2, y2, x3, y3, cx, cy, radius);
}

double CCurveKernel::VectorAngle(int x, int y) { return plintor::VectorAngle(x, y); }

double CCurveKernel::VectorAngleD(double x, double y) { return VectorAngleInModeD(x, y, AXIS_Y_UP); }

double CCurveKernel::SegmentAngle(int x1, int y1, int x2, int y2) { return LineAngle(x1, y1, x2, y2); }

POINT* CCurveKernel::FlattenArc3(int x1, int y1, int x2, int y2, int x3, int y3, double tolerance, int& count) {
  POINT* out = reinterpret_cast<POINT*>(GetLow());
  const auto put = [&](int x, int y) { *reinterpret_cast<POINT*>(AllocLow(1, sizeof(POINT))) = POINT{x, y}; };
  double cx = 0, cy = 0, r = 0;
  int direction = -1;
  double a1 = 0;
  if (CircleThrough3Points(x1, y1, x2, y2, x3, y3, cx, cy, r) == 1) {
    a1 = VectorAngleD(x1 - cx, cy - y1);
    const double a2 = VectorAngleD(x2 - cx, cy - y2);
    const double a3 = VectorAngleD(x3 - cx, cy - y3);
    direction = IsAngleInArc(a1, a2, a3);
    if (direction >= 0) {
      double step = 2.0 * std::acos(1.0 - tolerance / r);
      int n = 2;
      if (!(std::fabs(step) < 1e-5)) {
        n = RoundToInt(AngleSweep(a1, a3, direction) / step) + 1;
        if (direction == DIR_DECREASING) step = -step;
      }
      if (n < 2) n = 2;
      put(x1, y1);
      for (int i = 1; i <= n - 2; ++i) {
        const double angle = a1 + i * step;
        put(RoundToInt(std::cos(angle) * r + cx), RoundToInt(-r * std::sin(angle) + cy));
      }
      put(x3, y3);
      count = n;
      return out;
    }
  }
  // No circle, or (for distinct points never) no direction: the chord.
  put(x1, y1);
  put(x3, y3);
  count = 2;
  return out;
}

POINT* CCurveKernel::FlattenQuadratic(int x0, int y0, int x1, int y1, int x2, int y2, double tolerance,
                                      int& count) {
  POINT* out = reinterpret_cast<POINT*>(GetLow());
  count = 0;
  SampleQuadraticPiece(x0, y0, x1, y1, x2, y2, tolerance, [&](int x, int y) {
    *reinterpret_cast<POINT*>(AllocLow(1, sizeof(POINT))) = POINT{x, y};
    ++count;
  });
  return out;
}

POINT* CCurveKernel::FlattenCubic(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, double tolerance,
                                  int& count) {
  POINT* out = reinterpret_cast<POINT*>(GetLow());
  count = 0;
  CubeBezier bezier(x0, y0, x1, y1, x2, y2, x3, y3, tolerance);
  if (!bezier.Flatten()) return out;
  POSITION pos = bezier.m_points.GetHeadPosition();
  while (pos) {
    const CubeBezier::dBPoint& p = bezier.m_points.GetNext(pos);
    *reinterpret_cast<POINT*>(AllocLow(1, sizeof(POINT))) = POINT{RoundToInt(p.x), RoundToInt(p.y)};
    ++count;
  }
  return out;
}

POINT* CCurveKernel::FlattenArc3(tagCEED_POINT p1, tagCEED_POINT p2, tagCEED_POINT p3, double tolerance,
                                 int& count) {
  return FlattenArc3(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, tolerance, count);
}

POINT* CCurveKernel::FlattenQuadratic(tagCEED_POINT p0, tagCEED_POINT p1, tagCEED_POINT p2, double tolerance,
                                      int& count) {
  return FlattenQuadratic(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, tolerance, count);
}

POINT* CCurveKernel::FlattenCubic(tagCEED_POINT p0, tagCEED_POINT p1, tagCEED_POINT p2, tagCEED_POINT p3,
                                  double tolerance, int& count) {
  return FlattenCubic(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, tolerance, count);
}

}  // namespace plintor
