#include "kuv/stitch/regionfill/angle_sweep.h"

namespace kuv::regionfill {

int IsOnDecreasingSweep(double a, double b, double t) {
  if (a == b) return -1;
  if (a > b) return b <= t && t <= a ? 1 : 0;
  return a <= t && t <= b ? 0 : 1;
}

}  // namespace kuv::regionfill
