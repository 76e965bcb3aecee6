// The record of an adjust line sewn in its special mode: a patch between four corners, framed by two pairs of
// rails whose rungs cross each other.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

// One rail: its points and one code per point; the first code is the rail's side code (1 to 4).
struct tagSpecialModeRail {
  DesignPointList points;
  CList<WORD, WORD> codes;
};

struct tagSpecialModeRecord {
  tagsu_dPOINT corners[4];
  tagSpecialModeRail rails[4];  // rails 0 and 1 the U pair, rails 2 and 3 the V pair
};

}  // namespace kuv
