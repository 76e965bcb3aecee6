// The slant texture block: how far apart the split points of a stroke lie and how their phase moves from
// stroke to stroke. The fill engine and the region kernel both read it; the kernel fills it from a slant
// texture object and scales it to kernel units.
#pragma once

#include "platform/base/types.h"

namespace plintor {

struct tagCEED_SLANT {
  int32_t nPeriod;    // distance between neighbouring texture points along a stroke (at least 1 is used)
  double dLength;     // the texture's length unit in kernel units
  double dPhase;      // first shift as a fraction of the unit
  double dSpan;       // second shift as a fraction of the unit
  int32_t nPhase;     // first shift in kernel units, rounded
  int32_t nSpan;      // second shift in kernel units, rounded
  int32_t nOption1;   // strokes per group (at least 1 is used)
  int32_t nOption2;   // phase of the first group, in kernel units
  int32_t nOption3;   // copied from the texture object; not read by the kernel
};

}  // namespace plintor
