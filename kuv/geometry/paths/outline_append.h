// Copies of point lists appended to an outline, closing it where the copy returns to its start.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// Appends copies of `source` (flag bytes included) to the end of `outline` and stores the positions of the first
// and last appended point (null for an empty source). In modes -1 and 1 a source of more than two points whose
// first and last point lie within 0.001 of each other in x and in y closes the outline: its last appended point is
// removed again and the result is 1. Otherwise, and always in mode 0, the result is 0.
int AppendPointsToOutline(DesignPointList& outline, POSITION& first, const DesignPointList& source, POSITION& last,
                          int mode);

}  // namespace kuv
