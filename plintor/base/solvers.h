// Band-matrix solvers for spline slopes and the real zeros of quadratics and cubics. Stateless.
#pragma once

namespace plintor {

// A pivot p is negligible when |p| + 1 == 1 in double arithmetic.
bool IsNegligiblePivot(double p);

// n equations in rows of three doubles: the coefficient of x[j] in equation j (the diagonal), that of x[j+1] in
// equation j and that of x[j] in equation j+1; the last row's second and third are unused. The rows are
// overwritten and rhs is replaced by the solution. 0 when a pivot is negligible (nothing is divided by it).
int SolveTridiagonal(double* rows, int n, double* rhs);
// The periodic system of n >= 3 equations in rows of four doubles. Rows 0 .. n-3: the diagonal, the coefficient
// of x[k+1] in equation k, that of x[n-1] in equation k (row 0 holds the top-right corner, the others 0: the
// solver fills them) and that of x[k] in equation k+1. Row n-2: the diagonal, the coefficient of x[n-1] in
// equation n-2, that of x[0] in equation n-1 (the bottom-left corner) and that of x[n-2] in equation n-1. Row
// n-1: the diagonal. Answers as SolveTridiagonal; fewer than three equations give 0.
int SolveCyclicTridiagonal(double* rows, int n, double* rhs);

// ((a t + b) t + c) t + d.
double EvalCubic(int a, int b, int c, int d, double t);
// Real zeros of a x^2 + b x + c into out[0..1]: their count, or -1 when every x solves 0 = 0.
int QuadraticZeros(double a, double b, double c, double* out);
// Real zeros of a x^3 + b x^2 + c x + d into out[0..2] (three slots whatever the count), in the order of the
// trigonometric form when there are three. With a ~ 0 the quadratic's answer, -1 included.
int CubicZeros(double a, double b, double c, double d, double* out);

}  // namespace plintor
