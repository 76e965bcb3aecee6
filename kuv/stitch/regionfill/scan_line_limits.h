// The most scan lines one layout may lay. A count beyond it only comes from a spacing far too small for the
// region, and is refused the way memory running out would be.
#pragma once

#include "platform/base/exceptions.h"

namespace kuv::regionfill {

inline constexpr double kMostScanLines = 1 << 22;

inline void CheckScanLineCount(double count) {
  if (count > kMostScanLines) throw CMemoryException();
}

}  // namespace kuv::regionfill
