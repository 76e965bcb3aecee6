// Geometry shared by the offset joins: direction angles in the kernel's convention (from +x toward -y, stored y
// grows downward), the circle of a three-point arc with its angles and turning direction, and the side an arc's
// offset lies on.
#pragma once

#include "plintor/base/angles.h"
#include "plintor/base/curvepoint.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"

namespace plintor::offset {

// Mark of a result corner where the offset crosses itself because the input does: the loop there is kept.
constexpr BYTE KEPT_CROSSING = 4;

// The marks an offset result keeps: plain corners and arc middles.
inline bool IsPlainOrArc(int kind) { return kind == 0 || kind == CURVE_KIND_ARC; }

// Direction of the step from `from` to `to`.
inline double Direction(const tagCEED_POINT& from, const tagCEED_POINT& to) {
  return CCurveKernel::VectorAngleD(static_cast<double>(to.x) - from.x, static_cast<double>(from.y) - to.y);
}

// Angle of (x, y) seen from (cx, cy).
inline double AngleAbout(double cx, double cy, double x, double y) {
  return CCurveKernel::VectorAngleD(x - cx, cy - y);
}

// a + pi brought below 2 pi; with snap, a value within 0.00001 of 2 pi becomes 0.
inline double Opposite(double a, bool snap) {
  double g = a + g_Pi;
  if (snap && (g - g_TwoPi < 0.00001 && g_TwoPi - g < 0.00001)) return 0;
  if (g > g_TwoPi) g -= g_TwoPi;
  return g;
}

// The circle of the arc p[0] -> p[1] -> p[2]: centre, radius, the three angles about the centre and the
// direction (1 counter-clockwise, 0 clockwise, -1 none). Without a circle the direction is -1.
struct tagARC_FIT {
  double cx = 0;
  double cy = 0;
  double r = 0;
  double a[3] = {0, 0, 0};
  int dir = -1;
};

inline tagARC_FIT FitArc(const tagCEED_POINT* p) {
  tagARC_FIT f;
  if (CCurveKernel::CircleThrough3Points(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, f.cx, f.cy, f.r) != 1) {
    f.dir = -1;
    return f;
  }
  for (int k = 0; k < 3; ++k) f.a[k] = AngleAbout(f.cx, f.cy, p[k].x, p[k].y);
  f.dir = IsAngleInArc(f.a[0], f.a[1], f.a[2]);
  return f;
}

// The offset goes to the inside of the arc when mode 0 meets a counter-clockwise arc or mode 1 a clockwise one.
inline bool IsInnerSide(int mode, int dir) { return (mode == 0 && dir == 1) || (mode == 1 && dir == 0); }

// Whether angle m lies on the sweep from s to e in direction dir (1 increasing, 0 decreasing).
inline bool IsOnSweep(double s, double m, double e, int dir) { return AngleSweep(s, m, dir) <= AngleSweep(s, e, dir); }

inline POINT Rounded(double x, double y) { return POINT{CCurveKernel::RoundToInt(x), CCurveKernel::RoundToInt(y)}; }

}  // namespace plintor::offset
