#include "plintor/base/drag_constraints.h"

#include <cmath>
#include <cstdlib>

#include "plintor/base/angles.h"
#include "plintor/base/distances.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

// Direction of P1->P2 in degrees, [0, 360), y up.
double DragAngleDegrees(const POINT& p1, const POINT& p2) {
  double deg = VectorAngleInModeD(double(p2.x) - p1.x, double(p2.y) - p1.y, 1) * 180.0 / g_Pi;
  NormalizeDegrees(deg);
  return deg;
}

bool SamePoint(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

POINT& SnapTo45Degrees(POINT& out, const POINT& p1, const POINT& p2) {
  if (SamePoint(p1, p2)) return out = p2;
  const double deg = DragAngleDegrees(p1, p2);
  for (int k = 0; k <= 8; ++k)
    if (deg == 45.0 * k) return out = p2;

  // Exact cosines and sines of the eight directions, 0, 45 ... 315 degrees.
  const double h = std::sqrt(2.0) * 0.5;
  const double cosines[8] = {1, h, 0, -h, -1, -h, 0, h};
  const double sines[8] = {0, h, 1, h, 0, -h, -1, -h};
  const int sector = deg < 22.5 || deg >= 337.5 ? 0 : static_cast<int>((deg - 22.5) / 45.0) + 1;

  const double len = IntPointDistance(p1, p2.x, p2.y);
  const int dx = RoundToInt(len * cosines[sector]);
  int dy = RoundToInt(len * sines[sector]);
  // A diagonal must come out as a diagonal after rounding.
  if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)) dy = dy < 1 ? -std::abs(dx) : std::abs(dx);
  out = POINT{p1.x + dx, p1.y - dy};
  return out;
}

POINT& SnapToAngleStep(POINT& out, const POINT& p1, const POINT& p2, double step) {
  if (SamePoint(p1, p2)) return out = p2;
  NormalizeDegrees(step);
  if (step < 0.001) return out = p2;
  const double deg = DragAngleDegrees(p1, p2);
  const int n = RoundToInt(deg / step);
  if (deg - n * step == 0) return out = p2;
  const double a = n * step * g_RadPerDegree;
  const double len = IntPointDistance(p1, p2.x, p2.y);
  out = POINT{RoundToInt(p1.x + len * std::cos(a)), RoundToInt(p1.y - len * std::sin(a))};
  return out;
}

void ConstrainToSquare(const POINT& p1, POINT& p2) {
  // In 64 bits: the side lengths of far-apart points do not fit an int.
  const long long w = std::llabs(static_cast<long long>(p1.x) - p2.x);
  const long long h = std::llabs(static_cast<long long>(p1.y) - p2.y);
  if (w >= h)
    p2.y = static_cast<LONG>(p1.y < p2.y ? p1.y + w : p1.y - w);
  else
    p2.x = static_cast<LONG>(p1.x < p2.x ? p1.x + h : p1.x - h);
}

}  // namespace plintor
