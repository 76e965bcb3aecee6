// The text the numeric fields and their spins show for a value.
#pragma once

#include "platform/base/cstring.h"

namespace plintor {

// The value from its first `significant` digits, the last of them rounded: the digits before the point (a "0"
// below 1), then "." and the following digits, at most `decimals` of them, cut and not rounded; "-" in front of a
// negative value. Digits beyond the significant ones are zeros before the point and missing after it, so
// 12.345 reads "12.34" with (10, 2), and 123456789.5 reads "123456789.5".
CString FormatSignificantDecimals(double value, int significant, int decimals);

}  // namespace plintor
