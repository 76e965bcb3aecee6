// Conversions from double to int that stay defined outside the int range: saturating keeps far-off results
// sane and changes no in-range value.
#pragma once

#include <climits>

namespace plintor {

// x truncated toward zero, saturated to the int range; NaN gives 0.
inline int TruncToInt(double x) {
  if (x >= 2147483647.0) return INT_MAX;
  if (x <= -2147483648.0) return INT_MIN;
  if (x != x) return 0;
  return static_cast<int>(x);
}

}  // namespace plintor
