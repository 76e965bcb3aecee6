#include "kuv/geometry/fills/line_fill_records.h"

namespace kuv {

LineFillState& LineFillShared() {
  thread_local LineFillState state;
  return state;
}

int RegionGridCoordinate(double value, double origin) {
  double k = (value - origin) * 100;
  if (k > 0) {
    k += 0.5;
  } else if (k < 0) {
    k -= 0.5;
  }
  // Far outside any design, but never outside the int range.
  if (k > 2147483647.0) k = 2147483647.0;
  if (k < -2147483648.0) k = -2147483648.0;
  return int(k) / 100;
}

}  // namespace kuv
