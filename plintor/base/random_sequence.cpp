#include "plintor/base/random_sequence.h"

#include <cmath>

#include "platform/base/crand.h"
#include "platform/base/timex.h"

namespace plintor {

namespace {

constexpr double kSequenceSize = 65536.0;

}  // namespace

double NextRandom(double seed, double* value, double lo, double hi) {
  const double v = seed * 2053.0 + 13849.0;
  const double next = v - kSequenceSize * std::trunc(v / kSequenceSize);
  *value = lo + next / kSequenceSize * (hi - lo);
  return next;
}

double NextRandomApart(double seed, double* value, double lo, double hi, double minFrac) {
  const double previous = *value;
  const double apart = (hi - lo) * minFrac;
  for (int draws = 0; draws < kRandomApartDrawCap; ++draws) {
    seed = NextRandom(seed, value, lo, hi);
    if (std::fabs(*value - previous) >= apart) break;
  }
  return seed;
}

double DrawClockSeed() {
  plat::crt_srand(static_cast<unsigned>(plat::Now()));
  return plat::crt_rand();
}

}  // namespace plintor
