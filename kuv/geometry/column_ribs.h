// The rib of a satin column: a centre point with the two side points across it.
#pragma once

#include "kuv/geometry/design_point.h"

namespace kuv {

// Sides are named for a y-up frame: with n the direction of travel turned 90 degrees counter-clockwise, side 1 is
// centre - halfWidth * n and side 2 is centre + halfWidth * n. Until the turn pass of a rib chain runs, dTurn holds
// the index of the centre point in the polyline the ribs were built on.
struct tagColumnRib {
  tagsu_dPOINT ptCentre;
  tagsu_dPOINT ptSide1;
  tagsu_dPOINT ptSide2;
  double dTurn = 0;
};

}  // namespace kuv
