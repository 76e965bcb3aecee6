// Point lists kept in library items and stored object data as scrambled archive blocks.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "platform/base/types.h"

namespace kuv {

// Reads a block holding a version, a point list and a group list, appending to both; 0 for a negative length,
// else 1.
int LoadPointListsFromBlock(INT length, BYTE* block, DesignPointList& points, GroupIndexList& groups);

}  // namespace kuv
