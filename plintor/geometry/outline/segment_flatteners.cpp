#include "plintor/geometry/outline/segment_flatteners.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

constexpr double kPi = std::numbers::pi;

CPoint* ToArray(const std::vector<CPoint>& points) {
  auto* out = new CPoint[points.size()];
  std::copy(points.begin(), points.end(), out);
  return out;
}

}  // namespace

int ArcFlattener::Quadrant(double x, double y) {
  if (x > 0 && y >= 0) return 1;
  if (x <= 0 && y > 0) return 2;
  if (x < 0 && y <= 0) return 3;
  if (x >= 0 && y < 0) return 4;
  return -1;
}

double ArcFlattener::PolarAngle(double x, double y) {
  const int q = Quadrant(x, y);
  if (q < 0) return -2 * kPi;
  if (x == 0) return y > 0 ? kPi / 2 : 3 * kPi / 2;
  const double r = std::fabs(std::atan(y / x));
  switch (q) {
    case 2:
      return kPi - r;
    case 3:
      return kPi + r;
    case 4:
      return 2 * kPi - r;
    default:
      return r;
  }
}

void ArcFlattener::TraceArc(POINT start, POINT middle, POINT end, double*& out, int& count, double tolerance) {
  const auto straight = [&] {
    out = new double[4]{double(start.x), double(start.y), double(end.x), double(end.y)};
    count = 2;
  };
  double cx = 0, cy = 0, r = 0;
  if (CircleFrom3PointsInt(start.x, start.y, middle.x, middle.y, end.x, end.y, cx, cy, r) != 1) return straight();
  const double as = PolarAngle(start.x - cx, -(start.y - cy));
  const double am = PolarAngle(middle.x - cx, -(middle.y - cy));
  const double ae = PolarAngle(end.x - cx, -(end.y - cy));
  const int direction = IsAngleInArc(as, am, ae);
  // The middle at the start's angle leaves the arc's direction open: the piece is sewn straight.
  if (direction < 0) return straight();
  double step = 2 * std::acos(1 - tolerance / r);
  double sweep = direction == 1 ? ae - as : as - ae;
  if (sweep < 0) sweep += 2 * kPi;
  if (direction == 0) step = -step;
  const int n = std::max(1, RoundToInt(sweep / std::fabs(step)) + 1);
  out = new double[2 * n];
  count = n;
  for (int i = 1; i + 1 < n; ++i) {
    const double a = as + i * step;
    out[2 * i] = cx + r * std::cos(a);
    out[2 * i + 1] = cy - r * std::sin(a);
  }
  out[0] = n == 1 ? end.x : start.x;
  out[1] = n == 1 ? end.y : start.y;
  out[2 * n - 2] = end.x;
  out[2 * n - 1] = end.y;
}

void ArcFlattener::Flatten(POINT start, POINT middle, POINT end, CPoint*& out, int& count, double tolerance) {
  double* traced = nullptr;
  TraceArc(start, middle, end, traced, count, tolerance);
  out = new CPoint[count];
  for (int i = 0; i < count; ++i) out[i] = CPoint(RoundToInt(traced[2 * i]), RoundToInt(traced[2 * i + 1]));
  delete[] traced;
}

double QuadraticFlattener::ChordDistance(const tagDPOINT& p, const tagDPOINT& a, const tagDPOINT& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double d2 = dx * dx + dy * dy;
  if (d2 < 1) return std::hypot(p.x - b.x, p.y - b.y);
  return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::sqrt(d2);
}

int QuadraticFlattener::NextFlatPiece(tagDPOINT& start, tagDPOINT& control, const tagDPOINT& end, double tolerance) {
  tagDPOINT k = control, e = end, m1{}, m{};
  int passes = 0;
  for (int i = 0; i < 100; ++i) {
    m1 = tagDPOINT{(start.x + k.x) / 2, (start.y + k.y) / 2};
    const tagDPOINT m2{(k.x + e.x) / 2, (k.y + e.y) / 2};
    m = tagDPOINT{(m1.x + m2.x) / 2, (m1.y + m2.y) / 2};
    ++passes;
    if (ChordDistance(m, start, e) <= tolerance) break;
    e = m;
    k = m1;
  }
  if (passes <= 1) return 2;
  const double g = std::hypot(start.x - m1.x, start.y - m1.y);
  const double f = std::hypot(start.x - control.x, start.y - control.y);
  if (!(g < f)) return 2;
  // The control of the rest after a split at the same fraction.
  const tagDPOINT newControl{control.x + (end.x - control.x) * g / f, control.y + (end.y - control.y) * g / f};
  start = m;
  control = newControl;
  return 1;
}

void QuadraticFlattener::Flatten(POINT start, POINT control, POINT end, CPoint*& out, int& count, double tolerance) {
  std::vector<CPoint> points{CPoint(start.x, start.y)};
  tagDPOINT s{double(start.x), double(start.y)}, k{double(control.x), double(control.y)};
  const tagDPOINT e{double(end.x), double(end.y)};
  while (NextFlatPiece(s, k, e, tolerance) == 1) points.emplace_back(RoundToInt(s.x), RoundToInt(s.y));
  points.emplace_back(end.x, end.y);
  count = static_cast<int>(points.size());
  out = ToArray(points);
}

}  // namespace plintor
