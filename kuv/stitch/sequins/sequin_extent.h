// How far one sequin or rhinestone kind reaches along the line it is placed on, before and after its placing
// point. The generators keep one record per scheme of the effect's list while they place.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct su_Sequin {
  INT code = 0;       // the scheme's code, written into the placed points
  double before = 0;  // extent behind the placing point, design units
  double after = 0;   // extent ahead of it
};

// The rhinestone placement calls the same record's extents lead (before) and trail (after).
using su_Rhinestone = su_Sequin;

}  // namespace kuv
