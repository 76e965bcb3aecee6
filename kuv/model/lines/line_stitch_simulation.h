// Stitches drawn as sewn thread: the simulated display of a line object's range of stitches and the drawing of a
// whole stitch list into a picture. Runs of jump stitches are passed over: thread is drawn from the stitch before
// the run to the next normal stitch only while the run is shorter than the jump limit; a colour change, a trim or
// a stitch of kind 6 never carries thread to the next normal stitch.
#pragma once

#include "kuv/geometry/points/stitch_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

class CDC;

namespace kuv {

struct tagDocEditState;
struct tagLineObjData;

// The jump limit: 1 in Quilting mode, else the design's default table's (1 without one).
INT SimulationJumpLimit(const tagDocEditState& ctx);

// The stitches at list positions first to last as sewn thread; `running` is the design-wide number of the first.
// Stitches numbered at or beyond the simulation position are drawn unsewn while function codes are shown.
void DrawSimulatedDisplay(tagLineObjData& data, tagDocEditState& ctx, CDC& dc, INT first, INT last, INT running);

// The whole list into a picture DC at floor(scale x (point - origin)) in the colour number's thread colour;
// nothing for fewer than two stitches.
void DrawStitchListPicture(CDC& dc, const StitchPointList& list, tagDocEditState& ctx, INT colour,
                           const tagSTITCH_PT& origin, double scale);

}  // namespace kuv
