// Rounding of doubles to the integer coordinates of the CAD geometry.
#pragma once

namespace kuv {

// Half away from zero, kept one inside the int range (2147483646 / -2147483647) so that a coordinate can still be
// widened by one without overflowing. A NaN gives 0.
inline int RoundToInt(double v) {
  v = v >= 0 ? v + 0.5 : v - 0.5;
  if (v > 2147483647.0) return 2147483646;
  if (v < -2147483648.0) return -2147483647;
  if (v != v) return 0;
  return int(v);
}

}  // namespace kuv
