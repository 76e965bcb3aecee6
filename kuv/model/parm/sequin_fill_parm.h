// The sequin-fill settings of an adjust line, edited in the sequin-fill dialog. The region fill of an object of
// subtype 6 lays its rows of sequins by the first three.
#pragma once

#include "platform/base/types.h"

namespace kuv {

struct tagSequinFillParm {
  double SequinFillAngle = 0.0;          // degrees: the direction of the rows
  double SequinFillRowSpacing = 4.0;     // mm between rows
  double SequinFillColumnSpacing = 0.0;  // mm between sequins along a row; not set by default
  double SequinFillRowOffset = 0.0;      // mm: each row shifted along itself by this times its index
  BYTE SequinFillBorder = 0;             // 1: sequins along the outline as well
};

}  // namespace kuv
