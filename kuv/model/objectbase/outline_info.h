// The outline summary that the ruler and the object information read: the united box of the objects summed so far
// with its centre, position and size.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

struct tagOutlineInfo {
  tagsu_dBOX box;     // the united box, design units
  double centreX = 0;  // its centre, design units
  double centreY = 0;
  double posX = 0;  // the centre relative to the design origin, millimetres, y pointing up
  double posY = 0;
  double width = 0;  // millimetres
  double height = 0;
  BYTE valid = 0;  // set once an object has been added
};

// Unites the object's extents (minimum, maximum and reference corners) into the record's box and renews the values
// derived from it.
void ComputeObjectOutlineInfo(const tagsu_dBOX& extents, tagOutlineInfo& info, const tagDocEditState& ctx);

}  // namespace kuv
