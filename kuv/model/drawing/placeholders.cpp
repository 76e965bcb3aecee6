// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- stitch point marks ---
#include "kuv/model/drawing/stitch_point_marks.h"

namespace kuv {

// Stand-in: draws nothing.
void DrawParameterPointMark(BYTE, const tagsu_dPOINT&, tagDocEditState&, const tagSTITCH_PT&, double) {}

}  // namespace kuv
