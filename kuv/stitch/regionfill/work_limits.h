// The most scan lines or points one step of a fill may add. A count beyond it only comes from a spacing or step
// far too small for the region, and is refused the way running out of memory would be.
#pragma once

#include "platform/base/exceptions.h"

namespace kuv::regionfill {

inline constexpr double kMostAddedItems = 1 << 22;

inline void CheckAddedCount(double count) {
  if (count > kMostAddedItems) throw CMemoryException();
}

}  // namespace kuv::regionfill
