// The region pass of objects of subtypes 30 and 38: no needle points, only the object's direction data brought
// into the frame of its contours' lower left corner.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv {
struct tagDocEditState;
struct tagGroupParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// Stores the last direction line's end points (with their flag bytes) and whether there is one in the object,
// then makes the direction points and the object's reference points relative to the lower left corner of the
// box of every other group's expanded contour (no shift when there is none). Groups naming positions outside the
// outline are passed over. Answers 0; nothing without an object.
int FillRegionSubtype30(tagDocEditState* object, const DesignPointList& outline, const tagGroupParamBlock& groups);

}  // namespace kuv::regionfill
