#include "kuv/cad/tridiagonal.h"

#include <cmath>
#include <vector>

#include "kuv/cad/cad_constants.h"

namespace kuv {

namespace {

bool IsNegligiblePivot(double p) { return cadmath::IsNegligible(std::fabs(p)); }

}  // namespace

int SolveTridiagonal(int n, double* values, const double* matrix) {
  if (n <= 0) return 1;
  // The upper entries after each row's diagonal has been divided out.
  std::vector<double> upper(std::size_t(n), 0.0);
  for (int i = 0; i < n; ++i) {
    double diagonal = matrix[3 * i];
    double value = values[i];
    if (i > 0) {
      const double lower = matrix[3 * i - 1];
      diagonal -= lower * upper[i - 1];
      value -= lower * values[i - 1];
    }
    if (IsNegligiblePivot(diagonal)) return 0;
    upper[i] = i + 1 < n ? matrix[3 * i + 1] / diagonal : 0.0;
    values[i] = value / diagonal;
  }
  for (int i = n - 2; i >= 0; --i) values[i] -= upper[i] * values[i + 1];
  return 1;
}

int SolveCyclicTridiagonal(double* values, const double* rows, int n) {
  if (n <= 0) return 1;
  const auto lower = [rows](int i) { return rows[4 * i]; };
  const auto diagonal = [rows](int i) { return rows[4 * i + 1]; };
  const auto upper = [rows](int i) { return rows[4 * i + 2]; };
  const auto wrap = [rows](int i) { return rows[4 * i + 3]; };
  if (n == 1) {
    if (IsNegligiblePivot(diagonal(0))) return 0;
    values[0] /= diagonal(0);
    return 1;
  }
  if (n == 2) {
    // Both neighbours of each row are the other variable.
    const double packed[4] = {diagonal(0), upper(0) + wrap(0), lower(1) + wrap(1), diagonal(1)};
    return SolveTridiagonal(2, values, packed);
  }

  // Rows 0 .. n-2 keep their diagonal, their upper entry (rows up to n-3) and the column n-1 entry that the first
  // row's wrap carries down through the elimination; the last row keeps its entries in every column, the column-0
  // wrap moving right as it is eliminated.
  const std::size_t count = std::size_t(n);
  std::vector<double> diag(count), up(count, 0.0), lastColumn(count, 0.0), lastRow(count, 0.0);
  for (int i = 0; i < n; ++i) diag[i] = diagonal(i);
  for (int i = 0; i <= n - 3; ++i) up[i] = upper(i);
  lastColumn[0] += wrap(0);
  lastColumn[n - 2] += upper(n - 2);
  lastRow[0] += wrap(n - 1);
  lastRow[n - 2] += lower(n - 1);
  double lastDiagonal = diag[n - 1];
  double lastValue = values[n - 1];

  for (int i = 0; i <= n - 2; ++i) {
    const double pivot = diag[i];
    if (IsNegligiblePivot(pivot)) return 0;
    if (i + 1 <= n - 2) {
      const double factor = lower(i + 1) / pivot;
      diag[i + 1] -= factor * up[i];
      lastColumn[i + 1] -= factor * lastColumn[i];
      values[i + 1] -= factor * values[i];
    }
    const double factor = lastRow[i] / pivot;
    if (i + 1 <= n - 2) lastRow[i + 1] -= factor * up[i];
    lastDiagonal -= factor * lastColumn[i];
    lastValue -= factor * values[i];
  }
  if (IsNegligiblePivot(lastDiagonal)) return 0;

  const double last = lastValue / lastDiagonal;
  values[n - 1] = last;
  values[n - 2] = (values[n - 2] - lastColumn[n - 2] * last) / diag[n - 2];
  for (int i = n - 3; i >= 0; --i) values[i] = (values[i] - up[i] * values[i + 1] - lastColumn[i] * last) / diag[i];
  return 1;
}

}  // namespace kuv
