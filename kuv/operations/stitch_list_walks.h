// The object list's walks that the selection tool and the stitch editor hand a whole step to: a stitch list given
// to the objects, and the pick that decides whether an object edit may start at the cursor.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// Every visible object that is not an outline only takes `stitches` (in editing mode 10 the adjust and manual
// lines into their points, the others through their stitch keys, with their links); true when any changed.
bool ListPassStitchListToObjects(tagDocEditState& state, StitchPointList& stitches);

// The pick at the cursor before an object edit: its result (0 for none), and in `agreed` whether some object
// agrees to start an edit at the cursor.
INT ListCanStartObjectEdit(tagDocEditState& state, BYTE& agreed);

}  // namespace kuv
