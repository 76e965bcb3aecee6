// The design file versions whose layouts differ, for the Kuv archive harnesses: a selector byte picks one, or
// (past the table) the next eight bytes are taken as the version itself.
#pragma once

#include <cstring>
#include <iterator>

#include "fuzz/fuzz_support.h"

namespace fuzz {

inline constexpr double kDesignVersions[] = {1.0,  1.9,  1.95, 2.0,  2.3,  2.5,  2.52, 2.84, 2.87, 3.0, 4.0,
                                             5.0,  6.0,  6.5,  7.0,  7.9,  8.0,  8.2,  8.33, 8.5, 8.6, 8.84,
                                             8.88, 9.0,  10.0, 20.0, 25.0, 50.0, 60.0};

inline double TakeVersion(const uint8_t*& data, size_t& size) {
  const BYTE pick = TakeByte(data, size);
  if (pick < std::size(kDesignVersions)) return kDesignVersions[pick];
  double version = 0;
  if (size >= sizeof version) {
    std::memcpy(&version, data, sizeof version);
    data += sizeof version;
    size -= sizeof version;
  }
  return version;
}

}  // namespace fuzz
