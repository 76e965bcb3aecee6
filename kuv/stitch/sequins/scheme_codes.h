// The code word a sequin drop, rhinestone or boring point carries: its scheme's code, 1 to 8191.
#pragma once

#include "platform/base/types.h"

namespace kuv {

inline constexpr INT kLargestSchemeCode = 8191;

// A scheme code outside 1 .. 8191 is stored as 1.
inline WORD StoredSchemeCode(INT code) { return code < 1 || code > kLargestSchemeCode ? 1 : WORD(code); }

}  // namespace kuv
