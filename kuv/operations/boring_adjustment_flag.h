// Raised while the boring adjustment recomputes the adjusted objects: the running stitch generators then put one
// needle point on every point of the line.
#pragma once

#include "platform/base/types.h"

namespace kuv {

inline BYTE g_bBoringAdjustFlag = 0;

}  // namespace kuv
