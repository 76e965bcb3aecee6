// Real solutions of cubic and quadratic equations in closed form, with fixed absolute thresholds (no iteration).
// The spline smoothing finds with them the parameter at which a spline segment passes through a point.
#pragma once

#include <span>

namespace kuv {

// k3 t^3 + k2 t^2 + k1 t + k0 = 0. Answers the number of real solutions written (1, 2 or 3); a repeated solution is
// written once. With |k3| < 1e-30 the answer and the slots are those of SolveQuadratic (k2, k1, k0).
int SolveCubic(std::span<double, 3> solutions, double k3, double k2, double k1, double k0);

// k2 t^2 + k1 t + k0 = 0. Answers 2, 1 or 0 solutions written, or -1 when every t solves it.
int SolveQuadratic(std::span<double, 2> solutions, double k2, double k1, double k0);

}  // namespace kuv
