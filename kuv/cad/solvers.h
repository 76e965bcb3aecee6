// Two-by-two linear systems and quadratic equations with the CAD geometry's "negligible" rule (v + 1 = 1).
#pragma once

namespace kuv {

// a*x + b*y + c = 0 and d*x + e*y + f = 0. Answers 1 with the solution, 2 when both equations are one line, 0 when
// the lines are parallel and distinct; the solution is written only for 1.
int SolveLinear2x2(double a, double b, double c, double d, double e, double f, double& x, double& y);
// The same; the solution is rounded with RoundToInt.
int SolveLinear2x2Int(double a, double b, double c, double d, double e, double f, int& x, int& y);

// a*t^2 + b*t + c = 0. Answers 3 when every coefficient is negligible or there is no real solution, 0 when only c
// is left, 1 for one (or a repeated) solution, 2 for two; `first` gets (-b - s) / 2a, `second` (s - b) / 2a.
int SolveQuadratic(double a, double b, double c, double& first, double& second);

}  // namespace kuv
