// Measures along point chains: length, distances, angles swept about a centre, projections on a direction.
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

// Unit and diagonal steps dominate pixel chains: their lengths need no sqrt.
const double kShortStep[3] = {0.0, 1.0, std::sqrt(2.0)};

double AngleAbout(tagPOINT p, double cx, double cy) {
  return VectorAngleInModeD(p.x - cx, cy - p.y, AXIS_Y_UP);
}

}  // namespace

double CRegionKernel::ChainLength(const tagPOINT* chain, int count) {
  double length = 0;
  for (int i = 1; i < count; ++i) {
    const long long dx = static_cast<long long>(chain[i].x) - chain[i - 1].x;
    const long long dy = static_cast<long long>(chain[i].y) - chain[i - 1].y;
    const long long sq = dx * dx + dy * dy;
    length += sq <= 2 ? kShortStep[sq] : std::sqrt(static_cast<double>(sq));
  }
  return length;
}

double CRegionKernel::PointDistance(int x0, int y0, int x1, int y1) {
  const double dx = static_cast<double>(x1) - x0, dy = static_cast<double>(y1) - y0;
  return std::sqrt(dx * dx + dy * dy);
}

double CRegionKernel::PointDistance(tagPOINT a, tagPOINT b) { return PointDistance(a.x, a.y, b.x, b.y); }

double CRegionKernel::PointDistance(const tagCEED_POINT& a, const tagCEED_POINT& b) {
  return PointDistance(a.x, a.y, b.x, b.y);
}

double CRegionKernel::SweptAngle(tagPOINT p, tagPOINT q, double cx, double cy, int turning) {
  const double a = AngleAbout(p, cx, cy), b = AngleAbout(q, cx, cy);
  double d = turning ? b - a : a - b;
  if (d < 0) d += g_TwoPi;
  return d;
}

double CRegionKernel::AngleStep(tagPOINT p, tagPOINT q, double cx, double cy, int turning) {
  return SignedTurnAbout(p, q, cx, cy, turning);
}

double CRegionKernel::AngleBetween(tagPOINT p, tagPOINT q, double cx, double cy) {
  const double d = std::fabs(AngleAbout(p, cx, cy) - AngleAbout(q, cx, cy));
  return std::fmin(d, g_TwoPi - d);
}

double CRegionKernel::ProjectedLength(tagPOINT p, tagPOINT q, double ux, double uy) {
  return std::fabs((static_cast<double>(q.x) - p.x) * ux + (static_cast<double>(q.y) - p.y) * uy);
}

double CRegionKernel::FitStepToLength(double length, double step, int& count) {
  if (step < 1e-15 || length < 0) {
    count = 1;
    return length;
  }
  const double whole = std::trunc(length / step);
  const int k = whole < 2147483646.0 ? static_cast<int>(whole) : 2147483646;
  count = k + 1;
  if (k == 0) return length;
  const double rem = length - k * step;
  return rem > 0 ? step + rem / k : step;
}

}  // namespace plintor
