// Point constructors shared by all geometry.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/units.h"

namespace plintor {

// Each coordinate through RoundToInt.
inline POINT MakePointRounded(double x, double y) { return POINT{RoundToInt(x), RoundToInt(y)}; }

}  // namespace plintor
