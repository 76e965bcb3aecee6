// The kernel's test of a two-point figure against a path.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// Tests the figure given by the two points against the path, from both points and with the other two corners of
// their box; true on the first success.
bool TrySnapSegmentToPath(const tagsu_dPOINT segment[2], BYTE flag, const DesignPointList& path, INT extra);

}  // namespace kuv
