#include "platform/base/mathx.h"

#include <cstdint>
#include <limits>

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t product = std::int64_t(a) * std::int64_t(b);
  const bool negative = (product < 0) != (c < 0);
  // Magnitudes fit in uint64: |product| <= 2^62, |c| <= 2^31.
  const std::uint64_t num = product < 0 ? std::uint64_t(0) - std::uint64_t(product) : std::uint64_t(product);
  const std::uint64_t den = c < 0 ? std::uint64_t(0) - std::uint64_t(std::int64_t(c)) : std::uint64_t(c);
  std::uint64_t q = num / den;
  if ((num % den) * 2 >= den) ++q;  // half away from zero
  if (negative) {
    if (q > std::uint64_t(std::numeric_limits<std::int32_t>::max()) + 1) return -1;
    return int(-std::int64_t(q));
  }
  if (q > std::uint64_t(std::numeric_limits<std::int32_t>::max())) return -1;
  return int(q);
}
