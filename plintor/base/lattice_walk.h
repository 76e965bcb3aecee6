// Walks on the integer lattice that a pen takes along a straight segment (the Bresenham rule) and along the
// circular arc through three points (a midpoint walk that keeps each step nearest the circle). Every visited
// point goes to emit(x, y) in order, both ends included; consecutive points differ by at most one unit in x and
// in y. Shared by the kernels that trace paths into point chains; merging repeats is the emitter's business.
#pragma once

#include <cmath>
#include <cstdint>

#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"

namespace plintor {

template <class Emit>
void WalkLatticeLine(int x1, int y1, int x2, int y2, Emit&& emit) {
  // Differences in 64 bits: far-apart points cannot wrap them.
  const std::int64_t dx = static_cast<std::int64_t>(x2) - x1;
  const std::int64_t dy = static_cast<std::int64_t>(y2) - y1;
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  const std::int64_t ax = dx < 0 ? -dx : dx;
  const std::int64_t ay = dy < 0 ? -dy : dy;
  int x = x1, y = y1;
  if (ax > ay) {
    std::int64_t e = ax / 2;
    while (x != x2) {
      emit(x, y);
      x += sx;
      e += ay;
      if (e > ax) {
        y += sy;
        e -= ax;
      }
    }
  } else {
    std::int64_t e = ay / 2;
    while (y != y2) {
      emit(x, y);
      y += sy;
      e += ax;
      if (e > ay) {
        x += sx;
        e -= ay;
      }
    }
  }
  emit(x2, y2);
}

// Candidate moves of the arc walk by turning sense (1 increasing angle with y up, 0 decreasing) and quadrant
// 1..4 of the point about the centre (y up); moves are in stored coordinates (y down).
inline constexpr int kLatticeArcMoves[2][4][3][2] = {
    {{{1, 0}, {1, 1}, {0, 1}}, {{0, -1}, {1, -1}, {1, 0}}, {{-1, 0}, {-1, -1}, {0, -1}}, {{0, 1}, {-1, 1}, {-1, 0}}},
    {{{0, -1}, {-1, -1}, {-1, 0}}, {{-1, 0}, {-1, 1}, {0, 1}}, {{0, 1}, {1, 1}, {1, 0}}, {{1, 0}, {1, -1}, {0, -1}}}};

// The arc from P1 through P2 to P3 (stored y down). Each step takes the candidate move whose change of the
// squared distance to the centre, added to the change so far, stays nearest zero (the earlier on a tie). Three
// points without a circle give the straight line P1-P3; an arc without a direction gives nothing.
template <class Emit>
void WalkLatticeArc3(int x1, int y1, int x2, int y2, int x3, int y3, Emit&& emit) {
  double cx = 0, cy = 0, r = 0;
  if (CircleFrom3PointsInt(x1, y1, x2, y2, x3, y3, cx, cy, r) != 1) {
    WalkLatticeLine(x1, y1, x3, y3, emit);
    return;
  }
  const auto angle = [&](int x, int y) { return VectorAngleInModeD(x - cx, cy - y, AXIS_Y_UP); };
  const double a1 = angle(x1, y1);
  const double a3 = angle(x3, y3);
  const int sense = IsAngleInArc(a1, angle(x2, y2), a3);
  if (sense < 0) return;

  // The walk ends on meeting P3, which lies on the circle. One that passed it would go round again, so it is
  // bounded by a margin over the longest lattice path the arc can take, and then joined to P3 straight.
  const double bound = 1.5 * AngleSweep(a1, a3, sense) * r + 16.0;
  const std::int64_t maxSteps = bound < 2e9 ? static_cast<std::int64_t>(bound) : std::int64_t{2000000000};
  int x = x1, y = y1;
  double error = 0;
  for (std::int64_t step = 0;; ++step) {
    emit(x, y);
    if (x == x3 && y == y3) return;
    const int q = VectorQuadrantD(x - cx, cy - y);
    if (q < 0 || step >= maxSteps) break;
    const int(*moves)[2] = kLatticeArcMoves[sense][q - 1];
    int best = 0;
    double bestError = 0;
    for (int i = 0; i < 3; ++i) {
      const int mx = moves[i][0], my = moves[i][1];
      const double e = error + mx * (2.0 * (x - cx) + mx) + my * (2.0 * (y - cy) + my);
      if (i == 0 || std::fabs(e) < std::fabs(bestError)) {
        best = i;
        bestError = e;
      }
    }
    error = bestError;
    x += moves[best][0];
    y += moves[best][1];
  }
  WalkLatticeLine(x, y, x3, y3, emit);
}

}  // namespace plintor
