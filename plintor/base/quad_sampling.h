// Samples of a quadratic Bezier piece for tracing: B(t) = P0 + b t + a t^2 is visited at steps that keep the
// chord within the tolerance of the curve (the step grows where the curve bends little), then the end point.
// Collinear control points give the two ends only. Every sample goes to emit(x, y), rounded with RoundToInt.
#pragma once

#include <cmath>
#include <cstdint>

#include "plintor/base/units.h"

namespace plintor {

constexpr double kQuadSampleLeast = 0.00001;  // the least tolerance and squared speed the sampler works with

template <class Emit>
void SampleQuadraticPiece(int x0, int y0, int x1, int y1, int x2, int y2, double tolerance, Emit&& emit) {
  const double tol = tolerance < kQuadSampleLeast ? kQuadSampleLeast : tolerance;
  // Coefficients in 64-bit integers, so that far-off coordinates cannot wrap.
  const double ax = static_cast<double>(static_cast<std::int64_t>(x0) + x2 - 2 * static_cast<std::int64_t>(x1));
  const double bx = static_cast<double>(2 * (static_cast<std::int64_t>(x1) - x0));
  const double ay = static_cast<double>(static_cast<std::int64_t>(y0) + y2 - 2 * static_cast<std::int64_t>(y1));
  const double by = static_cast<double>(2 * (static_cast<std::int64_t>(y1) - y0));
  const double cross = std::fabs(ay * bx - ax * by);
  if (cross == 0) {
    emit(x0, y0);
  } else {
    for (double t = 0; t < 1;) {
      emit(RoundToInt(ax * t * t + bx * t + x0), RoundToInt(ay * t * t + by * t + y0));
      const double vx = 2 * ax * t + bx, vy = 2 * ay * t + by;
      double v2 = vx * vx + vy * vy;
      if (v2 < kQuadSampleLeast) v2 = kQuadSampleLeast;
      const double w = std::sqrt(v2) * tol;
      if (cross <= w) break;
      t += std::sqrt(w / cross);
    }
  }
  emit(x2, y2);
}

}  // namespace plintor
