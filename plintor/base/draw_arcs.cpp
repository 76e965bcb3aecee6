#include "plintor/base/draw_arcs.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/dc.h"
#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/units.h"

namespace plintor {

const double g_dBezierKappa = (std::sqrt(2.0) - 1.0) * 4.0 / 3.0;

namespace {

// Circles outside this size are not left to the system's arc call.
constexpr int kMinSystemArcBox = 3;
constexpr int kMaxSystemArcBox = 32759;
// A step below this would need more points than any circle of the coordinate range asks for.
constexpr double kMinPolylineStep = 0.00001;

bool SystemArcFits(const RECT& box) {
  const long long w = (long long)box.right - box.left, h = (long long)box.bottom - box.top;
  return w >= kMinSystemArcBox && w <= kMaxSystemArcBox && h >= kMinSystemArcBox && h <= kMaxSystemArcBox;
}

double AngleAbout(int x, int y, double cx, double cy) { return VectorAngleInModeD(x - cx, -(y - cy), AXIS_Y_UP); }

}  // namespace

void DrawThreePointArc(CDC& dc, int x1, int y1, int x2, int y2, int x3, int y3, int continued) {
  double cx = 0, cy = 0, r = 0;
  if (CircleFrom3PointsInt(x1, y1, x2, y2, x3, y3, cx, cy, r) != 1) {
    if (!continued) dc.MoveTo(x1, y1);
    dc.LineTo(x3, y3);
    return;
  }
  const RECT box{RoundToInt(cx - r), RoundToInt(cy - r), RoundToInt(cx + r), RoundToInt(cy + r)};
  const double a1 = AngleAbout(x1, y1, cx, cy);
  const double a2 = AngleAbout(x2, y2, cx, cy);
  const double a3 = AngleAbout(x3, y3, cx, cy);
  const bool counterClockwise = IsAngleInArc(a1, a2, a3) != 0;

  // The system draws counter-clockwise, so a clockwise arc is given from its end.
  const POINT p1{x1, y1}, p3{x3, y3};
  if (SystemArcFits(box) && dc.Arc(&box, counterClockwise ? p1 : p3, counterClockwise ? p3 : p1)) {
    if (continued) dc.MoveTo(p3);
    return;
  }

  double step = 2.0 * std::acos(1.0 - 1.0 / r);
  int count = 2;
  if (std::isfinite(step) && std::fabs(step) >= kMinPolylineStep) {
    const double sweep = AngleSweep(a1, a3, counterClockwise ? DIR_INCREASING : DIR_DECREASING);
    count = std::max(2, RoundToInt(sweep / step) + 1);
    if (!counterClockwise) step = -step;
  }
  dc.MoveTo(p1);
  for (int i = 1; i <= count - 2; ++i) {
    const double a = a1 + i * step;
    dc.LineTo(RoundToInt(cx + r * std::cos(a)), RoundToInt(cy - r * std::sin(a)));
  }
  dc.LineTo(p3);
}

void DrawBezierEllipse(CDC& dc, int left, int top, int right, int bottom) {
  const int mx = int(((long long)left + right) / 2);
  const int my = int(((long long)top + bottom) / 2);
  const double f = (1.0 - g_dBezierKappa) / 2.0;
  const int g = RoundToInt((double(right) - left) * f);
  const int h = RoundToInt((double(bottom) - top) * f);
  const POINT quarters[4][4] = {
      {{mx, top}, {right - g, top}, {right, top + h}, {right, my}},
      {{right, my}, {right, bottom - h}, {right - g, bottom}, {mx, bottom}},
      {{mx, bottom}, {left + g, bottom}, {left, bottom - h}, {left, my}},
      {{left, my}, {left, top + h}, {left + g, top}, {mx, top}},
  };
  for (const auto& quarter : quarters) dc.PolyBezier(quarter, 4);
}

}  // namespace plintor
