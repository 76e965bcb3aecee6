// Gradient density: the spacing between the rungs of a column changes smoothly along it between a minimum and a
// maximum, following one of eight profiles. The column comes in with one rung every 0.1 mm, so a rung's index is
// also its place along the column; only the rungs at the profile's positions are kept.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/list.h"

namespace kuv::columnengine {

using PositionList = CList<double, double>;

// Appends the rung positions of the profile (0 to 7) over a column of `length` rung steps, rising and ending with
// `length`, for the minimum spacing b and the maximum c (in rung steps): 0 grows linearly from b to c, 1 with the
// square of the distance, 2 is b at both ends and c in the middle, 3 two mirrored halves; 4 to 7 the same with b and
// c exchanged. Nothing for other profiles, or when the profile's step would be zero, negative or not finite.
void GradientPositions(BYTE profile, double length, double b, double c, PositionList& positions);

// Rebuilds both rails at the positions of the effect's profile (computed over `rail`; doubling halves every
// interval). A point exactly at a position is kept; between two points a new one (bytes 0) is placed on their
// segment; the first and last points always stay. Rails of fewer than three rungs, and profiles that give no
// positions, are left as they came.
void ApplyRailGradientDensity(DesignPointList& rail, DesignPointList& otherRail, const tagEffectParamBlock& effects,
                              BYTE doubling);

}  // namespace kuv::columnengine
