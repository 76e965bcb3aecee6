// Kind bytes of group index lists.
#pragma once

#include "kuv/geometry/points/group_info.h"

namespace kuv {

// Every entry whose kind is not 0 gets kind 1; the other fields stay. A null list is ignored.
void ResetGroupIndexKinds(GroupIndexList* groups);

}  // namespace kuv
