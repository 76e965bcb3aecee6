#include "kuv/cad/solvers.h"

#include <algorithm>
#include <cmath>

#include "kuv/cad/cad_constants.h"
#include "kuv/cad/round.h"

namespace kuv {

int SolveLinear2x2(double a, double b, double c, double d, double e, double f, double& x, double& y) {
  const double det = a * e - b * d;
  if (std::fabs(det) + 1.0 <= 1.0) {
    // Parallel: the lines coincide when the constants agree too. With no y terms at all compare through x.
    double m = b * f - e * c;
    if (std::fabs(b) < kCadTinyDouble && std::fabs(e) < kCadTinyDouble) m = a * f - d * c;
    return std::fabs(m) + 1.0 <= 1.0 ? 2 : 0;
  }
  x = (b * f - e * c) / det;
  y = (d * c - a * f) / det;
  return 1;
}

int SolveLinear2x2Int(double a, double b, double c, double d, double e, double f, int& x, int& y) {
  double sx = 0, sy = 0;
  const int result = SolveLinear2x2(a, b, c, d, e, f, sx, sy);
  if (result == 1) {
    x = RoundToInt(sx);
    y = RoundToInt(sy);
  }
  return result;
}

int SolveQuadratic(double a, double b, double c, double& first, double& second) {
  if (cadmath::IsNegligible(a) && cadmath::IsNegligible(b) && cadmath::IsNegligible(c)) return 3;
  if (cadmath::IsNegligible(a)) {
    if (cadmath::IsNegligible(b)) return 0;
    first = second = -c / b;
    return 1;
  }
  const double disc = b * b - 4.0 * a * c;
  if (disc + 1.0 < 1.0) return 3;
  // A discriminant negative only by rounding counts as zero (its root would be NaN).
  const double s = std::sqrt(std::max(disc, 0.0));
  first = (-b - s) / (2.0 * a);
  second = (s - b) / (2.0 * a);
  return cadmath::IsNegligible(s) ? 1 : 2;
}

}  // namespace kuv
