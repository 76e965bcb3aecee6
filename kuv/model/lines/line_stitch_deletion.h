// Deleting single needle points of a line object's stitches in stitch editing: the marked ones or the one under
// the stitch cursor. A gap left in the middle of a run is bridged by jump stitches.
#pragma once

#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagLineObjData;

// With stitch editing active removes the marked stitches (bridging the gaps), otherwise the stitch under the
// cursor; a link line only gives up its marks or passes the cursor on. The cursor follows. Answers 0.
INT DeleteMarkedStitches(tagLineObjData& data, tagDocEditState& ctx);

// Removes the first marked stitch, renews the jump runs around it and moves the mark on; with Ctrl held since the
// mouse press, every marked stitch. 1 when a stitch was removed.
INT RemoveMarkedLineStitch(tagLineObjData& data, tagDocEditState& ctx);
// Removes every marked stitch; whether any was removed.
bool DeleteAllMarkedStitches(tagLineObjData& data, tagDocEditState& ctx);

// Divides the segment from -> to under the parameter set's automatic jump record (E1) and inserts the inner points
// as jump stitches, in run order, directly before `position` (before = 1) or after it. The number inserted; 0
// without that record.
INT InsertJumpRun(tagLineObjData& data, const tagSTITCH_PT& from, const tagSTITCH_PT& to, POSITION position,
                  BYTE before);

// Every stitch becomes a jump (on) or a plain stitch; the stitches are stored with the object from now on.
void SetAllStitchJumpBytes(tagLineObjData& data, BYTE on);

}  // namespace kuv
