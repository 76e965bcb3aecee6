// The needle-point list every stitch generator fills.
#pragma once

#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/list.h"

namespace kuv {

using StitchPointList = CList<tagSTITCH_PT, tagSTITCH_PT>;

}  // namespace kuv
