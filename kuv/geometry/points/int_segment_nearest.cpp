#include "kuv/geometry/points/int_segment_nearest.h"

#include <algorithm>
#include <cmath>

#include "kuv/cad/round.h"

namespace kuv {

namespace {

double Gap(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

bool Within(LONG v, LONG a, LONG b) { return std::min(a, b) <= v && v <= std::max(a, b); }

}  // namespace

void NearestPointOnIntSegment(const POINT& p, const POINT& a, const POINT& b, double& distance, double& farDistance,
                              POINT& nearest, POINT& farEnd) {
  const double toA = Gap(p.x, p.y, a.x, a.y);
  const double toB = Gap(p.x, p.y, b.x, b.y);
  if (toB <= toA) {
    farDistance = toA;
    farEnd = a;
  } else {
    farDistance = toB;
    farEnd = b;
  }
  if (a.x != b.x && a.y != b.y) {
    const double k = double(b.y - a.y) / double(b.x - a.x);
    const double t = ((p.x - a.x) + k * (p.y - a.y)) / (1 + k * k);
    const double fx = a.x + t, fy = a.y + k * t;
    if (std::min(a.x, b.x) <= fx && fx <= std::max(a.x, b.x)) {
      distance = Gap(p.x, p.y, fx, fy);
      nearest = POINT{RoundToInt(fx), RoundToInt(fy)};
      return;
    }
  } else if (a.x == b.x && Within(p.y, a.y, b.y)) {
    distance = std::fabs(double(p.x - a.x));
    nearest = POINT{a.x, p.y};
    return;
  } else if (a.y == b.y && Within(p.x, a.x, b.x)) {
    distance = std::fabs(double(p.y - a.y));
    nearest = POINT{p.x, a.y};
    return;
  }
  if (toB >= toA) {
    distance = toA;
    nearest = a;
  } else {
    distance = toB;
    nearest = b;
  }
}

}  // namespace kuv
