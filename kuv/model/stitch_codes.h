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

// The writers store the raw value of an internal code (0 for a code outside the table) and answer the stitch.
// While g_bMachineImport is raised they write nothing; the colour change (3) is not written while
// g_bKeepColourChange is raised either.
tagSTITCH_PT* SetStitchFuncCode(tagSTITCH_PT* stitch, int code);
tagSTITCH_PT* SetStitchKindCode(tagSTITCH_PT* stitch, int code);
tagSTITCH_PT* SetStitchSubCode(tagSTITCH_PT* stitch, int code);

}  // namespace kuv
