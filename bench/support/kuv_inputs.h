// The seeded outlines in the project's own forms: control-point paths of straight vertices with one group per
// closed outline.
#pragma once

#include "bench/support/inputs.h"
#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"

namespace bench {

// Appends the outline as straight vertices (kind 0) and, when `groups` is given, one closed group over them.
inline void AppendOutline(kuv::DesignPointList& path, const Outline& outline, kuv::GroupIndexList* groups = nullptr) {
  POSITION first = nullptr;
  POSITION last = nullptr;
  for (const XY& p : outline) {
    kuv::tagsu_dPOINT point;
    point.x = p.x;
    point.y = p.y;
    last = path.AddTail(point);
    if (first == nullptr) first = last;
  }
  if (groups == nullptr) return;
  kuv::tagGROUP_INFO group;
  group.first = first;
  group.last = last;
  group.flags = 1;
  groups->AddTail(group);
}

}  // namespace bench
