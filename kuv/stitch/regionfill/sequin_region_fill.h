// The sequin fill of a region object of subtype 6 with sequin-fill settings: parallel rows at the fill angle,
// each stretch inside the region sewn as a run with sequins dropped on the way back. It stands in for every
// stitch-type fill of such an object.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagDocEditState;
struct tagEffectParamBlock;
struct tagGroupParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// Appends the sequin rows of the region by the object's sequin-fill settings (angle, row spacing, sequin step),
// then runs the common post-process over a list that is not empty. Nothing without settings or with settings that
// are not finite numbers. Answers 0.
int FillRegionSubtype6Pre(const tagDocEditState* object, const DesignPointList& outline,
                          const tagGroupParamBlock& groups, const tagEffectParamBlock& context, StitchPointList& out);

}  // namespace kuv::regionfill
