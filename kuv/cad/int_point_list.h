// The integer polyline of the CAD geometry: the class library's list of CPoint by value.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/list.h"

namespace kuv {

using IntPointList = CList<CPoint, CPoint>;

}  // namespace kuv
