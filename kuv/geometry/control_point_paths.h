// Control-point paths made of groups (sub-paths named by their first and last point index).
#pragma once

#include "kuv/geometry/design_point.h"
#include "kuv/geometry/group_info.h"

namespace kuv {

// The union of the boxes of the path's groups (ordinal form); the all-zero box for no groups.
void GetPathBoundingBox(tagsu_dBOX& box, const DesignPointList& path, const GroupIndexList& groups);

}  // namespace kuv
