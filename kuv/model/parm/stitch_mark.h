// Which needle points the full stitch drawing of the line objects marks.
#pragma once

#include "kuv/geometry/points/stitch_point.h"

namespace kuv {

// True for the kinds 2, 4, 5, 7 and 10 to 12 and for the function codes 3, 9, 15 and 20 to 33.
bool HasStitchMark(const tagSTITCH_PT* stitch);

}  // namespace kuv
