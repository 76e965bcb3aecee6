// Square marks at the ends of a segment lengthened by 10 pixels at both ends.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv {

struct tagDocEditState;

// With the pen already selected; nothing without a segment.
void DrawExtendedSegmentMarks(tagDocEditState& state, const tagsu_dPOINT* segment);

}  // namespace kuv
