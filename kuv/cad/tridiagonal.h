// Tridiagonal and cyclic tridiagonal linear systems, solved without pivoting. A pivot p with |p| + 1 = 1 makes the
// solve fail (answer 0); the right-hand sides are then partly changed. The matrix is not changed.
#pragma once

namespace kuv {

// `matrix` holds the rows packed as lower, diagonal, upper, the first row without its lower entry and the last
// without its upper one: diagonal 0, upper 0, lower 1, diagonal 1, upper 1, ..., lower n-1, diagonal n-1
// (3n - 2 values). The solution replaces `values` (n of them). Answers 1, or 0 on a negligible pivot.
int SolveTridiagonal(int n, double* values, const double* matrix);

// `rows` holds four values per row: lower (column i - 1), diagonal, upper (column i + 1), and the entry of the
// wrapping column: column n - 1 for the first row, column 0 for the last (ignored for the rows between; the lower
// entry of the first row and the upper entry of the last are ignored too). The solution replaces `values`.
int SolveCyclicTridiagonal(double* values, const double* rows, int n);

}  // namespace kuv
