// Needle points store their function code, stitch kind and sub-code in a compact raw numbering; the program
// works with the internal numbering these readers return.
#pragma once

#include "kuv/geometry/points/stitch_point.h"

namespace kuv {

// Internal function code of the point's function byte; -1 for a raw value outside the table.
int GetStitchFuncCode(const tagSTITCH_PT* stitch);
// Internal kind code of the point's kind byte; -1 for a raw value outside the table.
int GetStitchKindCode(const tagSTITCH_PT* stitch);
// Internal sub-code of the point's sub-code byte; 0 for a raw value outside the table.
int GetStitchSubCode(const tagSTITCH_PT* stitch);

}  // namespace kuv
