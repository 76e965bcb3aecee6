// Objects built from another object's data rather than converted class for class: a raw stitch object holding a
// copy of an object's needle points, and an adjust line along an object's first rail.
#pragma once

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// A selected raw stitch object holding a copy of the source's needle points, finished and marked for a new
// computation; false (nothing made) when the source has none.
bool BuildStitchLineFromStitches(CDrawObject& source, CDrawObject*& out, tagDocEditState& state);

// A closed adjust line along side 0 of the source's second data block; false when none can be made.
bool BuildAdjustLineFromRails(CDrawObject& source, CDrawObject*& out, tagDocEditState& state);

}  // namespace kuv
